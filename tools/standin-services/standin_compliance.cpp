/*
 * Answers the compliance routes from state that tests can set while the server runs. Check and
 * Report take an enciphered POST body, Query a signed GET; all three pass through Verify, which
 * tests credentials, then signature, then body, and fills a RealNameRequest that is logged even
 * when the request is refused. Check remembers which ID number belongs to an ai, and Query relies
 * on that, so a check must come first. One mutex guards the identities, the log and both JSON
 * texts.
 */
#include "tools/standin-services/standin_compliance.h"

#include <openssl/evp.h>

#include <memory>
#include <nlohmann/json.hpp>

namespace standin {

namespace {

using Json = nlohmann::json;

Answer JsonAnswer(const Json& j) {
  return Answer{200, j.dump(), "application/json"};
}

// A refusal still travels with HTTP status 200; a client has to read errcode to notice it.
Answer Error(int code, const std::string& message) {
  return JsonAnswer(Json{{"errcode", code}, {"errmsg", message}});
}

// Accepts either letter case, but no separators and no odd length. "9c" becomes 9 * 16 + 12 = 156.
// After a false return, out may hold the bytes read before the bad digit.
bool HexBytes(const std::string& hex, std::string& out) {
  if (hex.size() % 2) return false;
  out.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    auto digit = [](char c) {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return true;
}

}  // namespace

// account_ is declared before setting_ in the class, so it is already initialised when
// DefaultSetting reads it. The route handlers capture this, so the object must stay alive and in
// place as long as the server can call them.
ComplianceStandin::ComplianceStandin(HttpStandin& http, ComplianceAccount account)
    : account_(std::move(account)),
      setting_(DefaultSetting(account_)),
      calendar_(DefaultCalendar()) {
  http.AddRoute(kRealNameCheckPath, [this](const HttpStandin::Incoming& in) { return Check(in); });
  http.AddRoute(kRealNameQueryPath, [this](const HttpStandin::Incoming& in) { return Query(in); });
  http.AddRoute(kRealNameReportPath,
                [this](const HttpStandin::Incoming& in) { return Report(in); });
  http.AddRoute(kAuthSettingPath, [this](const HttpStandin::Incoming&) {
    std::lock_guard lock(mutex_);
    return Answer{200, setting_, "application/json"};
  });
  http.AddRoute(kHolidayPath, [this](const HttpStandin::Incoming&) {
    std::lock_guard lock(mutex_);
    return Answer{200, calendar_, "application/json"};
  });
}

std::string ComplianceStandin::DefaultSetting(const ComplianceAccount& account) {
  Json entry{{"name", "universal"},
             {"appID", account.appID},
             {"secretKey", account.secretKey},
             {"bizId", account.bizId}};
  // Json::array is spelled out so that the single entry stays wrapped in a list.
  return Json{{"data", Json::array({entry})}, {"selfAntiAddiction", false}}.dump();
}

std::string ComplianceStandin::DefaultCalendar() {
  return R"({"holiday": ["20260101", "20261001", "20261002", "20261003"], "notrestday": ["20260927"]})";
}

void ComplianceStandin::SetIdentity(const std::string& idNum, int status, int pendingQueries) {
  std::lock_guard lock(mutex_);
  // Replaces the earlier outcome, including what is left of its pending count. With a count of 2,
  // the check and the first query answer status 1, and the second query gives the stored status.
  identities_[idNum] = {status, pendingQueries};
}

void ComplianceStandin::SetSetting(std::string json) {
  std::lock_guard lock(mutex_);
  setting_ = std::move(json);
}

void ComplianceStandin::SetCalendar(std::string json) {
  std::lock_guard lock(mutex_);
  calendar_ = std::move(json);
}

std::vector<RealNameRequest> ComplianceStandin::Requests() const {
  std::lock_guard lock(mutex_);
  // Hands out a copy made under the lock, so a caller can go through it while further requests are
  // logged.
  return requests_;
}

// Gives 64 lower-case digits. Verify compares the text exactly, so a signature in upper case
// doesn't match.
std::string ComplianceStandin::Sha256Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha256(), nullptr);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned i = 0; i < len; ++i) {
    out.push_back(kDigits[digest[i] >> 4]);
    out.push_back(kDigits[digest[i] & 15]);
  }
  return out;
}

