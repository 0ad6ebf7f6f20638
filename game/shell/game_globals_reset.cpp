/*
 * Resets the static state owner by owner, through the owner's own reset call or by putting a value
 * back by hand. BootGame then sets the service hosts and the pop-up overlay again. A new
 * process-wide value needs its own line here, or it carries over into the next boot.
 */
#include "game/shell/game_globals_reset.h"

#include "core/events/event_center.h"
#include "core/events/notification_center.h"
#include "core/get_server_time.h"
#include "core/sdk_tools_channel.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/window_start.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/tip_manager.h"
#include "platform/ad_sdk.h"
#include "sdk/ad_manager.h"
#include "sdk/sdk_statics_reset.h"
#include "services/authentication_flow.h"
#include "services/authentication_pop_base.h"
#include "services/cos_tips.h"
#include "services/sdk_popup_hooks.h"

void ResetGameGlobalsForTests() {
  Z_SDK::GetServerTime::Shutdown();
  AssetBundleManager::ResetForTests();
  MissionManagerEx::Instance().ResetForTests();
  Authentication_Flow::ResetForTests();
  FileManager::ResetForTests();
  GameDataManager::ResetForTests();
  LanguageManager::ResetForTests();
  TipManager::ResetForTests();
  NotificationCenter::ResetForTesting();
  Z_SDK::EventCenter::Clear();
  Z_SDK::Tools::ResetCaches();
  ResetSdkStaticsForTests();
  // Back to the value the build was made with, whatever was set in between.
  Window_Start::DeveloperBuild() = Window_Start::BuiltAsDeveloperBuild();
  // With an empty host GameManager::ReqIsCheck logs a warning and sends nothing.
  GameManager::ReviewHost().clear();
  AdManager::ResetForTests();
  SdkPopupHooks::Get() = {};
  Zelkor::SdkPopupFontSource() = nullptr;
  CosTips::Instance()->overlay = nullptr;
  platform::AdSdk::Get().Reset();
}
