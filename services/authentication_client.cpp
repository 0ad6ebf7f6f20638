/*
 * Builds, signs and sends the identity check, the status query and the play-session report, and
 * turns answers into ResponseData. Each request first runs InitConfig to fill the shared static
 * credentials, then makes the body, one timestamp and the signature, and picks its address last.
 * Check and query answers come back through Reader to GetResult and the caller's callback; the
 * report's outcome is only logged.
 */
#include "services/authentication_client.h"

#include <openssl/evp.h>

#include "core/crypto/aes_gcm.h"
#include "core/crypto/hex.h"
#include "core/get_server_time.h"
#include "core/http_client.h"
#include "core/json/json_util.h"
#include "core/sdk_tools_channel.h"
#include "core/sdk_tools_time.h"
#include "engine/debug.h"
#include "services/authentication_settings.h"
#include "services/service_hosts.h"
#include "services/zv_loading.h"

namespace Zelkor::Authentication {

// The three credentials are shared by all requests. Encryption, signing and the headers read them
// directly, so they must be filled before any of those run.
std::string Authentication::secretKey;
std::string Authentication::appID;
std::string Authentication::bizId;
bool Authentication::isTest = false;

namespace {

using Core::Json;

// The device id the service's test cases use.
constexpr const char* kTestDeviceId = "a12231e98423790fa70c83313aaf2de8";

// A test code alone does nothing outside test mode, and test mode without a code keeps the normal
// path.
bool UseTestPath(const std::string& testCode) {
  return Authentication::isTest && !testCode.empty();
}

// In test mode the code becomes the last path segment, so "01" on a check gives
// "/test/authentication/check/01". Otherwise the check has its own host, while the query and the
// report share the query host. Callers treat an empty result as no usable address.
std::string Url(const std::string& path, const std::string& testPath, const std::string& testCode) {
  const ComplianceHosts& hosts = ComplianceServiceHosts();
  if (UseTestPath(testCode)) return ComplianceUrl(hosts.test, testPath + testCode);
  return ComplianceUrl(path == Authentication::kCheckPath ? hosts.check : hosts.query, path);
}

void Answer(const Authentication::CallAction& call, ResponseData data) {
  if (call) call(data);
}

// Leaves errcode at its default of -1, so callers see the same code for a failed request and for
// an address that could not be built.
void Failed(const Authentication::CallAction& call) {
  ResponseData data;
  data.errmsg = Authentication::kRequestError;
  Authentication::Logs(data.errmsg);
  Answer(call, data);
}

// The callback is moved into the returned closure, which keeps it alive until the request ends. A
// transport failure goes to Failed; any other answer is parsed, and an error code from the service
// still reaches the callback as data.
Core::HttpClient::CallBack Reader(Authentication::CallAction call) {
  return [call = std::move(call)](Core::HttpRet& ret) {
    if (!ret.isOk()) {
      Failed(call);
      return;
    }
    const std::string& text = ret.text();
    Authentication::Logs(text);
    Answer(call, Authentication::GetResult(text));
  };
}

// The timestamp passed here must be the one inside signedPairs, since the header carries it in
// clear and the signature covers it.
Core::HttpClient::Headers HeadersFor(const Authentication::Pairs& signedPairs,
                                     const std::string& timestamps, const std::string& body) {
  return Authentication::makeHeader(timestamps, Authentication::sign(signedPairs, body));
}

}  // namespace

void Authentication::ResetForTests() {
  secretKey.clear();
  appID.clear();
  bizId.clear();
  isTest = false;
}

void Authentication::Logs(const std::string& message) {
  engine::Debug::Log("[实名认证]===" + message);
}

bool Authentication::InitConfig() {
  const AuthenticationAsset* asset = AuthenticationAsset::GetConfig();
  if (!asset) return false;
  // Test mode reloads the test credentials on every call, replacing whatever was set before.
  if (asset->isTest) {
    secretKey = asset->secretKey_test;
    appID = asset->appID_test;
    bizId = asset->bizId_test;
    isTest = true;
    Logs("当前为测试模式, 请在AuthenticationAsset中取消选择测试");
  } else if (secretKey.empty() || appID.empty() || bizId.empty()) {
    secretKey = asset->secretKey;
    appID = asset->appID;
    bizId = asset->bizId;
  }
  return true;
}

// Ten digits of seconds plus the suffix give the length of a millisecond stamp: 1700000000 becomes
// "1700000000123".
std::string Authentication::HeaderTimeStamp() {
  return std::to_string(Z_SDK::Tools::GetNowTimeStamp()) + "123";
}

Authentication::Pairs Authentication::GetArgs(const std::string& timestamps) {
  return {{"appId", appID}, {"bizId", bizId}, {"timestamps", timestamps}};
}

// Differs from GetArgs by the leading ai pair. The query sends ai in its address, not as a header,
// yet it has to be part of the signature.
Authentication::Pairs Authentication::GetArgs2(const std::string& ai,
                                               const std::string& timestamps) {
  return {{"ai", ai}, {"appId", appID}, {"bizId", bizId}, {"timestamps", timestamps}};
}

Authentication::Pairs Authentication::makeHeader(const std::string& timestamps,
                                                 const std::string& signStr) {
  return {{"Content-Type", "application/json;charset=utf-8"},
          {"appId", appID},
          {"bizId", bizId},
          {"timestamps", timestamps},
          {"sign", signStr}};
}

std::string Authentication::BodyEncrypt(const std::string& json) {
  Json body;
  body["data"] = Core::AesGcm::Encrypt(json, secretKey);
  return body.dump();
}

// Hashes the secret key, then each key directly followed by its value, then the body, with no
// separators. For a check that is secretKey + "appId" + appID + "bizId" + bizId + "timestamps" +
// ts + body. The pairs are not sorted here, so the order in GetArgs and GetArgs2 is part of the
// signature.
std::string Authentication::sign(const Pairs& header, const std::string& body) {
  std::string text = secretKey;
  for (const auto& [key, value] : header) {
    if (key == "sign" || key == "Content-Type") continue;
    text += key;
    text += value;
  }
  text += body;
  return SHA256(text);
}

// The digest is 32 raw bytes, which become 64 hex characters.
std::string Authentication::SHA256(const std::string& str) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(str.data(), str.size(), digest, &len, EVP_sha256(), nullptr);
  return core::HexEncode(std::string_view(reinterpret_cast<const char*>(digest), len));
}

