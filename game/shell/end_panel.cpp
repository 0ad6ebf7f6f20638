/*
 * Handles the two buttons of the end panel. Going back hands its work to the loading screen as a
 * callback.
 */
#include "game/shell/end_panel.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_mask_2d.h"
#include "game/shell/init_panel.h"
#include "game/shell/mission_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/game_loading.h"
#include "sdk/ad_manager.h"

ZK_REGISTER_COMPONENT(EndPanel);

void EndPanel::Bind(engine::TypeBuilder<EndPanel>& b) {
  b.Handler("Btn_BackClick", &EndPanel::Btn_BackClick)
      .Handler("Btn_LockVideo", &EndPanel::Btn_LockVideo);
}

void EndPanel::Btn_BackClick() {
  GameLoading* loading = GameLoading::Instance();
  // Without a loading screen the tap does nothing and the case stays open.
  if (!loading) return;
  loading->ShowLoading(
      [] {
        // The case is closed first, then the clip masks and the full mask that
        // GameManager::StartMission switched on are turned off, and last the hub moves on.
        MissionManager::Instance()->CloseMissionNow();
        if (UIRoot* root = UIRoot::Instance()) {
          root->SetUIClipMaskEnabled(false);
          if (root->m_GameClipMask) root->m_GameClipMask->set_enabled(false);
          if (root->m_AllMaskImage) root->m_AllMaskImage->gameObject()->SetActive(false);
        }
        if (InitPanel* panel = InitPanel::Instance()) panel->GoNext(nullptr);
      },
      nullptr);
}

void EndPanel::Btn_LockVideo() {
  AdManager::ShowRewardAd2();
}
