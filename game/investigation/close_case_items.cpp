/*
 * Drives three small pieces of the accusation window: a button that reports its guess id, a card
 * that flies and then resets itself, and an icon that follows a reason. All three take their
 * sprite from the set named after the current mission. The card is given its guess first and then
 * flown with PlayAnim, which reports back at the suspect and again at the end.
 */
#include "game/investigation/close_case_items.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/sequence.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/investigation/game_factory.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/reasons_data.h"

ZK_REGISTER_COMPONENT(WindowCloseCaseItem);
ZK_REGISTER_COMPONENT(SelGuessItem);
ZK_REGISTER_COMPONENT(CloseCaseReasonItem);

namespace {

engine::Text* ChildText(engine::GameObject* o) {
  engine::GameObject* child = o ? o->FindChild("Text") : nullptr;
  return child ? child->GetComponent<engine::Text>() : nullptr;
}

void CaseSprite(engine::Image* image, const std::string& sprite) {
  GameFactory::ChangeImageSprite(MissionNameText(MissionManager::nowMissionName), image, sprite);
}

}  // namespace

// ---- evidence button ----

void WindowCloseCaseItem::Bind(engine::TypeBuilder<WindowCloseCaseItem>& b) {
  b.Field("m_IconImage", &WindowCloseCaseItem::m_IconImage)
      .Handler("Btn_ItemTouch", &WindowCloseCaseItem::Btn_ItemTouch);
}

void WindowCloseCaseItem::Awake() {
  m_Text = ChildText(gameObject());
}

void WindowCloseCaseItem::SetGuessID(const std::string& id) {
  gameObject()->SetActive(true);
  m_GueesID = id;
  CaseSprite(m_IconImage.get(), id);
  if (m_Text) m_Text->set_text(GameDataManager::IsDebugTest ? id : "");
}

void WindowCloseCaseItem::Clear() {
  gameObject()->SetActive(false);
}

void WindowCloseCaseItem::Btn_ItemTouch() {
  SoundManager::PlayClick();
  // Called through a copy, so a handler that replaces or clears OnItemClick does not destroy the
  // function it is running in.
  if (auto call = OnItemClick) call(m_GueesID);
}

// ---- flying card ----

void SelGuessItem::Bind(engine::TypeBuilder<SelGuessItem>& b) {
  b.Field("m_IconImage", &SelGuessItem::m_IconImage);
}

void SelGuessItem::Awake() {
  m_Text = ChildText(gameObject());
}

void SelGuessItem::OnDestroy() {
  // The tweens are built on a raw RectTransform pointer, so a flight still running must end with
  // the card.
  if (m_Sequence) m_Sequence->Kill();
}

void SelGuessItem::SetGuessID(const std::string& id) {
  gameObject()->SetActive(true);
  m_GueesID = id;
  CaseSprite(m_IconImage.get(), id);
  if (m_Text) m_Text->set_text(id);
}

void SelGuessItem::PlayAnim(int type, Action centerCall, Action endCall) {
  m_CenterCall = std::move(centerCall);
  m_EndCall = std::move(endCall);
  auto* rect = engine::RectTransform::Of(gameObject());
  if (!rect) return;
  // An earlier flight is stopped first, or two sequences would move the same card.
  if (m_Sequence) m_Sequence->Kill();
  engine::Ref<SelGuessItem> self(this);
  const auto turn = [rect] {
    // LocalAxisAdd adds the 360 degrees as one full turn; taken as a target angle, 360 would equal
    // the starting pose.
    return engine::DOLocalRotate(rect, {0, 0, 360}, 0.5, engine::RotateMode::LocalAxisAdd);
  };
  // Up to the suspect, turning and shrinking on the way.
  m_Sequence = engine::Sequence::Create();
  m_Sequence->Insert(0, engine::DOAnchorPos(rect, {0, 24}, 0.8));
  // Timed to the end of the move: the card arrives at 0.8, rests until 1.2, and its exit ends at
  // 1.7, when OnComplete runs.
  m_Sequence->InsertCallback(0.8, [self] {
    if (self && self->m_CenterCall) self->m_CenterCall();
  });
  m_Sequence->Insert(0, turn());
  m_Sequence->Insert(0, engine::DOScale(rect, 0.6f, 0.8));
  if (type == 1) {
    // Thrown back off towards the top right.
    m_Sequence->Insert(1.2, turn());
    m_Sequence->Insert(1.2, engine::DOAnchorPos(rect, {751, 242}, 0.5));
  } else {
    m_Sequence->Insert(1.2, engine::DOScale(rect, engine::Vector3{0, 0, 1}, 0.5));
  }
  m_Sequence->OnComplete([self, rect] {
    if (!self) return;
    // Copied and run last, because the end step may start the next flight, which replaces
    // m_EndCall and needs the card back in its rest pose.
    Action end = self->m_EndCall;
    rect->set_anchoredPosition({kRestX, kRestY});
    // Needed after both kinds of flight: the first leg leaves the card at 0.6, and the shrinking
    // exit takes its width and height to 0.
    rect->set_localScale({1, 1, 1});
    rect->set_rotationZ(0);
    if (end) end();
  });
}

// ---- reason icon ----

void CloseCaseReasonItem::Bind(engine::TypeBuilder<CloseCaseReasonItem>& b) {
  b.Field("m_IconImage", &CloseCaseReasonItem::m_IconImage);
}

void CloseCaseReasonItem::SetReason(std::shared_ptr<Reason> reason) {
  m_Reason = std::move(reason);
  // A null reason clears m_Reason but leaves the icon's last sprite in place.
  if (m_Reason) CaseSprite(m_IconImage.get(), m_Reason->ID);
}
