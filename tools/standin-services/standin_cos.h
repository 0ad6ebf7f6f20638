#pragma once
// The maker's credential service and a small object store behind it.
//
// "/cos/tmpkey" takes {"action": "put"|"get", "credential": Base64 of
// AES-128-ECB("zelkor:<unix time>:<access path>")} and hands out a temporary
// secret id, secret key and token for that access path, valid for a while.
// Objects live at "/cos/<bucket>/<key>" (PUT, GET, HEAD). Every object request
// carries the token in "x-cos-security-token" and an "Authorization" of
//   q-sign-algorithm=sha256&q-ak=<secret id>&q-key-time=<start>;<end>&q-signature=<hex>
// where the signature is HMAC-SHA256 under the secret key of
// "<METHOD>\n/<bucket>/<key>\n<start>;<end>". Credentials the service did not
// issue, expired ones, keys outside the granted path and methods beyond the
// granted action are refused with 403 and an XML error body.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "tools/standin-services/standin_http.h"

namespace standin {

inline constexpr const char* kCosTokenPath = "/cos/tmpkey";
// The key both sides share (the service's setting).
inline constexpr const char* kDefaultCosKey = "zelkorSdkRecKey1";

class CosStandin {
 public:
  // Adds its routes to `http` (before it starts). The service's clock is
  // the HTTP stand-in's time of its own path (SetRouteTime moves it alone).
  explicit CosStandin(HttpStandin& http, std::string key = kDefaultCosKey);

  // How long a credential lasts, in seconds (default 1800).
  void SetValidSeconds(int64_t seconds);
  // How far a request's time may be from the service's own (default 300 s).
  void SetTimeTolerance(int64_t seconds);

  std::optional<std::string> Object(const std::string& bucket, const std::string& key) const;
  void PutObject(const std::string& bucket, const std::string& key, std::string bytes);
  size_t ObjectCount() const;
  int Granted() const;
  int Refused() const;  // object requests refused for their credential

  // A credential of this service's own making, for tests that forge one.
  struct Grant {
    std::string secretid, secretkey, token;
    int64_t expire = 0;
    std::string path, action;
  };
  std::optional<Grant> LastGrant() const;

  // The request signature both sides compute.
  static std::string Signature(const std::string& secretKey, const std::string& method,
                               const std::string& resource, const std::string& keyTime);

 private:
  Answer IssueToken(const std::string& body);
  void ServeObject(const httplib::Request& req, httplib::Response& res);

  HttpStandin& http_;
  std::string key_;
  mutable std::mutex mutex_;
  int64_t valid_seconds_ = 1800;
  int64_t tolerance_ = 300;
  std::map<std::string, Grant> grants_;  // by secret id
  std::optional<Grant> last_;
  std::map<std::string, std::string> objects_;  // "<bucket>/<key>"
  int granted_ = 0;
  int refused_ = 0;
  uint64_t counter_ = 0;
};

}  // namespace standin
