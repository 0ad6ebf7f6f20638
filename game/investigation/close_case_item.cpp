/*
 * Paints one guess slot from a guess and its saved map entry, and reports taps to its owner. The
 * slot's children are looked up by name on each Refresh, and one that is absent is skipped.
 * Refresh leaves OnItemClick alone while Clear drops it, so the owner sets the callback again
 * after refreshing.
 */
#include "game/investigation/close_case_item.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/investigation/game_factory.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(CloseCaseItem);

void CloseCaseItem::Bind(engine::TypeBuilder<CloseCaseItem>& b) {
  b.Handler("Btn_Click", &CloseCaseItem::Btn_Click);
}

void CloseCaseItem::Show(const char* child, bool shown) const {
  if (engine::GameObject* o = gameObject()->FindChild(child)) o->SetActive(shown);
}

void CloseCaseItem::Refresh(const std::shared_ptr<GuessDataInfo>& guess) {
  m_GuessInfo = guess;
  gameObject()->SetActive(true);
  if (!guess) return;
  if (engine::GameObject* id = gameObject()->FindChild("TextID")) {
    id->SetActive(GameDataManager::IsDebugTest);
    if (auto* t = id->GetComponent<engine::Text>()) t->set_text(guess->GuessID);
  }
  engine::GameObject* icon = gameObject()->FindChild("Image");
  GameFactory::ChangeImageSprite(MissionNameText(MissionManager::nowMissionName),
                                 icon ? icon->GetComponent<engine::Image>() : nullptr,
                                 guess->GuessID);
  Show("RedIcon", guess->isNew);
  auto entry = GameDataManager::Instance().GetMissionGuessMapDataByID(guess->GuessID);
  if (!entry) {
    // A reused slot may still show another guess's count and marks, so all three are hidden when
    // there is no entry.
    Show("ImageSuc", false);
    Show("ImageErr", false);
    Show("Text", false);
    return;
  }
  if (engine::GameObject* count = gameObject()->FindChild("Text")) {
    count->SetActive(true);
    if (auto* t = count->GetComponent<engine::Text>())
      t->set_text(std::to_string(entry->GRMapInfoList.size()) + "/" +
                  std::to_string(guess->GuessNeedReasons.size()));
  }
  Show("ImageSuc", entry->IsVerify);
  // A guess that is not verified and was never checked shows neither mark.
  Show("ImageErr", !entry->IsVerify && entry->IsAlreadyVerify);
}

void CloseCaseItem::Clear() {
  OnItemClick = nullptr;
  m_GuessInfo.reset();
  gameObject()->SetActive(false);
}

void CloseCaseItem::Btn_Click() {
  SoundManager::Instance()->PlayClickEffect();
  if (!OnItemClick) return;
  // Hides the dot only. CloseCasePanel::GuessItemSelect clears isNew, without which the next
  // Refresh would show it again.
  Show("RedIcon", false);
  OnItemClick(this);
}
