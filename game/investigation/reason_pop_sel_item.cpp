/*
 * One selectable reason entry that can be emptied and filled again: Clear drops the callback and
 * the reason and hides the entry, SetItemInfo shows it with a new one. Select and UnSelect run and
 * pause a single rotation of the selection image, created on the first selection. A click selects
 * nothing by itself; it only reports to OnSelAction.
 */
#include "game/investigation/reason_pop_sel_item.h"

#include "engine/dotween.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/ui_tweens.h"
#include "game/investigation/game_factory.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(ReasonPopSelItem);

namespace {
void Shown(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}
}  // namespace

void ReasonPopSelItem::Bind(engine::TypeBuilder<ReasonPopSelItem>& b) {
  b.Field("m_IconImage", &ReasonPopSelItem::m_IconImage)
      .Field("m_SelImage", &ReasonPopSelItem::m_SelImage)
      .Field("m_ErrImage", &ReasonPopSelItem::m_ErrImage)
      .Field("m_DebugImage", &ReasonPopSelItem::m_DebugImage)
      .Handler("Btn_ItemClick", &ReasonPopSelItem::Btn_ItemClick);
}

void ReasonPopSelItem::Clear() {
  OnSelAction = nullptr;
  m_ReasonID.clear();
  GameFactory::ChangeImageSprite("commtex", m_IconImage.get(), "1000");
  Shown(m_ErrImage, false);
  Shown(m_DebugImage, false);
  // Pauses the rotation as well, which hiding the image alone would not do.
  UnSelect();
  gameObject()->SetActive(false);
}

void ReasonPopSelItem::SetItemInfo(const std::string& id) {
  gameObject()->SetActive(true);
  m_ReasonID = id;
  // "R12" loads the sprite "12". An id of one character is used whole, since cutting it would
  // leave an empty name.
  GameFactory::ChangeImageSprite(MissionNameText(MissionManager::nowMissionName), m_IconImage.get(),
                                 id.size() > 1 ? id.substr(1) : id);
  Shown(m_SelImage, false);
}

void ReasonPopSelItem::Select() {
  Shown(m_SelImage, true);
  if (!m_SelImage) return;
  if (!m_Tweener) {
    // FastBeyond360 is needed for a full turn: -360 is the same angle as 0, so the shortest way
    // would not move at all. Linear easing keeps the speed even where one turn meets the next.
    m_Tweener = engine::DOLocalRotate(m_SelImage->gameObject()->transform(), {0, 0, -360}, 3,
                                      engine::RotateMode::FastBeyond360)
                    ->SetEase(engine::Ease::Linear)
                    ->SetLoops(-1, engine::LoopType::Restart)
                    ->SetAutoKill(false);
  } else {
    m_Tweener->Play();
  }
}

void ReasonPopSelItem::UnSelect() {
  // Paused and not killed, so the next Select goes on from the angle reached.
  if (m_Tweener) m_Tweener->Pause();
  Shown(m_SelImage, false);
}

void ReasonPopSelItem::ShowDebugImage(bool flag) {
  // In debug mode the image shows even when the flag is false.
  Shown(m_DebugImage, flag || GameDataManager::IsDebugTest);
}

void ReasonPopSelItem::ShowErrIcon() {
  Shown(m_ErrImage, true);
}

void ReasonPopSelItem::HideErrIcon() {
  Shown(m_ErrImage, false);
}

void ReasonPopSelItem::Btn_ItemClick() {
  SoundManager::Instance()->PlayClickEffect();
  if (OnSelAction) OnSelAction(this);
}
