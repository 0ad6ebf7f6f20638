/*
 * Records analytics events and user properties in call order and serves config values from a map.
 * Each of the two singletons guards its containers with its own mutex. The readers return copies,
 * so a caller can walk a result while other threads keep adding.
 */
#include "platform/firebase.h"

namespace platform {

FirebaseAnalytics& FirebaseAnalytics::Get() {
  static FirebaseAnalytics instance;
  return instance;
}

void FirebaseAnalytics::LogEvent(const std::string& name,
                                 std::vector<std::pair<std::string, std::string>> params) {
  std::lock_guard lock(mutex_);
  events_.push_back({name, std::move(params)});
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  std::lock_guard lock(mutex_);
  // Appended, not replaced: setting one name twice leaves two entries, oldest first.
  properties_.emplace_back(name, value);
}

std::vector<FirebaseEvent> FirebaseAnalytics::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<std::pair<std::string, std::string>> FirebaseAnalytics::UserProperties() const {
  std::lock_guard lock(mutex_);
  return properties_;
}

void FirebaseAnalytics::Reset() {
  std::lock_guard lock(mutex_);
  events_.clear();
  properties_.clear();
  present = hasLogEvent = hasTextParameter = hasSetUserProperty = true;
}

FirebaseRemoteConfig& FirebaseRemoteConfig::Get() {
  static FirebaseRemoteConfig instance;
  return instance;
}

void FirebaseRemoteConfig::SetValue(const std::string& key, std::string value) {
  std::lock_guard lock(mutex_);
  values_[key] = std::move(value);
}

std::string FirebaseRemoteConfig::GetValue(const std::string& key) const {
  // A scripted failure wins over a stored value; the key is not even looked up.
  if (throws) throw FirebaseException(*throws);
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  // A missing key and a key stored with empty text read the same.
  return it == values_.end() ? std::string() : it->second;
}

void FirebaseRemoteConfig::Reset() {
  std::lock_guard lock(mutex_);
  values_.clear();
  present = true;
  lastFetchStatus = FirebaseFetchStatus::Pending;
  throws.reset();
}

}  // namespace platform