bool ComplianceStandin::OpenBody(const std::string& base64, const std::string& hexKey,
                                 std::string& plain) {
  std::string key;
  if (!HexBytes(hexKey, key) || key.size() != 16 || base64.empty() || base64.size() % 4)
    return false;
  // EVP_DecodeBlock writes three bytes for every four characters and counts padding as zero bytes,
  // so the padding is taken off afterwards: 40 characters ending in "==" decode to 30 bytes, cut
  // to 28.
  std::string raw(base64.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(raw.data()),
                          reinterpret_cast<const unsigned char*>(base64.data()),
                          static_cast<int>(base64.size()));
  if (n < 0) return false;
  size_t pad = 0;
  while (pad < 2 && base64[base64.size() - 1 - pad] == '=') ++pad;
  raw.resize(static_cast<size_t>(n) - pad);
  // The layout is a 12-byte nonce, the cipher text and a 16-byte tag, so 28 bytes is the least
  // that can be split.
  if (raw.size() < 12 + 16) return false;
  const std::string nonce = raw.substr(0, 12), tag = raw.substr(raw.size() - 16);
  const std::string cipher = raw.substr(12, raw.size() - 28);
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free);
  auto u = [](const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); };
  plain.assign(cipher.size(), '\0');
  int len = 0, fin = 0;
  // The order matters: the nonce length is set before the nonce, and the tag before the final
  // call, which is where GCM checks it. Until that call succeeds, plain holds unverified text, and
  // it may still do so after a false return.
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) != 1 ||
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, u(key), u(nonce)) != 1 ||
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, u(cipher),
                        static_cast<int>(cipher.size())) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, 16,
                          const_cast<unsigned char*>(u(tag))) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &fin) !=
          1)
    return false;
  plain.resize(static_cast<size_t>(len + fin));
  return true;
}

// Depends on the ID number alone, so the check and a later query give the same pi for the same
// person.
std::string ComplianceStandin::Pi(const std::string& idNum) {
  return "1fffbjzos82bs9cnyj1dna7d6d29zg4esnh99u" + Sha256Hex(idNum).substr(0, 8);
}

bool ComplianceStandin::Verify(const HttpStandin::Incoming& in,
                               const std::vector<std::string>& signedKeys, const std::string& ai,
                               RealNameRequest& seen, std::string& error) {
  // Noted before any test, so the log shows the timestamps of refused requests too.
  seen.timestamps = in.Header("timestamps");
  if (in.Header("appId") != account_.appID || in.Header("bizId") != account_.bizId) {
    error = "unknown appId or bizId";
    return false;
  }
  std::string text = account_.secretKey;
  // The signed text is the secret key, then each name directly followed by its value in the order
  // of signedKeys, then the raw body. The ai value comes from the URL parameter, the others from
  // headers.
  for (const std::string& key : signedKeys) text += key + (key == "ai" ? ai : in.Header(key));
  text += in.body;
  seen.signatureOk = !seen.timestamps.empty() && in.Header("sign") == Sha256Hex(text);
  if (!seen.signatureOk) {
    error = "sign error";
    return false;
  }
  // A query has no body to open. A check or report with an empty body also passes here, but its
  // empty plain text then fails to parse and the caller answers "bad body".
  if (in.body.empty()) return true;
  // With exceptions off, bad JSON gives a discarded value, which is_object rejects.
  Json body = Json::parse(in.body, nullptr, false);
  if (!body.is_object() || !body.contains("data") || !body["data"].is_string() ||
      !OpenBody(body["data"].get<std::string>(), account_.secretKey, seen.plain)) {
    seen.plain.clear();
    error = "body does not decipher";
    return false;
  }
  return true;
}

