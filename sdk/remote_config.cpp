/*
 * Fetches a remote value as text and parses it strictly into a boolean, a whole number or a real
 * number. The typed getters pass GetString's answer to the matching To function, so a value that
 * could not be read arrives there as empty text: GetBoolean then answers false, while LongValue
 * and DoubleValue throw FormatException. A read needs both isFetchComplete and a present service
 * whose last fetch succeeded.
 */
#include "sdk/remote_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>

#include "engine/debug.h"
#include "platform/firebase.h"

namespace Zelkor {

namespace {

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for a negative char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The number's text without the blanks around it, as the invariant
// culture's parse allows them.
std::string_view Trimmed(const std::string& text) {
  // The view points into text, so text must outlive it.
  std::string_view v(text);
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
  // std::from_chars accepts no leading plus, so "+5" is cut to "5". In "+-5" the plus stays and
  // the parse refuses it.
  if (v.size() > 1 && v.front() == '+' && v[1] != '-') v.remove_prefix(1);
  return v;
}

}  // namespace

std::string RemoteConfig::GetString(const std::string& key) {
  if (!isFetchComplete) {
    engine::Debug::Log("FirebaseRemoteConfig is not FetchComplete");
    return "";
  }
  try {
    auto& service = platform::FirebaseRemoteConfig::Get();
    if (!service.present) return "";
    if (service.lastFetchStatus != platform::FirebaseFetchStatus::Success) return "";
    return service.GetValue(key);
  } catch (const std::exception& e) {
    engine::Debug::Log(std::string("Exception msg:") + e.what());
    return "";
  }
}

bool RemoteConfig::ToBoolean(const std::string& text) {
  static const char* const kTrue[] = {"1", "true", "t", "yes", "y", "on"};
  static const char* const kFalse[] = {"0", "false", "f", "no", "n", "off", ""};
  // Blanks are not trimmed here: " true" throws, although " 1" is fine for ToLong.
  const std::string lower = Lower(text);
  for (const char* t : kTrue)
    if (lower == t) return true;
  for (const char* f : kFalse)
    if (lower == f) return false;
  throw FormatException("ConfigValue '" + text + "' is not a boolean value");
}

int64_t RemoteConfig::ToLong(const std::string& text) {
  std::string_view v = Trimmed(text);
  int64_t value = 0;
  // The whole view must be consumed: "12.5" stops at the point and throws, as does a number
  // outside the int64_t range.
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (v.empty() || ec != std::errc() || end != v.data() + v.size())
    throw FormatException("The input string '" + text + "' was not in a correct format.");
  return value;
}

double RemoteConfig::ToDouble(const std::string& text) {
  std::string_view v = Trimmed(text);
  double value = 0;
  // std::from_chars ignores the locale, so the decimal sign is a point; "1e3" gives 1000.
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (v.empty() || ec != std::errc() || end != v.data() + v.size())
    throw FormatException("The input string '" + text + "' was not in a correct format.");
  return value;
}

bool RemoteConfig::GetBoolean(const std::string& key) {
  return ToBoolean(GetString(key));
}

int64_t RemoteConfig::LongValue(const std::string& key) {
  return ToLong(GetString(key));
}

double RemoteConfig::DoubleValue(const std::string& key) {
  return ToDouble(GetString(key));
}

void RemoteConfig::ResetForTests() {
  isFetchComplete = false;
  isFirebaseInitSuc = false;
  platform::FirebaseRemoteConfig::Get().Reset();
}

}  // namespace Zelkor
