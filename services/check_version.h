#pragma once
// Finds the running channel's version record, in the remote configuration
// value "Version" (Google Play and overseas iOS) or in a version URL's
// answer (other channels), and hands it to the caller; what to do with it
// is the caller's.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_record.h"
#include "core/singletons/component_singleton.h"

namespace Zelkor {

struct VersionInfo {
  std::string name;
  bool update = false;
  double version = 0;
  bool forced = false;
  std::string title;
  std::string content;
  std::string url;
  int splash = 0;
  int64_t expirationTime = 0;
  bool showReview = false;
  double excludeReviewVersion = 0;
};
ZK_JSON_RECORD(VersionInfo, name, update, version, forced, title, content, url, splash,
               expirationTime, showReview, excludeReviewVersion)

struct VersionInfos {
  std::optional<std::vector<VersionInfo>> data;

  // The first record named after the running channel, or none.
  const VersionInfo* GetVersionInfo() const;
};
ZK_JSON_RECORD(VersionInfos, data)

class CheckVersion : public Core::ComponentSingleton<CheckVersion> {
  ZK_COMPONENT(CheckVersion, Core::ComponentSingleton<CheckVersion>)
 public:
  using Action = std::function<void(const VersionInfo*)>;
  static Core::ComponentSingletonAttribute SingletonAttribute() { return {"[CheckVersion]"}; }

  Action action;

  // Calls `action` exactly once: with the record, or with null.
  void StartCheck(Action action, const std::string& url);
  // The running channel's record of an answer text, or nothing.
  static std::optional<VersionInfo> GetCurVersionInfo(const std::string& text);

  static constexpr int kRemoteWaitSteps = 30;

 private:
  engine::Routine WaitRemote(Action call);
  static void ReadRemote(const Action& call);
  static void Answer(const Action& call, const std::optional<VersionInfo>& info);
};

}  // namespace Zelkor
