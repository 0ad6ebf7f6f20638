/*
 * Turns ad operations into Java calls by method name on the stored class. After the static Init,
 * they go through Ask, which checks the platform, reads a boolean answer and logs exceptions; Call
 * is Ask with the answer dropped. The ad type is ignored, so every type reaches the same Java
 * method.
 */
#include "sdk/ad_android.h"

#include "core/logging/log.h"
#include "platform/java_layer.h"
#include "sdk/android_java_class_mgr.h"

namespace {
bool OnAndroid() {
  return AndroidJavaClassMgr::Instance().IsAndroid();
}
}  // namespace

std::shared_ptr<AdAndroid> AdAndroid::Init(const std::string& jsonConfig,
                                           const std::string& androidJavaClass) {
  auto adapter = std::make_shared<AdAndroid>();
  adapter->javaClass = androidJavaClass;
  // The result is null here, so callers must check it before use.
  if (!OnAndroid()) return nullptr;
  adapter->androidCall = true;
  try {
    platform::JavaLayer::Get().Call(androidJavaClass, "init", {jsonConfig});
  } catch (const std::exception& e) {
    // `androidCall` is already true, so later operations, RetryInitSdk among them, still reach the
    // class.
    Log::e(androidJavaClass, e.what());
  }
  return adapter;
}

bool AdAndroid::Ask(const char* method) {
  if (!androidCall || !OnAndroid()) return false;
  try {
    // An answer that is not a boolean reads as false, which lets Call use this path for methods
    // that return nothing.
    return platform::JavaLayer::AsBool(platform::JavaLayer::Get().Call(javaClass, method));
  } catch (const std::exception& e) {
    Log::e(javaClass, std::string(method) + ": " + e.what());
    return false;
  }
}

void AdAndroid::Call(const char* method) {
  (void)Ask(method);
}

void AdAndroid::RetryInitSdk() {
  Call("retryInitSdk");
}
bool AdAndroid::IsBannerReady(ADTYPE) {
  return Ask("isBannerReady");
}
void AdAndroid::ShowBannerAd(ADTYPE) {
  Call("showBanner");
}
void AdAndroid::HideBannerAd() {
  Call("hideBanner");
}
// Goes with ShowClueAd and HideClueAd, whose Java methods are the "cube" ones.
bool AdAndroid::IsCubeReady(ADTYPE) {
  return Ask("isCubeReady");
}
void AdAndroid::ShowClueAd(ADTYPE) {
  Call("showCube");
}
void AdAndroid::HideClueAd() {
  Call("hideCube");
}
bool AdAndroid::IsInterAdReady(ADTYPE) {
  return Ask("isInterstitialReady");
}
void AdAndroid::ShowInterstitialAd(ADTYPE) {
  Call("showInterteristal");
}
bool AdAndroid::IsRewardAdReady(ADTYPE) {
  return Ask("isRewardVideoReady");
}
void AdAndroid::ShowRewardAd(ADTYPE) {
  Call("showRewardVideo");
}
bool AdAndroid::IsFullScreenVideoAdReady() {
  return Ask("isFullScreenVideoReady");
}
void AdAndroid::ShowFullScreenVideoAd() {
  Call("showFullScreenVideo");
}
void AdAndroid::ShowExpressFeedAd(ADTYPE) {
  Call("showExpressFeedAd");
}
void AdAndroid::HideExpressFeedAd() {
  Call("hideExpressFeedAd");
}
bool AdAndroid::IsExpressFeedReady(ADTYPE) {
  return Ask("isExpressFeedReady");
}
void AdAndroid::OnExitGame() {
  Call("OnExit");
}
