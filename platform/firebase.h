#pragma once
// Stand-in for the Firebase services the SDK layer looks up at run time:
// Analytics (events with parameters, user properties) and Remote Config
// (the last fetch's status and the fetched values). Tests say which pieces
// the build carries, script the values and read back what was sent.
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct FirebaseEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;
};

class FirebaseAnalytics {
 public:
  static FirebaseAnalytics& Get();

  // Which parts of the library the build carries (all by default).
  bool present = true;           // the analytics type and its parameter type
  bool hasLogEvent = true;       // the static LogEvent(text, parameters)
  bool hasTextParameter = true;  // a parameter constructor taking a text value
  bool hasSetUserProperty = true;

  void LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> params);
  void SetUserProperty(const std::string& name, const std::string& value);

  std::vector<FirebaseEvent> Events() const;
  std::vector<std::pair<std::string, std::string>> UserProperties() const;
  void Reset();

 private:
  mutable std::mutex mutex_;
  std::vector<FirebaseEvent> events_;
  std::vector<std::pair<std::string, std::string>> properties_;
};

enum class FirebaseFetchStatus { Success, Failure, Pending };

// Raised by a value read that a test scripted to fail.
class FirebaseException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FirebaseRemoteConfig {
 public:
  static FirebaseRemoteConfig& Get();

  bool present = true;
  FirebaseFetchStatus lastFetchStatus = FirebaseFetchStatus::Pending;
  // Reads throw this message when set.
  std::optional<std::string> throws;

  void SetValue(const std::string& key, std::string value);
  // The fetched value of the key as text, "" when it has none.
  std::string GetValue(const std::string& key) const;
  void Reset();

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> values_;
};

}  // namespace platform
