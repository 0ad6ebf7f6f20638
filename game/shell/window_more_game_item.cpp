/*
 * Carries one entry of a game list, filled from the layout, and turns a tap on its button into a
 * call of OnClickCall with the entry itself. The item opens no address on its own; what follows a
 * tap is up to whoever set the callback.
 */
#include "game/shell/window_more_game_item.h"

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/sprite.h"
#include "engine/text.h"

ZK_REGISTER_COMPONENT(Window_MoreGameItem);

void Window_MoreGameItem::Bind(engine::TypeBuilder<Window_MoreGameItem>& b) {
  b.Field("m_GameName", &Window_MoreGameItem::m_GameName)
      .Field("m_IOSUrl", &Window_MoreGameItem::m_IOSUrl)
      .Field("m_GooglePlayUrl", &Window_MoreGameItem::m_GooglePlayUrl)
      .Field("m_TapTapUrl", &Window_MoreGameItem::m_TapTapUrl)
      .Field("m_3839Url", &Window_MoreGameItem::m_3839Url)
      .Field("m_Url", &Window_MoreGameItem::m_Url)
      .Field("m_BigSprite", &Window_MoreGameItem::m_BigSprite)
      .Field("m_ID", &Window_MoreGameItem::m_ID);
}

void Window_MoreGameItem::Start() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    // The listener keeps a Ref and tests it, so a tap that arrives after the component is gone
    // does nothing.
    engine::Ref<Window_MoreGameItem> self(this);
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void Window_MoreGameItem::SetIndex(int index) {
  m_Index = index;
  engine::GameObject* label = gameObject()->FindChild("Text");
  // Without the child or its Text only the label is skipped; m_Index is already stored.
  if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
    text->set_text("#" + std::to_string(index + 1));
}

void Window_MoreGameItem::OnClick() {
  if (OnClickCall) OnClickCall(this);
}
