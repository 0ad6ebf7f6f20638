/*
 * Issues temporary credentials and then holds object requests to them. IssueToken deciphers the
 * client's credential, checks its time and path, and stores a Grant under a random secret id;
 * ServeObject looks that grant up and tests token, expiry, signature, path and action before it
 * touches the stored bytes. Both read the clock of the token route, so moving that clock also ages
 * credentials already issued. Grants, objects and counters live in memory under one mutex.
 */
#include "tools/standin-services/standin_cos.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace standin {

namespace {

std::optional<std::string> Base64Decode(const std::string& text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // Padding comes back from EVP_DecodeBlock as zero bytes: "QUI=" decodes to three bytes, and
  // cutting one leaves "AB".
  size_t pad = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
  out.resize(static_cast<size_t>(n) - pad);
  return out;
}

std::optional<std::string> AesEcbDecrypt(const std::string& key, const std::string& cipher) {
  if (key.size() != 16) return std::nullopt;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // One block more than the input leaves the room that OpenSSL may need while deciphering.
  std::string out(cipher.size() + 16, '\0');
  int len = 0, tail = 0;
  bool ok =
      EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr,
                         reinterpret_cast<const unsigned char*>(key.data()), nullptr) == 1 &&
      EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                        reinterpret_cast<const unsigned char*>(cipher.data()),
                        static_cast<int>(cipher.size())) == 1 &&
      EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + len, &tail) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return std::nullopt;
  out.resize(static_cast<size_t>(len + tail));
  return out;
}

// Gives two digits per byte, so RandomHex(12) is 24 characters long.
std::string RandomHex(size_t bytes) {
  std::string raw(bytes, '\0');
  RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes));
  std::string hex;
  for (unsigned char c : raw) hex += fmt::format("{:02x}", c);
  return hex;
}

// The token route reports refusals in err_code with HTTP status 200, whereas the object route uses
// real status codes and XML.
Answer Refusal(int code, const std::string& msg) {
  nlohmann::json j = {{"err_code", code}, {"err_msg", msg}};
  return Answer{200, j.dump(), "application/json"};
}

void XmlError(httplib::Response& res, int status, const std::string& code,
              const std::string& message) {
  res.status = status;
  res.set_content(fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>{}</Code>"
                              "<Message>{}</Message></Error>",
                              code, message),
                  "application/xml");
}

// "a=1&b=2" into its fields.
std::map<std::string, std::string> Fields(const std::string& text) {
  std::map<std::string, std::string> out;
  size_t pos = 0;
  // The test is <= because a trailing '&' puts pos at the end; the empty part it yields has no '='
  // and is dropped. Only the first '=' splits a part, and the last of several equal names wins.
  while (pos <= text.size()) {
    size_t amp = text.find('&', pos);
    std::string part = text.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
    if (auto eq = part.find('='); eq != std::string::npos)
      out[part.substr(0, eq)] = part.substr(eq + 1);
    if (amp == std::string::npos) break;
    pos = amp + 1;
  }
  return out;
}

}  // namespace

