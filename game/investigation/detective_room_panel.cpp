#include "game/investigation/detective_room_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/rect_mask_2d.h"
#include "engine/text.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/mission_name.h"

ZK_REGISTER_COMPONENT(DetectiveRoomPanel);

void DetectiveRoomPanel::Bind(engine::TypeBuilder<DetectiveRoomPanel>& b) {
  b.Field("m_CaseText", &DetectiveRoomPanel::m_CaseText)
      .Field("m_CaseBtn", &DetectiveRoomPanel::m_CaseBtn)
      .Message("GoProcess", &DetectiveRoomPanel::GoProcess)
      .Handler("Btn_StartCase", &DetectiveRoomPanel::Btn_StartCase);
}

void DetectiveRoomPanel::Open() {
  IsOpen = true;
  gameObject()->SetActive(true);
  if (WindowManager::Instance()->FindWindow(WindowName::Window_Common))
    WindowManager::Instance()->CloseWindow(WindowName::Window_Common);
  if (GameManager* gm = GameManager::Instance()) gm->IsGameStart = false;
  SoundManager::Instance()->PlayDetectiveBGM();
  int last = GameDataManager::LastMission();
  if (m_CaseText) m_CaseText->set_text("Case " + std::to_string(last + 1));
  if (UIRoot* root = UIRoot::Instance())
    if (root->m_GameRectMask2D) root->m_GameRectMask2D->set_enabled(false);
}

void DetectiveRoomPanel::GoProcess() {
  ++processCount;
  AssetBundleManager::Instance().UnloadMission();
  if (m_CaseBtn) m_CaseBtn->SetActive(true);
}

void DetectiveRoomPanel::Btn_StartCase() {
  SoundManager::Instance()->PlayClick();
  if (GameManager* gm = GameManager::Instance())
    gm->StartMission(GameDataManager::LastMission(), nullptr, false);
}
