/*
 * Prepares a store review shortly after start and launches it when the game asks. The prepared
 * request travels through the static _playReviewInfo: IReqReview fills it, Launch uses it and
 * clears it. ShowReview may come before the timer has fired, so LaunchReviewFlow makes whatever is
 * not there yet.
 */
#include "services/rating/rate_mgr.h"

#include <exception>

#include "core/sdk_tools_channel.h"
#include "core/timing/time_mgr.h"
#include "engine/debug.h"

namespace Zelkor {

ZK_REGISTER_COMPONENT(RateMgr);

platform::StoreReview* RateMgr::_reviewManager = nullptr;
std::shared_ptr<platform::StoreReview::ReviewInfo> RateMgr::_playReviewInfo;

namespace {
bool OnGooglePlay() {
  return Z_SDK::Tools::Channel() == Z_SDK::ChannelID::GooglePlay;
}
}  // namespace

void RateMgr::OnAfterSceneLoadRuntimeMethod() {
  // Instance() does the work here by making the component, whose Start sets the timer; Init itself
  // is empty.
  if (auto* self = Instance()) self->Init();
}

void RateMgr::Start() {
  engine::Debug::Log("===RateMgr Init");
  // The timer's function can run after this object is gone, so it holds a Ref and tests it before
  // use.
  engine::Ref<RateMgr> self(this);
  float passed = 0;
  auto* timers = Zelkor::Core::TimeMgr::Instance();
  if (!timers) return;  // shutting down
  timers->ActionUpdate([self, passed](float dt) mutable {
    // The lambda adds up its own copy of passed: with ticks of 1 s the sums 1, 2 and 3 return
    // false, and the fourth tick goes on.
    passed += dt;
    if (passed <= 3) return false;
    try {
      if (self && OnGooglePlay()) {
        _reviewManager = &platform::StoreReview::Get();
        self->StartCoroutine(self->IReqReview());
      }
    } catch (...) {
      // The store's failures only mean no prepared request.
    }
    return true;
  });
}

engine::Routine RateMgr::IReqReview() {
  if (!_reviewManager) _reviewManager = &platform::StoreReview::Get();
  auto request = _reviewManager->RequestReviewFlow();
  // The predicate is named first (see engine/routine.h).
  auto requested = [request] { return request->isDone; };
  co_await engine::WaitUntil(requested);
  if (request->error != "NoError") {
    engine::Debug::Log("Google RequestReviewFlow : " + request->error);
    co_return;
  }
  _playReviewInfo = request->result;
  co_await engine::NextFrame();
}

engine::Routine RateMgr::Launch() {
  // _reviewManager is used unchecked: the caller must have set it, as LaunchReviewFlow does.
  auto launch = _reviewManager->LaunchReviewFlow(_playReviewInfo);
  auto ended = [launch] { return launch->isDone; };
  co_await engine::WaitUntil(ended);
  engine::Debug::Log("===启用评价结果: " + launch->error);
  // One prepared request serves one launch; clearing it makes the next ShowReview ask for a new
  // one.
  _playReviewInfo.reset();
}

engine::Routine RateMgr::LaunchReviewFlow() {
  if (OnGooglePlay()) {
    if (!_reviewManager) _reviewManager = &platform::StoreReview::Get();
    if (!_playReviewInfo) co_await IReqReview();
    co_await Launch();
  }
  // Runs on every channel; on Google Play it comes after the in-app review has ended.
  Z_SDK::Tools::OpenRater();
  co_await engine::NextFrame();
}

void RateMgr::ShowReview(const std::string&) {
  StartCoroutine(LaunchReviewFlow());
}

void RateMgr::ResetForTests() {
  _reviewManager = nullptr;
  _playReviewInfo.reset();
}

}  // namespace Zelkor