std::string CosStandin::Signature(const std::string& secretKey, const std::string& method,
                                  const std::string& resource, const std::string& keyTime) {
  // A client must join the same three parts with bare newlines and none at the end, or the result
  // differs.
  const std::string text = method + "\n" + resource + "\n" + keyTime;
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  HMAC(EVP_sha256(), secretKey.data(), static_cast<int>(secretKey.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac, &len);
  std::string hex;
  for (unsigned int i = 0; i < len; ++i) hex += fmt::format("{:02x}", mac[i]);
  return hex;
}

CosStandin::CosStandin(HttpStandin& http, std::string key) : http_(http), key_(std::move(key)) {
  http_.AddRoute(kCosTokenPath,
                 [this](auto&, const std::string& body) { return IssueToken(body); });
  // The bucket ends at the first slash and the key takes the rest, slashes included:
  // "/cos/b/user/7/save" gives "b" and "user/7/save". The token path has no second part, so it
  // doesn't match.
  http_.AddPatternRoute(
      "/cos/([^/]+)/(.+)",
      [this](const httplib::Request& req, httplib::Response& res) { ServeObject(req, res); });
}

void CosStandin::SetValidSeconds(int64_t seconds) {
  std::lock_guard lock(mutex_);
  // Affects later grants only, because each grant stores its own expiry time.
  valid_seconds_ = seconds;
}

void CosStandin::SetTimeTolerance(int64_t seconds) {
  std::lock_guard lock(mutex_);
  tolerance_ = seconds;
}

std::optional<std::string> CosStandin::Object(const std::string& bucket,
                                              const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = objects_.find(bucket + "/" + key);
  // An object stored with no bytes is still found; nullopt means that nothing was stored under the
  // name.
  if (it == objects_.end()) return std::nullopt;
  return it->second;
}

void CosStandin::PutObject(const std::string& bucket, const std::string& key, std::string bytes) {
  std::lock_guard lock(mutex_);
  objects_[bucket + "/" + key] = std::move(bytes);
}

size_t CosStandin::ObjectCount() const {
  std::lock_guard lock(mutex_);
  return objects_.size();
}

int CosStandin::Granted() const {
  std::lock_guard lock(mutex_);
  return granted_;
}

int CosStandin::Refused() const {
  std::lock_guard lock(mutex_);
  return refused_;
}

std::optional<CosStandin::Grant> CosStandin::LastGrant() const {
  std::lock_guard lock(mutex_);
  return last_;
}

Answer CosStandin::IssueToken(const std::string& body) {
  nlohmann::json req = nlohmann::json::parse(body, nullptr, false);
  if (!req.is_object() || !req.contains("action") || !req.contains("credential") ||
      !req["action"].is_string() || !req["credential"].is_string())
    return Refusal(2, "bad request");
  const std::string action = req["action"];
  if (action != "put" && action != "get") return Refusal(2, "bad action");
  auto cipher = Base64Decode(req["credential"].get<std::string>());
  auto plain = cipher ? AesEcbDecrypt(key_, *cipher) : std::nullopt;
  if (!plain || !plain->starts_with("zelkor:")) return Refusal(1, "bad credential");
  // The search starts at 7, just past "zelkor:". For "zelkor:1000:user/7" the colon is at 11, the
  // time is 1000 and the path "user/7". Later colons belong to the path.
  const size_t colon = plain->find(':', 7);
  if (colon == std::string::npos) return Refusal(1, "bad credential");
  int64_t t = 0;
  // stoll throws when there are no digits or the number is too large; both become an ordinary
  // refusal.
  try {
    t = std::stoll(plain->substr(7, colon - 7));
  } catch (...) {
    return Refusal(1, "bad credential");
  }
  const std::string path = plain->substr(colon + 1);
  if (path.empty() || path.find("..") != std::string::npos) return Refusal(1, "bad path");
  const int64_t now = http_.TimeFor(kCosTokenPath);
  std::lock_guard lock(mutex_);
  // Both ends are allowed: with a tolerance of 300 and a clock at 1000, times from 700 to 1300
  // pass.
  if (t < now - tolerance_ || t > now + tolerance_) return Refusal(3, "stale time");
  Grant g{"AKID" + RandomHex(12), RandomHex(16), RandomHex(20), now + valid_seconds_, path, action};
  // Grants aren't removed when they expire, so a late request is told "ExpiredToken" rather than
  // that its id is unknown.
  grants_[g.secretid] = g;
  last_ = g;
  ++granted_;
  nlohmann::json ans = {{"err_code", 0},    {"secretid", g.secretid},  {"secretkey", g.secretkey},
                        {"token", g.token}, {"expire_time", g.expire}, {"start_time", now}};
  return Answer{200, ans.dump(), "application/json"};
}

void CosStandin::ServeObject(const httplib::Request& req, httplib::Response& res) {
  const std::string bucket = req.matches[1];
  const std::string key = req.matches[2];
  // The signed resource leaves out the "/cos" in front of the URL path.
  const std::string resource = "/" + bucket + "/" + key;
  const int64_t now = http_.TimeFor(kCosTokenPath);
  auto auth = Fields(req.get_header_value("Authorization"));
  const std::string token = req.get_header_value("x-cos-security-token");
  std::lock_guard lock(mutex_);
  // Changes refused_, so it is called only with the lock held. A missing object is answered
  // without it and isn't counted.
  auto refuse = [&](const char* code, const std::string& message) {
    ++refused_;
    XmlError(res, 403, code, message);
  };
  // A field missing from the header reads as an empty string, which matches no issued id.
  auto it = grants_.find(auth["q-ak"]);
  if (it == grants_.end()) return refuse("InvalidAccessKeyId", "unknown secret id");
  const Grant& g = it->second;
  if (token != g.token) return refuse("InvalidToken", "the token does not belong to the secret id");
  // The second of expiry itself is still accepted.
  if (now > g.expire) return refuse("ExpiredToken", "the credential has expired");
  const std::string keyTime = auth["q-key-time"];
  if (auth["q-sign-algorithm"] != "sha256" ||
      auth["q-signature"] != Signature(g.secretkey, req.method, resource, keyTime))
    return refuse("SignatureDoesNotMatch", "bad signature");
  // The added slash keeps a grant for "user/7" from covering "user/70/save".
  if (!key.starts_with(g.path + "/")) return refuse("AccessDenied", "key outside the granted path");
  const bool write = req.method == "PUT" || req.method == "POST";
  // A "put" grant allows only PUT and POST, and a "get" grant only the other methods, so a client
  // that writes and reads back needs two grants.
  if (write != (g.action == "put"))
    return refuse("AccessDenied", "method outside the granted action");
  const std::string id = bucket + "/" + key;
  if (write) {
    objects_[id] = req.body;
    res.status = 200;
    // The tag is the body's length in quotes, not a hash: different bodies of 5 bytes both get
    // "5".
    res.set_header("ETag", "\"" + std::to_string(req.body.size()) + "\"");
    return;
  }
  auto obj = objects_.find(id);
  if (obj == objects_.end())
    return XmlError(res, 404, "NoSuchKey", "The specified key does not exist.");
  res.status = 200;
  res.set_content(obj->second, "application/octet-stream");
}

}  // namespace standin
