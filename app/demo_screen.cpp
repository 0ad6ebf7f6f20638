/*
 * Wires up the demo's objects by their paths. Start finds them and adds the click listeners, which
 * use the refs it has stored; Update toggles the panel. Missing objects are skipped.
 */
#include "app/demo_screen.h"

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/text.h"

namespace app {

ZK_REGISTER_COMPONENT(DemoScreen);

void DemoScreen::Start() {
  panel_ = gameObject()->FindChild("Panel");
  if (auto* title = gameObject()->FindChild("Panel/Title"))
    title_ = title->GetComponent<engine::Text>();
  if (auto* content = gameObject()->FindChild("Panel/List/Content")) {
    for (const auto& clue : content->children()) {
      auto* button = clue->GetComponent<engine::Button>();
      auto* label = clue->GetComponentInChildren<engine::Text>(true);
      if (!button || !label) continue;
      // Held as a Ref and tested on each click, since the label may be gone by then.
      engine::Ref<engine::Text> label_ref(label);
      button->onClick.AddListener([this, label_ref] {
        if (title_ && label_ref) title_->set_text(label_ref->text());
      });
    }
  }
  if (auto* close = gameObject()->FindChild("Panel/CloseButton"))
    if (auto* button = close->GetComponent<engine::Button>())
      button->onClick.AddListener([this] {
        if (panel_) panel_->SetActive(false);
      });
}

void DemoScreen::Update() {
  // This component sits on the layout's root, so hiding the panel does not stop it from listening.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && panel_)
    panel_->SetActive(!panel_->activeSelf());
}

}  // namespace app
