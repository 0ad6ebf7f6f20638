/*
 * Vets bundle addresses, fetches their bytes and hashes them. Send marks the shared state as sent,
 * then either reads a local file or starts an HTTP request; in both cases a callback stores the
 * outcome that isDone and outcome report. The callbacks hold only a weak pointer to that state, so
 * a download destroyed early just drops its result. Send does not consult IsAllowedAddress, so
 * that check belongs to the caller.
 */
#include "core/asset/bundle_download.h"

#include <openssl/evp.h>

#include <cctype>

#include "core/http_client.h"
#include "core/threading/loom.h"
#include "engine/file_io.h"

namespace Zelkor::Asset {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The host part of an http(s) address.
std::string HostOf(const std::string& url) {
  size_t start = url.find("://");
  if (start == std::string::npos) return "";
  start += 3;
  size_t end = url.find_first_of("/?#", start);
  std::string authority =
      url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (size_t at = authority.rfind('@'); at != std::string::npos)
    authority = authority.substr(at + 1);
  // An IPv6 literal holds colons itself, so it is cut after the bracket: "[::1]:80" gives "[::1]",
  // the form IsLoopbackHost compares with.
  if (!authority.empty() && authority.front() == '[') {
    size_t close = authority.find(']');
    return Lower(authority.substr(0, close == std::string::npos ? std::string::npos : close + 1));
  }
  return Lower(authority.substr(0, authority.find(':')));
}

// 127.x.y.z written as four plain numbers, "localhost" or [::1].
bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  // The prefix alone proves nothing: "127.0.0.1.example.com" has it too and is refused at its
  // first letter.
  if (host.rfind("127.", 0) != 0) return false;
  int dots = 0;
  size_t digits = 0;
  for (char c : host) {
    if (c == '.') {
      if (digits == 0 || digits > 3) return false;
      ++dots;
      digits = 0;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      ++digits;
    } else {
      return false;
    }
  }
  return dots == 3 && digits > 0 && digits <= 3;
}

}  // namespace

bool BundleDownload::IsAllowedAddress(const std::string& url) {
  const std::string lower = Lower(url);
  if (lower.rfind("file:///", 0) == 0) return true;
  if (lower.rfind("https://", 0) == 0) return !HostOf(url).empty();
  return lower.rfind("http://", 0) == 0 && IsLoopbackHost(HostOf(url));
}

std::string BundleDownload::Md5Hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

BundleDownload::BundleDownload(std::string url, int timeoutSeconds)
    : url_(std::move(url)), timeout_(timeoutSeconds), state_(std::make_shared<State>()) {}

void BundleDownload::Send() {
  state_->sent = true;
  // Clearing the old outcome makes isDone false again when the same object is sent twice.
  state_->outcome.reset();
  std::weak_ptr<State> state = state_;
  if (Lower(url_).rfind("file:///", 0) == 0) {
    auto data = engine::ReadFile(url_.substr(7));
    Outcome outcome{data.has_value(), data.value_or(""), data ? "" : "cannot read " + url_};
    // Queued although the data is already here, so that callers see the same deferred completion
    // as with HTTP.
    Z_SDK::Loom::QueueOnMainThread([state, outcome] {
      if (auto s = state.lock()) s->outcome = outcome;
    });
    return;
  }
  Zelkor::Core::HttpClient::Get(url_, timeout_, [state](Zelkor::Core::HttpRet& ret) {
    auto s = state.lock();
    if (!s) return;
    Outcome outcome;
    outcome.ok = ret.isOk() && ret.downloadHandler;
    if (outcome.ok) {
      outcome.bytes = ret.downloadHandler->data();
    } else {
      outcome.error = ret.msg.empty() ? "HTTP " + std::to_string(ret.code) : ret.msg;
    }
    s->outcome = std::move(outcome);
  });
}

}  // namespace Zelkor::Asset
