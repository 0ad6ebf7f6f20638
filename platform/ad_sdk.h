#pragma once
// Stand-in for the ad-mediation SDK: started with an app id and key, it
// keeps rewarded-video and interstitial placements auto-loading, loads a
// bottom banner, and reports what happens on a thread of its own, as the
// phone's SDK calls back from its Java side.
//
// Tests drive it: a ready flag per placement (every auto-loaded placement is
// ready unless a test says otherwise), the outcome of the next rewarded
// video, shows that stay on screen until the test finishes them, and
// callbacks raised by hand. WaitIdle blocks until the SDK's thread has
// delivered everything raised so far.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace platform {

enum class AdKind { Rewarded, Interstitial, Banner };

enum class AdEvent {
  Loaded,
  LoadFail,
  PlayStart,
  PlayEnd,
  PlayFail,
  Click,
  Reward,
  Close,
};

// What one callback carries.
struct AdCallbackInfo {
  std::string placementId;
  std::string json;
  std::string code;
  std::string message;
  // The ad source's price, on the reward callback.
  double ecpm = 0;
};

enum class VideoOutcome { Rewarded, ClosedEarly, FailsToPlay };

using AdExtras = std::map<std::string, std::string>;

struct AdShow {
  AdKind kind;
  std::string placementId;
  AdExtras extras;
};

class AdSdk {
 public:
  // Called on the SDK's thread.
  using Listener = std::function<void(AdEvent, const AdCallbackInfo&)>;

  static AdSdk& Get();
  ~AdSdk();

  // ---- The game's side ----
  void SetLogDebug(bool on);
  void SetChannel(const std::string& channel);
  void Init(const std::string& appId, const std::string& appKey);
  void SetListener(AdKind kind, Listener listener);

  void AddAutoLoad(AdKind kind, const std::vector<std::string>& placementIds);
  bool AutoLoadReady(AdKind kind, const std::string& placementId) const;
  // The SDK's status text of a placement.
  std::string CheckAutoLoadStatus(AdKind kind, const std::string& placementId) const;
  // Plays the placement's ad; nothing happens when it is not ready.
  void ShowAutoLoad(AdKind kind, const std::string& placementId, const AdExtras& extras);

  void LoadBanner(const std::string& placementId, const AdExtras& extras);
  void ShowBanner(const std::string& placementId, const std::string& position);
  void HideBanner(const std::string& placementId);

  // ---- The test's side ----
  bool initialised() const;
  std::string appId() const;
  std::string appKey() const;
  std::string channel() const;
  bool logDebug() const;
  std::vector<std::string> AutoLoaded(AdKind kind) const;
  // How often a placement was added to the auto-load.
  int AutoLoadAdds(AdKind kind, const std::string& placementId) const;
  std::optional<AdExtras> BannerLoad(const std::string& placementId) const;
  bool BannerShown(const std::string& placementId) const;

  // Every placement at once (per-placement flags are forgotten), or one.
  void SetReady(bool ready);
  void SetReady(const std::string& placementId, bool ready);
  void SetOutcome(VideoOutcome outcome);
  // Shows stay on screen until Finish.
  void SetHoldOpen(bool hold);
  bool IsPlaying() const;
  // Ends the ad on screen with the scripted outcome, or with `outcome`.
  void Finish();
  void Finish(VideoOutcome outcome);

  std::vector<AdShow> Shows() const;
  void ClearShows();
  int ShownCount() const;
  int ShownCount(AdKind kind) const;

  // Raises a callback on the SDK's thread.
  void Raise(AdKind kind, AdEvent event, AdCallbackInfo info);
  void WaitIdle();
  std::thread::id CallbackThreadId() const;

  // Waits for the SDK's thread, then forgets everything: not started, no
  // listeners or placements, every placement ready, rewarding, not held.
  void Reset();

 private:
  AdSdk() = default;
  void RaiseLocked(AdKind kind, AdEvent event, AdCallbackInfo info);
  void PlayOutLocked(const AdShow& show, VideoOutcome outcome);
  bool ReadyLocked(AdKind kind, const std::string& placementId) const;
  void Worker();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> pending_;
  bool delivering_ = false;
  bool stopping_ = false;
  std::thread thread_;

  bool initialised_ = false;
  bool logDebug_ = false;
  std::string appId_, appKey_, channel_;
  std::map<AdKind, Listener> listeners_;
  std::map<AdKind, std::vector<std::string>> autoLoaded_;
  std::map<std::pair<AdKind, std::string>, int> autoLoadAdds_;
  std::map<std::string, AdExtras> bannerLoads_;
  std::set<std::string> bannersShown_;
  bool readyAll_ = true;
  std::map<std::string, bool> ready_;
  VideoOutcome outcome_ = VideoOutcome::Rewarded;
  bool hold_ = false;
  std::optional<AdShow> playing_;
  std::vector<AdShow> shows_;
};

}  // namespace platform
