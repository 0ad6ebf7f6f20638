#pragma once
// The maker's compliance services: the real-name proxy (check, query and
// play-session report), the authentication-setting service and the holiday
// calendar. The proxy checks each request as the real one would: the
// credentials, the signature over the signed pairs and the body, and the
// body's AES-GCM cipher text under the secret key.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tools/standin-services/standin_http.h"

namespace standin {

inline constexpr const char* kRealNameCheckPath = "/idcard/authentication/check";
inline constexpr const char* kRealNameQueryPath = "/idcard/authentication/query";
inline constexpr const char* kRealNameReportPath = "/behavior/collection/loginout";
inline constexpr const char* kAuthSettingPath = "/api/get_authentication_setting.php";
inline constexpr const char* kHolidayPath = "/api/getHolidayDate.php";

struct ComplianceAccount {
  // The game's shipped account (its built-in settings).
  std::string appID = "4a6f8d2c1b3e5f7091a2b3c4d5e6f708";
  std::string secretKey = "9c1e3a5b7d2f4e6a8b0c1d2e3f4a5b6c";
  std::string bizId = "1101999999";
};

// One request the proxy received, as it read it.
struct RealNameRequest {
  std::string path;
  std::string timestamps;
  bool signatureOk = false;
  // The deciphered inner JSON ("" for the query, or a body that did not
  // decipher).
  std::string plain;
};

class ComplianceStandin {
 public:
  ComplianceStandin(HttpStandin& http, ComplianceAccount account = {});

  // What the check and the query answer for an ID number: status 0 with a
  // pi, 1 (pending) for `pendingQueries` queries first (-1: for ever), or
  // 2. Unlisted numbers are verified at once.
  void SetIdentity(const std::string& idNum, int status, int pendingQueries = 0);
  void SetSetting(std::string json);
  void SetCalendar(std::string json);
  std::vector<RealNameRequest> Requests() const;
  static std::string DefaultSetting(const ComplianceAccount& account);
  static std::string DefaultCalendar();

  // Proxy-side helpers, also for tests that build requests by hand.
  static std::string Sha256Hex(const std::string& text);
  // The plain text of Base64(nonce | cipher text | tag); false when it does
  // not open under the key.
  static bool OpenBody(const std::string& base64, const std::string& hexKey, std::string& plain);

 private:
  struct Outcome {
    int status = 0;
    int pending = 0;
  };
  Answer Check(const HttpStandin::Incoming& in);
  Answer Query(const HttpStandin::Incoming& in);
  Answer Report(const HttpStandin::Incoming& in);
  // The signature and credentials of a request; the inner JSON of its body.
  bool Verify(const HttpStandin::Incoming& in, const std::vector<std::string>& signedKeys,
              const std::string& ai, RealNameRequest& seen, std::string& error);
  static std::string Pi(const std::string& idNum);

  ComplianceAccount account_;
  mutable std::mutex mutex_;
  std::map<std::string, Outcome> identities_;
  std::map<std::string, std::string> ai_to_id_;
  std::vector<RealNameRequest> requests_;
  std::string setting_;
  std::string calendar_;
};

}  // namespace standin