Answer ComplianceStandin::Check(const HttpStandin::Incoming& in) {
  std::lock_guard lock(mutex_);
  RealNameRequest seen;
  seen.path = kRealNameCheckPath;
  std::string error;
  const bool ok =
      in.method == "POST" && Verify(in, {"appId", "bizId", "timestamps"}, "", seen, error);
  requests_.push_back(seen);
  // An empty error means Verify never ran, because the method test had already failed.
  if (!ok) return Error(1004, error.empty() ? "POST only" : error);
  Json inner = Json::parse(seen.plain, nullptr, false);
  // On this non-const object, looking up a missing name inserts null, so absent and wrongly typed
  // fields are both rejected by is_string.
  if (!inner.is_object() || !inner["name"].is_string() || !inner["idNum"].is_string() ||
      !inner["ai"].is_string() || inner["name"].get<std::string>().empty())
    return Error(1003, "bad body");
  const std::string idNum = inner["idNum"].get<std::string>();
  // Stores the number, not the outcome, so a SetIdentity between check and query still takes
  // effect. Using an ai again points it at the newer number.
  ai_to_id_[inner["ai"].get<std::string>()] = idNum;
  Outcome outcome = identities_.count(idNum) ? identities_[idNum] : Outcome{};
  // The check reports a pending count but doesn't use it up; only queries do. A pi is added only
  // for a settled status of 0.
  Json result{{"status", outcome.pending != 0 ? 1 : outcome.status}};
  if (outcome.pending == 0 && outcome.status == 0) result["pi"] = Pi(idNum);
  return JsonAnswer(Json{{"errcode", 0}, {"errmsg", "OK"}, {"data", {{"result", result}}}});
}

Answer ComplianceStandin::Query(const HttpStandin::Incoming& in) {
  std::lock_guard lock(mutex_);
  RealNameRequest seen;
  seen.path = kRealNameQueryPath;
  auto ai = in.params.find("ai");
  std::string error;
  const bool ok = in.method == "GET" && ai != in.params.end() &&
                  Verify(in, {"ai", "appId", "bizId", "timestamps"}, ai->second, seen, error);
  requests_.push_back(seen);
  if (!ok) return Error(1004, error.empty() ? "GET with ai only" : error);
  auto known = ai_to_id_.find(ai->second);
  if (known == ai_to_id_.end()) return Error(2001, "no such check");
  Outcome& outcome = identities_[known->second];
  // Counts down before answering, so a count of 1 settles on this very query. A count of -1 is
  // never touched and stays pending.
  if (outcome.pending > 0) --outcome.pending;
  Json result{{"status", outcome.pending != 0 ? 1 : outcome.status}};
  if (outcome.pending == 0 && outcome.status == 0) result["pi"] = Pi(known->second);
  return JsonAnswer(Json{{"errcode", 0}, {"errmsg", "OK"}, {"data", {{"result", result}}}});
}

Answer ComplianceStandin::Report(const HttpStandin::Incoming& in) {
  std::lock_guard lock(mutex_);
  RealNameRequest seen;
  seen.path = kRealNameReportPath;
  std::string error;
  const bool ok =
      in.method == "POST" && Verify(in, {"appId", "bizId", "timestamps"}, "", seen, error);
  requests_.push_back(seen);
  if (!ok) return Error(1004, error.empty() ? "POST only" : error);
  Json inner = Json::parse(seen.plain, nullptr, false);
  // Only a non-empty list is required; its entries are neither examined nor stored apart from the
  // logged plain text.
  if (!inner.is_object() || !inner["collections"].is_array() || inner["collections"].empty())
    return Error(1003, "bad body");
  return JsonAnswer(Json{{"errcode", 0}, {"errmsg", "OK"}});
}

}  // namespace standin
