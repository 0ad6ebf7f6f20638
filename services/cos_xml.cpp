/*
 * Signs and sends single-object requests with libcurl and sorts each outcome into success, plain
 * refusal, client error or store error. The three public operations only choose the arguments for
 * Start. Start reads the credential and signs on the calling thread, then runs the blocking
 * transfer on a Loom worker, where the callback is also invoked. WriteBody and WriteHeader collect
 * the answer in a Sink that lives as long as the transfer.
 */
#include "services/cos_xml.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "core/curl_multi_pump.h"
#include "core/curl_safe_options.h"
#include "core/logging/log.h"
#include "core/threading/loom.h"
#include "services/cos_settings.h"

namespace fs = std::filesystem;

namespace {

std::string Hex(const unsigned char* data, unsigned int len) {
  std::string out;
  // Zero-padded, so byte 10 becomes "0a" and the text is twice as long as the input.
  for (unsigned int i = 0; i < len; ++i) out += fmt::format("{:02x}", data[i]);
  return out;
}

std::string Sign(const std::string& secretKey, const std::string& method,
                 const std::string& resource, const std::string& keyTime) {
  // Three lines are signed, for example "GET", "/bucket/a.zip" and "0;1700000000". The key time
  // must be the same string that goes into the header, or the signature will not match.
  const std::string text = method + "\n" + resource + "\n" + keyTime;
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  HMAC(EVP_sha256(), secretKey.data(), static_cast<int>(secretKey.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac, &len);
  return Hex(mac, len);
}

// Collects what libcurl delivers: body bytes go to the file when one is set, otherwise into the
// string. fileFailed lets Start tell a disk error from a network error, since both end the
// transfer early.
struct Sink {
  std::string body;
  std::FILE* file = nullptr;
  bool fileFailed = false;
  std::string statusLine;
};

size_t WriteBody(char* data, size_t size, size_t n, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t len = size * n;
  if (sink->file) {
    if (std::fwrite(data, 1, len, sink->file) != len) {
      sink->fileFailed = true;
      // Any count other than len makes libcurl abort the transfer.
      return 0;
    }
  } else {
    sink->body.append(data, len);
  }
  return len;
}

size_t WriteHeader(char* data, size_t size, size_t n, void* user) {
  auto* sink = static_cast<Sink*>(user);
  std::string line(data, size * n);
  // Called once per header line. A later status line replaces an earlier one, so after an interim
  // answer such as 100 the final status remains. The data is not null-terminated, hence the
  // explicit length.
  if (line.starts_with("HTTP/")) sink->statusLine = line;
  return size * n;
}

// The reason phrase of "HTTP/1.1 404 Not Found\r\n".
std::string Reason(const std::string& statusLine) {
  auto a = statusLine.find(' ');
  // A line without a second space has no phrase, and "HTTP/2 200 \r\n" also gives an empty one
  // once the line end is stripped.
  auto b = a == std::string::npos ? a : statusLine.find(' ', a + 1);
  if (b == std::string::npos) return "";
  std::string r = statusLine.substr(b + 1);
  while (!r.empty() && (r.back() == '\r' || r.back() == '\n')) r.pop_back();
  return r;
}

// A plain text search for the first match, not an XML parser: "<Code>NoSuchKey</Code>" gives
// "NoSuchKey". Entities stay undecoded, and a tag with attributes is not found.
std::string XmlField(const std::string& body, const std::string& name) {
  const std::string open = "<" + name + ">", close = "</" + name + ">";
  auto a = body.find(open);
  if (a == std::string::npos) return "";
  a += open.size();
  auto b = body.find(close, a);
  return b == std::string::npos ? "" : body.substr(a, b - a);
}

}  // namespace

CosCredentialProvider::CosCredentialProvider(std::string secretId, std::string secretKey,
                                             int64_t expire, std::string token) {
  // The key time is a start and an end joined by a semicolon, so an expiry of 1700000000 gives
  // "0;1700000000".
  s_ = {std::move(secretId), std::move(secretKey), fmt::format("0;{}", expire), std::move(token)};
}

void CosCredentialProvider::Refresh(std::string secretId, std::string secretKey,
                                    std::string keyTime, std::string token) {
  // All four values change under one lock, so a concurrent Get never sees an id from one
  // credential with the key of another.
  std::lock_guard lock(mutex_);
  s_ = {std::move(secretId), std::move(secretKey), std::move(keyTime), std::move(token)};
}

CosCredentialProvider::Snapshot CosCredentialProvider::Get() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, so a later Refresh does not touch a request that is already signed.
  return s_;
}

CosXml::CosXml(CosXmlConfig config, std::shared_ptr<CosCredentialProvider> provider)
    : config_(std::move(config)), provider_(std::move(provider)) {}

std::string CosXml::ObjectUrl(const std::string& bucket, const std::string& key) const {
  // The address carries its scheme (a setting).
  std::string base = fmt::format(fmt::runtime(CosSettings::storageUrl), bucket, config_.region);
  // The key is added without escaping, so it must already be valid in a URL path.
  return base + "/" + key;
}

void CosXml::PutObject(const std::string& bucket, const std::string& key, std::string bytes,
                       Done done) {
  Start(Method::Put, bucket, key, std::move(bytes), "", "", std::move(done));
}

void CosXml::GetObject(const std::string& bucket, const std::string& key, const std::string& dir,
                       const std::string& fileName, Done done) {
  Start(Method::Get, bucket, key, "", dir, fileName, std::move(done));
}