// Reads the answer in steps and returns what it has at the first missing or mistyped part. The raw
// text stays in errmsg even on success. An answer without an integer errcode keeps -1, and one
// with errcode 0 but no result object keeps status -1, so success of the call alone does not mean
// verified.
ResponseData Authentication::GetResult(const std::string& text) {
  ResponseData data;
  data.errmsg = text;
  // With exceptions turned off, bad JSON yields a discarded value that the next line tests, so a
  // malformed answer cannot throw inside the HTTP callback.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return data;
  auto code = json.find("errcode");
  if (code == json.end() || !code->is_number_integer()) return data;
  data.errcode = code->get<int>();
  if (data.errcode != 0) return data;
  auto d = json.find("data");
  if (d == json.end() || !d->is_object()) return data;
  auto result = d->find("result");
  if (result == d->end() || !result->is_object()) return data;
  if (auto pi = result->find("pi"); pi != result->end())
    data.pi = pi->is_string() ? pi->get<std::string>() : pi->dump();
  if (auto status = result->find("status"); status != result->end() && status->is_number_integer())
    data.status = status->get<int>();
  return data;
}

int64_t Authentication::GetTimeStamp() {
  return Z_SDK::GetServerTime::LocalTime();
}

void Authentication::GetIdCard(const std::string& name, const std::string& cardID,
                               const std::string& ai, CallAction callAction,
                               const std::string& testCode) {
  // The length is counted in bytes, and only the length is tested: 17 characters are refused with
  // -2 before anything is sent. The callback then runs inside this call, not later.
  if (name.empty() || cardID.empty() || cardID.size() != 18) {
    ResponseData data;
    data.errcode = -2;
    data.errmsg = "姓名或身份证号不正确";
    Answer(callAction, data);
    return;
  }
  if (!InitConfig()) return;
  Json inner;
  inner["name"] = name;
  inner["idNum"] = cardID;
  inner["ai"] = ai;
  // The signature covers the enciphered body, so this exact string must be both signed and posted;
  // building it a second time could give different bytes.
  const std::string body = BodyEncrypt(inner.dump());
  const std::string ts = HeaderTimeStamp();
  auto headers = HeadersFor(GetArgs(ts), ts, body);
  ZvLoading::Show("");
  const std::string url = Url(kCheckPath, "/test/authentication/check/", testCode);
  if (url.empty()) {
    Failed(callAction);
    return;
  }
  Logs("Post:" + Core::RedactUrl(url));
  Core::HttpClient::Post(url, body, Reader(std::move(callAction)), std::move(headers));
}

void Authentication::QueryIdCard(const std::string& ai, CallAction callAction,
                                 const std::string& testCode) {
  if (!InitConfig()) return;
  const std::string ts = HeaderTimeStamp();
  // A GET has no body, so the signature ends after the timestamp value.
  auto headers = HeadersFor(GetArgs2(ai, ts), ts, "");
  std::string url = Url(kQueryPath, "/test/authentication/query/", testCode);
  if (url.empty()) {
    Failed(callAction);
    return;
  }
  url += "?ai=" + ai;
  Logs("Get:" + Core::RedactUrl(url));
  Core::HttpClient::Get(url, Reader(std::move(callAction)), std::move(headers));
}

// Sends a batch holding one entry. There is no callback, so callers can't learn whether the report
// arrived.
void Authentication::Loginout(const std::string& ai, const std::string& pi, int bt,
                              const std::string& testCode) {
  if (!InitConfig()) return;
  Json entry;
  entry["no"] = 1;
  entry["si"] = Z_SDK::Tools::md5("zelkor" + ai);
  entry["bt"] = bt;
  // The event time is the device clock, while the signed header time comes from GetNowTimeStamp;
  // the two may differ.
  entry["ot"] = GetTimeStamp();
  if (isTest) entry["di"] = kTestDeviceId;
  entry["ct"] = isTest ? 2 : 0;
  entry["pi"] = pi;
  Json inner;
  inner["collections"] = Json::array({entry});
  const std::string body = BodyEncrypt(inner.dump());
  const std::string ts = HeaderTimeStamp();
  auto headers = HeadersFor(GetArgs(ts), ts, body);
  const std::string url = Url(kReportPath, "/test/collection/loginout/", testCode);
  if (url.empty()) return;
  Logs("Post:" + Core::RedactUrl(url));
  Core::HttpClient::Post(
      url, body,
      [](Core::HttpRet& ret) { Logs(ret.isOk() ? ret.text() : std::string(kRequestError)); },
      std::move(headers));
}

}  // namespace Zelkor::Authentication
