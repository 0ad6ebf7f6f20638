#pragma once
// Values of the remote configuration service by key. Nothing fetches them
// in this game, so both flags stay false and every value reads as empty
// until something sets them.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Zelkor {

// A remote value that does not read as the asked type.
class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RemoteConfig {
 public:
  RemoteConfig() = delete;

  static inline bool isFetchComplete = false;
  static inline bool isFirebaseInitSuc = false;
  // Both case-insensitive; the false one takes the empty text too.
  static constexpr const char* booleanTruePattern = "^(1|true|t|yes|y|on)$";
  static constexpr const char* booleanFalsePattern = "^(0|false|f|no|n|off|)$";

  // "" before a completed fetch, without the service, after a failed
  // fetch or on an error of the service.
  static std::string GetString(const std::string& key);
  // FormatException "ConfigValue '{0}' is not a boolean value" for a text
  // of neither pattern.
  static bool GetBoolean(const std::string& key);
  // FormatException for a text that is not a whole / real number.
  static int64_t LongValue(const std::string& key);
  static double DoubleValue(const std::string& key);
  static std::string GetVersion() { return GetString("Version"); }

  // The same readings of a text (shared with the readers above).
  static bool ToBoolean(const std::string& text);
  static int64_t ToLong(const std::string& text);
  static double ToDouble(const std::string& text);

  static void ResetForTests();
};

}  // namespace Zelkor