void CosXml::HeadObject(const std::string& bucket, const std::string& key, Done done) {
  Start(Method::Head, bucket, key, "", "", "", std::move(done));
}

void CosXml::Start(Method method, const std::string& bucket, const std::string& key,
                   std::string body, std::string dir, std::string fileName, Done done) {
  const char* verb = method == Method::Put ? "PUT" : method == Method::Get ? "GET" : "HEAD";
  // One snapshot supplies the id, key time, signature and token header, which keeps them
  // consistent if Refresh runs in the meantime.
  const auto cred = provider_->Get();
  const std::string url = ObjectUrl(bucket, key);
  const std::string resource = "/" + bucket + "/" + key;
  const std::string auth =
      fmt::format("q-sign-algorithm=sha256&q-ak={}&q-key-time={}&q-signature={}", cred.secretId,
                  cred.keyTime, Sign(cred.secretKey, verb, resource, cred.keyTime));
  if (config_.debugLog) Log::w("CosXml", fmt::format("{} {}", verb, resource));
  // Start returns before the worker runs, so everything is captured by value. The body uses no
  // member, so the transfer does not depend on the client staying alive.
  Z_SDK::Loom::RunAsync([=, body = std::move(body), done = std::move(done)]() mutable {
    CosXmlResult r;
    Zelkor::Core::CurlTransfer t;
    Sink sink;
    std::string tmp;
    if (method == Method::Get) {
      std::error_code ec;
      // An error here is not checked separately; it shows when the file cannot be opened.
      fs::create_directories(dir, ec);
      // Placed in the target directory so that the final rename stays within one file system.
      tmp = dir + "/." + fileName + ".part";
      sink.file = std::fopen(tmp.c_str(), "wb");
      if (!sink.file) {
        // kind keeps its default, ClientError.
        r.clientCode = -1;
        r.clientMsg = "cannot write " + fileName;
        done(r);
        return;
      }
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, WriteHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &sink);
    Zelkor::Core::ApplySafeCurlOptions(e, url);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, 15000L);
    // This limit covers the entire transfer including the connection, so a large object on a slow
    // line must finish within 120 s or it ends as a client error.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, 120000L);
    t.headers = curl_slist_append(t.headers, ("Authorization: " + auth).c_str());
    t.headers = curl_slist_append(t.headers, ("x-cos-security-token: " + cred.token).c_str());
    if (method == Method::Put) {
      // libcurl does not copy POSTFIELDS, so the bytes must stay in t.upload until the transfer
      // ends. The size is given explicitly because the data may contain zero bytes, and
      // CUSTOMREQUEST replaces the POST that this option implies.
      t.upload = std::move(body);
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.upload.data());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.upload.size()));
      t.headers = curl_slist_append(t.headers, "Content-Type: application/octet-stream");
      // An empty value removes the header that libcurl adds for larger bodies, and with it the
      // wait for a 100 answer.
      t.headers = curl_slist_append(t.headers, "Expect:");
    } else if (method == Method::Head) {
      // Tells libcurl to expect no body, as a head answer has none.
      curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    CURLcode rc = curl_easy_perform(e);
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    r.httpCode = status;
    r.httpMessage = Reason(sink.statusLine);
    bool closed = true;
    // Closing flushes buffered data, so a full disk may show only here. It also has to happen
    // before the file is read back or renamed below.
    if (sink.file) closed = std::fclose(sink.file) == 0;
    sink.file = nullptr;
    const bool ok2xx = rc == CURLE_OK && status >= 200 && status <= 299;
    if (rc != CURLE_OK || sink.fileFailed || !closed) {
      r.kind = CosXmlResult::Kind::ClientError;
      // A local file failure takes precedence, as the aborted callback would otherwise appear as
      // libcurl's own write error.
      r.clientCode = sink.fileFailed || !closed ? -1 : static_cast<int>(rc);
      r.clientMsg = sink.fileFailed || !closed ? "cannot write " + fileName : t.ErrorText();
    } else if (ok2xx) {
      r.kind = CosXmlResult::Kind::Success;
    } else {
      // Errors of the store come with an XML body; a body-less answer (a
      // head request's 404) is a plain unsuccessful result.
      std::string errBody = sink.body;
      // For a download the error body went into the temporary file, not into sink.body, so it is
      // read back from there.
      if (method == Method::Get) {
        std::ifstream in(tmp, std::ios::binary);
        errBody.assign(std::istreambuf_iterator<char>(in), {});
      }
      r.serverCode = XmlField(errBody, "Code");
      r.serverMsg = XmlField(errBody, "Message");
      r.kind =
          r.serverCode.empty() ? CosXmlResult::Kind::Unsuccessful : CosXmlResult::Kind::ServerError;
    }
    if (method == Method::Get) {
      std::error_code ec;
      if (r.kind == CosXmlResult::Kind::Success) {
        // A failed rename turns a finished download into a client error, because the caller would
        // not find the file under its name.
        fs::rename(tmp, dir + "/" + fileName, ec);
        if (ec) {
          r.kind = CosXmlResult::Kind::ClientError;
          r.clientCode = -1;
          r.clientMsg = "cannot write " + fileName + ": " + ec.message();
        }
      }
      // Discards a partial download or a stored error body; after a successful rename there is
      // nothing left to remove.
      fs::remove(tmp, ec);
    }
    done(r);
  });
}
