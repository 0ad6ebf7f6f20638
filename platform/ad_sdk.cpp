/*
 * Simulates an ad SDK in memory: it stores the settings, decides readiness from flags, records
 * shows and plays each one out as a series of callbacks. One mutex guards the state, and methods
 * ending in Locked expect the caller to hold it. Callbacks are queued under that lock and
 * delivered in order, one at a time, by a single worker thread that releases the lock first.
 * SetReady, SetOutcome, SetHoldOpen and Finish steer what a show does; WaitIdle lets a caller wait
 * until its callbacks have arrived.
 */
#include "platform/ad_sdk.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/debug.h"

namespace platform {

namespace {
// The stand-in's ad source and its price, as the reward callback reports them.
constexpr double kStandInEcpm = 1.25;
const char* kStandInJson = R"({"adsource_id":"standin","adsource_price":1.25})";
}  // namespace

AdSdk& AdSdk::Get() {
  static AdSdk sdk;
  return sdk;
}

AdSdk::~AdSdk() {
  {
    std::lock_guard lock(mutex_);
    // Changed under the lock so that the worker cannot miss it between testing its condition and
    // going to sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  // The worker empties the queue before it ends, so callbacks still pending are delivered during
  // this join. If nothing was ever raised, there is no thread to join.
  if (thread_.joinable()) thread_.join();
}

void AdSdk::SetLogDebug(bool on) {
  std::lock_guard lock(mutex_);
  logDebug_ = on;
}

void AdSdk::SetChannel(const std::string& channel) {
  std::lock_guard lock(mutex_);
  channel_ = channel;
}

// Placements added before this call are remembered and can be ready afterwards, but no Loaded or
// LoadFail is raised for them later.
void AdSdk::Init(const std::string& appId, const std::string& appKey) {
  std::lock_guard lock(mutex_);
  initialised_ = true;
  appId_ = appId;
  appKey_ = appKey;
}

void AdSdk::SetListener(AdKind kind, Listener listener) {
  std::lock_guard lock(mutex_);
  // One listener per kind: a new one replaces the old, also for callbacks already queued.
  listeners_[kind] = std::move(listener);
}

void AdSdk::AddAutoLoad(AdKind kind, const std::vector<std::string>& placementIds) {
  std::lock_guard lock(mutex_);
  auto& list = autoLoaded_[kind];
  for (const auto& id : placementIds) {
    // Counts every request, while the list below holds an id once: adding "a" twice gives a count
    // of 2 and one entry.
    ++autoLoadAdds_[{kind, id}];
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    if (!initialised_) continue;
    AdCallbackInfo info;
    info.placementId = id;
    if (ReadyLocked(kind, id)) {
      RaiseLocked(kind, AdEvent::Loaded, info);
    } else {
      info.code = "2001";
      info.message = "no fill";
      RaiseLocked(kind, AdEvent::LoadFail, info);
    }
  }
}

bool AdSdk::ReadyLocked(AdKind kind, const std::string& placementId) const {
  if (!initialised_ || placementId.empty()) return false;
  // Banners need no auto-load entry; the other kinds are ready only after AddAutoLoad has named
  // the placement.
  if (kind != AdKind::Banner) {
    auto it = autoLoaded_.find(kind);
    if (it == autoLoaded_.end()) return false;
    if (std::find(it->second.begin(), it->second.end(), placementId) == it->second.end())
      return false;
  }
  // A placement's own flag wins over the general one: with readyAll_ true and "a" set to false,
  // only "a" is not ready.
  auto flag = ready_.find(placementId);
  return flag != ready_.end() ? flag->second : readyAll_;
}

bool AdSdk::AutoLoadReady(AdKind kind, const std::string& placementId) const {
  std::lock_guard lock(mutex_);
  return ReadyLocked(kind, placementId);
}

std::string AdSdk::CheckAutoLoadStatus(AdKind kind, const std::string& placementId) const {
  std::lock_guard lock(mutex_);
  if (!initialised_) return R"({"isLoading":false,"isReady":false,"msg":"sdk not started"})";
  return ReadyLocked(kind, placementId) ? R"({"isLoading":false,"isReady":true})"
                                        : R"({"isLoading":true,"isReady":false})";
}

void AdSdk::ShowAutoLoad(AdKind kind, const std::string& placementId, const AdExtras& extras) {
  std::lock_guard lock(mutex_);
  // A request made while a held show is open, or for a placement that is not ready, is dropped
  // with no callback and no record.
  if (playing_ || !ReadyLocked(kind, placementId)) return;
  AdShow show{kind, placementId, extras};
  shows_.push_back(show);
  // A held show waits in playing_ for Finish. Otherwise its whole callback series is queued now,
  // with the outcome set at this moment.
  if (hold_)
    playing_ = std::move(show);
  else
    PlayOutLocked(show, outcome_);
}

// Queues the series for one show. A failure gives PlayFail, Close. A rewarded ad gives PlayStart,
// PlayEnd, Reward, Close, or just PlayStart, Close when no reward is earned. Other kinds give
// PlayEnd, Close. Close comes last in each case, so a listener can use it as the end of the show.
void AdSdk::PlayOutLocked(const AdShow& show, VideoOutcome outcome) {
  AdCallbackInfo info;
  info.placementId = show.placementId;
  info.json = kStandInJson;
  if (outcome == VideoOutcome::FailsToPlay) {
    AdCallbackInfo failed = info;
    failed.code = "4001";
    failed.message = "video failed to play";
    RaiseLocked(show.kind, AdEvent::PlayFail, failed);
    RaiseLocked(show.kind, AdEvent::Close, info);
    return;
  }
  if (show.kind == AdKind::Rewarded) {
    RaiseLocked(show.kind, AdEvent::PlayStart, info);
    if (outcome == VideoOutcome::Rewarded) {
      RaiseLocked(show.kind, AdEvent::PlayEnd, info);
      AdCallbackInfo reward = info;
      // Only the Reward callback has its ecpm set here; the others carry the price in the JSON
      // text alone.
      reward.ecpm = kStandInEcpm;
      RaiseLocked(show.kind, AdEvent::Reward, reward);
    }
  } else {
    RaiseLocked(show.kind, AdEvent::PlayEnd, info);
  }
  RaiseLocked(show.kind, AdEvent::Close, info);
}

void AdSdk::LoadBanner(const std::string& placementId, const AdExtras& extras) {
  std::lock_guard lock(mutex_);
  // Stored whether or not the load succeeds; ShowBanner tests for this entry, not for readiness.
  bannerLoads_[placementId] = extras;
  AdCallbackInfo info;
  info.placementId = placementId;
  if (ReadyLocked(AdKind::Banner, placementId)) {
    RaiseLocked(AdKind::Banner, AdEvent::Loaded, info);
  } else {
    info.code = "2001";
    info.message = "no fill";
    RaiseLocked(AdKind::Banner, AdEvent::LoadFail, info);
  }
}

void AdSdk::ShowBanner(const std::string& placementId, const std::string& /*position*/) {
  std::lock_guard lock(mutex_);
  if (!bannerLoads_.count(placementId)) return;
  // The insert fails for a banner already on screen, so repeated calls record one show; after
  // HideBanner the next call records another.
  if (bannersShown_.insert(placementId).second) shows_.push_back({AdKind::Banner, placementId, {}});
}

void AdSdk::HideBanner(const std::string& placementId) {
  std::lock_guard lock(mutex_);
  bannersShown_.erase(placementId);
}

bool AdSdk::initialised() const {
  std::lock_guard lock(mutex_);
  return initialised_;
}
std::string AdSdk::appId() const {
  std::lock_guard lock(mutex_);
  return appId_;
}
std::string AdSdk::appKey() const {
  std::lock_guard lock(mutex_);
  return appKey_;
}
std::string AdSdk::channel() const {
  std::lock_guard lock(mutex_);
  return channel_;
}
bool AdSdk::logDebug() const {
  std::lock_guard lock(mutex_);
  return logDebug_;
}

std::vector<std::string> AdSdk::AutoLoaded(AdKind kind) const {
  std::lock_guard lock(mutex_);
  auto it = autoLoaded_.find(kind);
  return it == autoLoaded_.end() ? std::vector<std::string>{} : it->second;
}

int AdSdk::AutoLoadAdds(AdKind kind, const std::string& placementId) const {
  std::lock_guard lock(mutex_);
  auto it = autoLoadAdds_.find({kind, placementId});
  return it == autoLoadAdds_.end() ? 0 : it->second;
}

std::optional<AdExtras> AdSdk::BannerLoad(const std::string& placementId) const {
  std::lock_guard lock(mutex_);
  auto it = bannerLoads_.find(placementId);
  if (it == bannerLoads_.end()) return std::nullopt;
  return it->second;
}

bool AdSdk::BannerShown(const std::string& placementId) const {
  std::lock_guard lock(mutex_);
  return bannersShown_.count(placementId) > 0;
}

void AdSdk::SetReady(bool ready) {
  std::lock_guard lock(mutex_);
  readyAll_ = ready;
  // The general setting wipes the per-placement flags, so set exceptions after it, not before.
  ready_.clear();
}

void AdSdk::SetReady(const std::string& placementId, bool ready) {
  std::lock_guard lock(mutex_);
  ready_[placementId] = ready;
}

void AdSdk::SetOutcome(VideoOutcome outcome) {
  std::lock_guard lock(mutex_);
  outcome_ = outcome;
}

void AdSdk::SetHoldOpen(bool hold) {
  std::lock_guard lock(mutex_);
  hold_ = hold;
}

bool AdSdk::IsPlaying() const {
  std::lock_guard lock(mutex_);
  return playing_.has_value();
}

void AdSdk::Finish() {
  std::lock_guard lock(mutex_);
  if (!playing_) return;
  AdShow show = std::move(*playing_);
  // Cleared so that the next ShowAutoLoad is accepted again; the show was moved out first because
  // its callbacks are still to be queued.
  playing_.reset();
  PlayOutLocked(show, outcome_);
}

// The given outcome applies to this show alone and leaves the one set by SetOutcome unchanged.
void AdSdk::Finish(VideoOutcome outcome) {
  std::lock_guard lock(mutex_);
  if (!playing_) return;
  AdShow show = std::move(*playing_);
  playing_.reset();
  PlayOutLocked(show, outcome);
}

std::vector<AdShow> AdSdk::Shows() const {
  std::lock_guard lock(mutex_);
  return shows_;
}

void AdSdk::ClearShows() {
  std::lock_guard lock(mutex_);
  shows_.clear();
}

// Counts banners and shows that failed to play as well, since a show is recorded before its
// outcome is played.
int AdSdk::ShownCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(shows_.size());
}

int AdSdk::ShownCount(AdKind kind) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(shows_.begin(), shows_.end(), [&](const AdShow& s) { return s.kind == kind; }));
}

