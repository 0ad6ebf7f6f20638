/*
 * Holds the reason placed in one slot, shows its icon and passes clicks to OnClickAction.
 * SetReasonId does the placing and SetReasonIdAin adds a shrinking entrance to it. ShowErrIcon
 * starts or resumes one endless blink and records the failed id. The mark goes away when a
 * different reason is placed; HideErrIcon only forgets the failed id.
 */
#include "game/investigation/reason_map_item.h"

#include "engine/dotween.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/ui_tweens.h"
#include "game/investigation/game_factory.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"

ZK_REGISTER_COMPONENT(ReasonMapItem);

void ReasonMapItem::Bind(engine::TypeBuilder<ReasonMapItem>& b) {
  b.Field("m_Index", &ReasonMapItem::m_Index)
      .Field("m_RightReasonID", &ReasonMapItem::m_RightReasonID)
      .Handler("Btn_Click", &ReasonMapItem::Btn_Click);
}

void ReasonMapItem::Awake() {
  if (engine::GameObject* icon = gameObject()->FindChild("Image"))
    m_ImageIcon = engine::Ref<engine::Image>(icon->GetComponent<engine::Image>());
}

engine::Image* ReasonMapItem::ErrImage() const {
  engine::GameObject* err = gameObject()->FindChild("ImageErr");
  return err ? err->GetComponent<engine::Image>() : nullptr;
}

void ReasonMapItem::SetReasonId(const std::string& id) {
  // Placing the same id again leaves a blinking mark on. m_ErrReasonID is kept in both cases, so
  // the reason that failed is still known after a swap.
  if (id != m_ReasonId) {
    if (m_tweener) m_tweener->Pause();
    if (engine::GameObject* err = gameObject()->FindChild("ImageErr")) err->SetActive(false);
  }
  m_ReasonId = id;
  if (m_ImageIcon) {
    m_ImageIcon->gameObject()->SetActive(!id.empty());
    // The sprite name is the id without its first letter: "R12" loads "12". The check also keeps
    // substr(1) from throwing on an empty id.
    if (!id.empty())
      GameFactory::ChangeImageSprite(MissionNameText(MissionManager::nowMissionName),
                                     m_ImageIcon.get(), id.substr(1));
  }
}

void ReasonMapItem::SetReasonIdAin(const std::string& id) {
  SetReasonId(id);
  auto* rt = m_ImageIcon ? engine::RectTransform::Of(m_ImageIcon->gameObject()) : nullptr;
  if (!rt) return;
  // Stops an entrance still running, so that the icon starts at 150 x 150 and shrinks to
  // m_sizeDelta under one tween only.
  engine::DOKill(rt);
  rt->set_sizeDelta({150, 150});
  engine::DOSizeDelta(rt, m_sizeDelta, 0.5)->SetEase(engine::Ease::InOutBack);
}

void ReasonMapItem::ShowErrIcon() {
  engine::Image* err = ErrImage();
  if (err) {
    err->gameObject()->SetActive(true);
    // SetReasonId merely pauses the blink, so a tween that is still active is resumed; a second
    // one would fade the same image twice.
    if (!m_tweener || !m_tweener->IsActive()) {
      m_tweener = engine::DOFade(err, 0, 0.3)
                      ->SetLoops(-1, engine::LoopType::Yoyo)
                      ->SetEase(engine::Ease::InOutBack);
    } else {
      m_tweener->Play();
    }
  }
  // Recorded even when the slot has no "ImageErr" child to show.
  m_ErrReasonID = m_ReasonId;
}

void ReasonMapItem::HideErrIcon() {
  m_ErrReasonID.clear();
}

bool ReasonMapItem::IsBlinking() const {
  engine::Image* err = ErrImage();
  return err && err->gameObject()->activeSelf() && m_tweener && m_tweener->IsActive() &&
         m_tweener->IsPlaying();
}

void ReasonMapItem::Btn_Click() {
  SoundManager::Instance()->PlayClickEffect();
  if (OnClickAction) OnClickAction(this);
}
