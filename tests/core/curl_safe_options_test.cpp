// Where the shared transfer options let a redirect go, against a loopback
// https server (a certificate made for the test) and a plain one.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <strings.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/curl_safe_options.h"

namespace {

// A self-signed certificate for 127.0.0.1 with its key.
struct LoopbackCertificate {
  LoopbackCertificate() {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    // The version field counts from zero, so 2 means X.509 v3, the version that allows the
    // extensions added below.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago to an hour ahead, which is enough because each fixture makes its own
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Subject and issuer are the same name, and the signature below uses the certificate's own
    // key, which makes it self-signed.
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
      X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
      X509_add_ext(cert, ext, -1);
      // X509_add_ext stores a copy, so this one must still be freed.
      X509_EXTENSION_free(ext);
    }
    // The signature covers everything set above, so any field changed after this line would make
    // it invalid.
    X509_sign(cert, key, EVP_sha256());
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    // The pointer refers to memory owned by the BIO, so the text is copied out before BIO_free.
    pem.assign(data, static_cast<size_t>(size));
    BIO_free(bio);
  }
  ~LoopbackCertificate() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  std::string pem;
};

// One server that redirects "/to-http" and "/to-https" with a 307 (the body
// is sent again) and answers "/landing", counting what lands.
class RedirectingServer {
 public:
  explicit RedirectingServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
    server_->Post("/landing", [this](const httplib::Request& req, httplib::Response& res) {
      ++landed_;
      res.set_content("landed:" + req.body, "text/plain");
    });
    server_->Post("/to-http", [this](const httplib::Request&, httplib::Response& res) {
      // The targets are set only once both servers are running, so handlers on server threads read
      // them under the lock.
      std::lock_guard lock(mutex_);
      res.set_redirect(httpTarget_, 307);
    });
    server_->Post("/to-https", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      res.set_redirect(httpsTarget_, 307);
    });
    // Each connection closes after one request, so the second hop of a redirect opens a new one.
    server_->set_keep_alive_max_count(1);
    // Binding happens here rather than on the thread, so the port is known when the constructor
    // returns; the loop below then waits until the server is listening.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~RedirectingServer() {
    // listen_after_bind blocks its thread until the server is stopped, so the join must come
    // second.
    server_->stop();
    thread_.join();
  }
  int port() const { return port_; }
  int landed() const { return landed_; }
  void SetTargets(std::string http, std::string https) {
    std::lock_guard lock(mutex_);
    httpTarget_ = std::move(http);
    httpsTarget_ = std::move(https);
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  // Counted on server threads and read by the test, hence atomic.
  std::atomic<int> landed_{0};
  std::mutex mutex_;
  std::string httpTarget_, httpsTarget_;
};

// Curl may deliver a body in several pieces, so they are appended. Returning any count other than
// size * n would make curl abort the transfer.
size_t KeepBody(char* data, size_t size, size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

struct RedirectCase {
  const char* name;
  const char* scheme;  // of the first request, as the caller wrote it
  bool toHttps;
  bool followed;
};

class SafeRedirects : public testing::TestWithParam<RedirectCase> {
 protected:
  // Each server may redirect to either one, and the ports exist only after both are constructed,
  // so the targets are filled in afterwards.
  SafeRedirects()
      : https_(std::make_unique<httplib::SSLServer>(certificate_.cert, certificate_.key)),
        http_(std::make_unique<httplib::Server>()) {
    const std::string httpLanding = "http://127.0.0.1:" + std::to_string(http_.port()) + "/landing";
    const std::string httpsLanding =
        "https://127.0.0.1:" + std::to_string(https_.port()) + "/landing";
    https_.SetTargets(httpLanding, httpsLanding);
    http_.SetTargets(httpLanding, httpsLanding);
  }

  // A POST through the shared options; only the test's certificate is trusted.
  CURLcode Post(const std::string& url, long& status, std::string& body) {
    CURL* e = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // The shared options come first and also receive the URL; the settings below add only what the
    // test needs.
    Zelkor::Core::ApplySafeCurlOptions(e, url);
    curl_blob ca{certificate_.pem.data(), certificate_.pem.size(), CURL_BLOB_COPY};
    curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &ca);
    // Curl keeps this pointer without copying, which is fine for a literal.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, "secret-body");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, KeepBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, 5000L);
    CURLcode code = curl_easy_perform(e);
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(e);
    return code;
  }

  // The order matters: https_ is built from the certificate, and destruction in reverse stops both
  // servers before the key is freed.
  LoopbackCertificate certificate_;
  RedirectingServer https_;
  RedirectingServer http_;
};

TEST_P(SafeRedirects, AnHttpsRequestStaysOnHttps) {
  const auto& c = GetParam();
  // Compared without regard to case, so "HTTPS" is also sent to the TLS port.
  const bool fromHttps = strcasecmp(c.scheme, "https") == 0;
  const std::string url = std::string(c.scheme) + "://127.0.0.1:" +
                          std::to_string(fromHttps ? https_.port() : http_.port()) +
                          (c.toHttps ? "/to-https" : "/to-http");
  long status = 0;
  std::string body;
  CURLcode code = Post(url, status, body);
  RedirectingServer& target = c.toHttps ? https_ : http_;
  if (c.followed) {
    EXPECT_EQ(code, CURLE_OK) << curl_easy_strerror(code);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body, "landed:secret-body");
    EXPECT_EQ(target.landed(), 1);
  } else {
    // Curl refuses the new scheme before connecting, so the plain server never sees the body and
    // its count stays 0.
    EXPECT_EQ(code, CURLE_UNSUPPORTED_PROTOCOL) << curl_easy_strerror(code);
    EXPECT_EQ(target.landed(), 0) << "the body went out in the clear";
  }
}

// Only a downgrade is refused; a request that starts on http may go either way. The upper-case row
// makes sure the rule does not depend on how the caller spells the scheme.
INSTANTIATE_TEST_SUITE_P(Cases, SafeRedirects,
                         testing::Values(RedirectCase{"HttpsToHttps", "https", true, true},
                                         RedirectCase{"HttpsToHttp", "https", false, false},
                                         RedirectCase{"UpperCaseHttpsToHttp", "HTTPS", false,
                                                      false},
                                         RedirectCase{"HttpToHttps", "http", true, true},
                                         RedirectCase{"HttpToHttp", "http", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
