/*
 * Opens the shop without the base class's Open, so it starts its own opening paragraph, with no
 * delay, and sets the inner door from saved progress.
 */
#include "game/missions/mission4/m4_watch_shop_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M4WatchShopPanel);

void M4WatchShopPanel::Bind(engine::TypeBuilder<M4WatchShopPanel>& b) {
  b.Field("m_DoorObj", &M4WatchShopPanel::m_DoorObj);
}

void M4WatchShopPanel::Open() {
  ShowTipRedIcon();
  IsOpen = true;
  gameObject()->SetActive(true);
  if (!m_OpenChatID.empty() && !GameDataManager::GetWatchChatData(m_OpenChatID)) {
    engine::Ref<M4WatchShopPanel> self(this);
    case_beats::Paragraph(m_OpenChatID, [self] {
      if (!self) return;
      self->set_m_Value("1");
      self->Complete();
    });
  }
  // Both records are needed: with S6150 watched but the flag unset, the door is still shown.
  const bool doorOpened =
      GameDataManager::GetWatchChatData("S6150") && case_beats::IsFlag("m4_打开门2");
  if (m_DoorObj) m_DoorObj->SetActive(!doorOpened);
  case_beats::AdPoint("M4钟表匠的房间", 2);
}
