/*
 * Drives selection for both kinds of map node: a click shows the node's own highlight and reports
 * the node through OnClickAction. Neither kind clears the highlight of other nodes; that is left
 * to calls of UnSelect. ReasonNode selects itself in Start, while ReasonNodeLv2 begins unselected.
 * The root also has a verified mark, which one method hides and another brings in with an
 * animation.
 */
#include "game/investigation/reason_node.h"

#include "engine/dotween.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/ui_tweens.h"
#include "game/shell/sound_manager.h"

ZK_REGISTER_COMPONENT(ReasonNode);
ZK_REGISTER_COMPONENT(ReasonNodeLv2);

namespace {
void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}
}  // namespace

void ReasonNode::Bind(engine::TypeBuilder<ReasonNode>& b) {
  b.Field("ID", &ReasonNode::ID)
      .Field("m_SelImage", &ReasonNode::m_SelImage)
      .Handler("Btn_Click", &ReasonNode::Btn_Click);
}

void ReasonNode::Awake() {
  // The child is looked up only when the layout has set no image; otherwise the condition is null
  // and the set image stays.
  if (engine::GameObject* sel = m_SelImage ? nullptr : gameObject()->FindChild("Sel"))
    m_SelImage = engine::Ref<engine::Image>(sel->GetComponent<engine::Image>());
}

void ReasonNode::Start() {
  // Uses Click and not Btn_Click, so the first selection makes no sound. OnClickAction has to be
  // set before Start to be told of it.
  Click();
}

void ReasonNode::Click() {
  ShowImage(m_SelImage, true);
  if (OnClickAction) OnClickAction(this);
}

void ReasonNode::Btn_Click() {
  SoundManager::Instance()->PlayClickEffect();
  Click();
}

void ReasonNode::UnSelect() {
  ShowImage(m_SelImage, false);
}

void ReasonNode::VerifyIconVisiable(bool visible) {
  // Only ever hides: the mark comes back with its animation.
  if (visible) return;
  if (engine::GameObject* icon = gameObject()->FindChild("VerifyIcon")) icon->SetActive(false);
}

void ReasonNode::ShowVerifyIconAin() {
  engine::GameObject* icon = gameObject()->FindChild("VerifyIcon");
  if (!icon) return;
  icon->SetActive(true);
  if (auto* rt = engine::RectTransform::Of(icon)) {
    // Ends a running animation first, so the mark always starts at 250 x 250 and shrinks to
    // m_sizeDelta, 90 x 82 by default.
    engine::DOKill(rt);
    rt->set_sizeDelta({250, 250});
    engine::DOSizeDelta(rt, m_sizeDelta, 0.5)->SetEase(engine::Ease::InBack);
  }
}

void ReasonNodeLv2::Bind(engine::TypeBuilder<ReasonNodeLv2>& b) {
  b.Field("ID", &ReasonNodeLv2::ID)
      .Field("m_SelImage", &ReasonNodeLv2::m_SelImage)
      .Handler("Btn_Click", &ReasonNodeLv2::Btn_Click);
}

void ReasonNodeLv2::Awake() {
  if (engine::GameObject* sel = m_SelImage ? nullptr : gameObject()->FindChild("Sel"))
    m_SelImage = engine::Ref<engine::Image>(sel->GetComponent<engine::Image>());
  // Hides the highlight even if the layout leaves it switched on.
  ShowImage(m_SelImage, false);
}

void ReasonNodeLv2::Btn_Click() {
  SoundManager::Instance()->PlayClickEffect();
  // Shown before the callback, so a listener that calls UnSelect on this node has the last word.
  ShowImage(m_SelImage, true);
  if (OnClickAction) OnClickAction(this);
}

void ReasonNodeLv2::UnSelect() {
  ShowImage(m_SelImage, false);
}
