#pragma once
// Fetches one bundle's bytes for the loader: a "file:///" address is read
// from disk, an http(s) address through the HTTP client. Remote hosts must
// use https (loopback addresses excepted, for local stand-ins).
#include <memory>
#include <optional>
#include <string>

namespace Zelkor::Asset {

class BundleDownload {
 public:
  struct Outcome {
    bool ok = false;
    std::string bytes;
    std::string error;
  };

  // Whether `url` may be fetched at all.
  static bool IsAllowedAddress(const std::string& url);
  // Lower-case hex MD5 of `bytes`.
  static std::string Md5Hex(const std::string& bytes);

  explicit BundleDownload(std::string url, int timeoutSeconds = 30);
  const std::string& url() const { return url_; }
  // Starts the fetch; the outcome arrives on the main thread, never during
  // this call.
  void Send();
  bool sent() const { return state_->sent; }
  bool isDone() const { return state_->outcome.has_value(); }
  // Present once done.
  const std::optional<Outcome>& outcome() const { return state_->outcome; }

 private:
  struct State {
    bool sent = false;
    std::optional<Outcome> outcome;
  };
  std::string url_;
  int timeout_;
  std::shared_ptr<State> state_;
};

}  // namespace Zelkor::Asset
