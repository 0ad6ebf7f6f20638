/*
 * Runs the reset of each SDK component in turn, so that the next start-up in the same process
 * begins without leftovers. A new static cache in this layer needs its reset added here, or its
 * value carries over into the next run.
 */
#include "sdk/sdk_statics_reset.h"

#include "core/asset/asset.h"
#include "core/asset/asset_config.h"
#include "platform/crash_reporter.h"
#include "platform/firebase.h"
#include "platform/java_layer.h"
#include "sdk/analytics_ga.h"
#include "sdk/analyze_init.h"
#include "sdk/google_play_install_referrer.h"
#include "sdk/android_java_class_mgr.h"
#include "sdk/local_notification.h"
#include "sdk/remote_config.h"
#include "sdk/sdk_config_assets.h"
#include "sdk/talking_data_ga.h"
#include "sdk/zsdk.h"

void ResetSdkStaticsForTests() {
  platform::JavaLayer::Get().Reset();
  platform::CrashReporter::Get().Reset();
  AndroidJavaClassMgr::Instance().Reset();
  // This also clears the Android bridge's object flag and its cached ids, so the Java object is
  // made anew.
  TalkingDataGA::Reset();
  TalkingDataInit::ResetForTests();
  AnalyticsGA::ResetForTests();
  AnalyzeAsset::ResetForTests();
  BeaconAsset::ResetForTests();
  MiniGameCfgAsset::ResetForTests();
  ZSDK::ResetForTests();
  LocalNotification::ResetForTests();
  Zelkor::RemoteConfig::ResetForTests();
  platform::FirebaseAnalytics::Get().Reset();
  GooglePlayInstallReferrer::ResetForTests();
  // The facade's font wait starts the SDK's bundle loader.
  Zelkor::Asset::Asset::ResetLoader();
  Zelkor::Asset::AssetConfig::Reset();
}
