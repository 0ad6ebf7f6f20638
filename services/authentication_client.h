#pragma once
// The client of the national real-name verification interface, through the
// maker's proxy: the check of a name and ID number, the query of a pending
// check and the play-session report. Requests carry signed headers and
// bodies enciphered under the game's secret key.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Zelkor::Authentication {

struct ResponseData {
  // 0 success; -1 network failure or unreadable answer; -2 rejected before
  // sending; else the service's own code.
  int errcode = -1;
  // 0 verified, 1 pending, 2 failed.
  int status = -1;
  std::string pi;
  std::string errmsg;
};

class Authentication {
 public:
  using CallAction = std::function<void(const ResponseData&)>;
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  // The credentials in use: set by the setting service or taken from the
  // settings asset. Never logged.
  static std::string secretKey;
  static std::string appID;
  static std::string bizId;
  static bool isTest;

  static constexpr const char* kCheckPath = "/idcard/authentication/check";
  static constexpr const char* kQueryPath = "/idcard/authentication/query";
  static constexpr const char* kReportPath = "/behavior/collection/loginout";
  static constexpr const char* kRequestError = "实名认证接口 请求错误";

  static void GetIdCard(const std::string& name, const std::string& cardID, const std::string& ai,
                        CallAction callAction, const std::string& testCode);
  static void QueryIdCard(const std::string& ai, CallAction callAction,
                          const std::string& testCode);
  // bt: 1 login, 0 logout.
  static void Loginout(const std::string& ai, const std::string& pi, int bt,
                       const std::string& testCode);

  static bool InitConfig();
  // The trusted now in seconds with "123" appended.
  static std::string HeaderTimeStamp();
  // The signed pairs of the check and the report, and of the query.
  static Pairs GetArgs(const std::string& timestamps);
  static Pairs GetArgs2(const std::string& ai, const std::string& timestamps);
  static Pairs makeHeader(const std::string& timestamps, const std::string& signStr);
  // {"data": <enciphered json>}.
  static std::string BodyEncrypt(const std::string& json);
  static std::string sign(const Pairs& header, const std::string& body);
  static std::string SHA256(const std::string& str);
  static ResponseData GetResult(const std::string& text);
  // The device's UTC time in whole seconds.
  static int64_t GetTimeStamp();
  static void Logs(const std::string& message);

  static void ResetForTests();
};

}  // namespace Zelkor::Authentication
