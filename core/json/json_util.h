#pragma once
// Records to JSON text and back. Texts keep members in the records' field
// order. FromJson takes an optional AES key for stored text: a text that does
// not start with "{" is then deciphered first. Every failure (no text,
// malformed JSON, bad Base64, wrong key) gives nullopt with a log line.
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/json/json_record.h"
#include "engine/debug.h"

namespace Zelkor::Core {

using Json = nlohmann::ordered_json;

class JsonUtil {
 public:
  JsonUtil() = delete;

  // Compact, or indented with four blanks when prettyPrint is set and
  // isforceFormatNone is not. A writer failure gives "" with an error line
  // naming fileName.
  template <class T>
  static std::string ToJson(const T& obj, bool prettyPrint = false, const std::string& fileName = "",
                            bool isforceFormatNone = false) {
    if constexpr (std::is_pointer_v<T>) {
      return ToJson(static_cast<const std::remove_pointer_t<T>*>(obj), prettyPrint, fileName, isforceFormatNone);
    } else {
      try {
        Json j = obj;
        return Dump(j, prettyPrint && !isforceFormatNone);
      } catch (const std::exception& e) {
        engine::Debug::LogError("[" + fileName + "]--对象转成json字符串 异常--" + e.what());
        return "";
      }
    }
  }
  // A missing object gives "" with a warning.
  template <class T>
  static std::string ToJson(const T* obj, bool prettyPrint = false, const std::string& fileName = "",
                            bool isforceFormatNone = false) {
    if (!obj) {
      engine::Debug::LogWarning("--------JsonUtil.ToJson object is NULL--------");
      return "";
    }
    return ToJson(*obj, prettyPrint, fileName, isforceFormatNone);
  }
  template <class T>
  static std::string ToJson(const std::optional<T>& obj, bool prettyPrint = false,
                            const std::string& fileName = "", bool isforceFormatNone = false) {
    return ToJson(obj ? &*obj : static_cast<const T*>(nullptr), prettyPrint, fileName,
                  isforceFormatNone);
  }

  template <class T>
  static std::optional<T> FromJson(std::string_view json, const std::string& fileName = "",
                                   const std::string& key = "") {
    std::optional<Json> j = Parse(json, fileName, key);
    if (!j) return std::nullopt;
    try {
      return j->template get<T>();
    } catch (const std::exception& e) {
      LogReadFailure(fileName, e.what());
      return std::nullopt;
    }
  }

  // The JSON value of the text (deciphered when a key is given and the text
  // does not start with "{"), or nullopt with a log line.
  static std::optional<Json> Parse(std::string_view json, const std::string& fileName = "",
                                   const std::string& key = "");
  static std::string Dump(const Json& j, bool indented);

  // Base64 text of AES-ECB (PKCS#7) cipher text under the UTF-8 bytes of
  // key, to text; nullopt for an empty or undecipherable text.
  static std::optional<std::string> AesDecrypt_ECB(const std::string& str, const std::string& key = "");

 private:
  static void LogReadFailure(const std::string& fileName, const std::string& what);
};

}  // namespace Zelkor::Core