void AdSdk::Raise(AdKind kind, AdEvent event, AdCallbackInfo info) {
  std::lock_guard lock(mutex_);
  RaiseLocked(kind, event, std::move(info));
}

void AdSdk::RaiseLocked(AdKind kind, AdEvent event, AdCallbackInfo info) {
  // The worker starts with the first callback and is then kept, even across Reset.
  if (!thread_.joinable()) thread_ = std::thread([this] { Worker(); });
  // The listener is looked up when the callback is delivered, as the SDK
  // calls whatever is subscribed at that moment.
  pending_.push_back([this, kind, event, info = std::move(info)] {
    Listener listener;
    {
      std::lock_guard lock(mutex_);
      auto it = listeners_.find(kind);
      if (it != listeners_.end()) listener = it->second;
    }
    // Called on a copy with the lock released, so the listener may use SDK methods, which take the
    // lock themselves.
    if (listener) listener(event, info);
  });
  wake_.notify_one();
}

void AdSdk::Worker() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    // An empty queue gets past the wait only when stopping, so pending jobs run before the thread
    // ends.
    if (pending_.empty()) return;  // stopping
    auto job = std::move(pending_.front());
    pending_.pop_front();
    // Marks the job as running before the lock is released. The queue may already be empty then,
    // and WaitIdle must not take that for idle.
    delivering_ = true;
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      // A listener's failure stays on the SDK's side, as a Java exception
      // in a callback would.
      engine::Debug::LogError(std::string("ad SDK callback: ") + e.what());
    } catch (...) {
      engine::Debug::LogError("ad SDK callback: unknown exception");
    }
    lock.lock();
    delivering_ = false;
    // Tested after the job, because a listener may have queued further callbacks meanwhile.
    if (pending_.empty()) idle_.notify_all();
  }
}

void AdSdk::WaitIdle() {
  std::unique_lock lock(mutex_);
  // On the worker thread itself the wait would never end, as the running delivery is the caller's
  // own.
  if (std::this_thread::get_id() == thread_.get_id()) return;
  idle_.wait(lock, [this] { return pending_.empty() && !delivering_; });
}

std::thread::id AdSdk::CallbackThreadId() const {
  std::lock_guard lock(mutex_);
  return thread_.get_id();
}

void AdSdk::Reset() {
  // Delivers the queued callbacks while their listeners are still set. It has to come before the
  // lock, which WaitIdle takes itself.
  WaitIdle();
  std::lock_guard lock(mutex_);
  initialised_ = false;
  logDebug_ = false;
  appId_.clear();
  appKey_.clear();
  channel_.clear();
  listeners_.clear();
  autoLoaded_.clear();
  autoLoadAdds_.clear();
  bannerLoads_.clear();
  bannersShown_.clear();
  readyAll_ = true;
  ready_.clear();
  outcome_ = VideoOutcome::Rewarded;
  hold_ = false;
  playing_.reset();
  shows_.clear();
}

}  // namespace platform
