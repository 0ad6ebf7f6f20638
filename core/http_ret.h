#pragma once
// The result of one HTTP request of Zelkor::Core::HttpClient.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zelkor::Core {

// The answer's body, kept until the request is released.
class DownloadHandler {
 public:
  explicit DownloadHandler(std::string data) : data_(std::move(data)) {}
  const std::string& data() const { return data_; }
  // Bodies are read as UTF-8 text as they are.
  std::string text() const { return released_ ? std::string() : data_; }
  bool released() const { return released_; }
  void Release() {
    released_ = true;
    data_.clear();
    data_.shrink_to_fit();
  }

 private:
  std::string data_;
  bool released_ = false;
};

// What is known of the request an answer came from.
struct WebRequest {
  std::string method;
  std::string url;
  long responseCode = 0;
  std::string error;
  // Response headers in the order they arrived (of the last answer when
  // redirects were followed).
  std::vector<std::pair<std::string, std::string>> responseHeaders;
  std::string GetResponseHeader(const std::string& name) const;
};

class HttpRet {
 public:
  int code = 0;
  std::string msg;
  std::string _text;
  std::string url;
  std::shared_ptr<DownloadHandler> downloadHandler;
  std::shared_ptr<WebRequest> webRequest;

  HttpRet() = default;
  // A result built from a body alone.
  HttpRet(std::string _url, std::string responseBody);
  // A failure.
  HttpRet(std::string _url, int _code, std::string _msg, std::shared_ptr<WebRequest> request);
  // An answer.
  HttpRet(std::string _url, int _code, std::shared_ptr<DownloadHandler> _downloadHandler,
          std::shared_ptr<WebRequest> request);

  bool isOk() const { return code >= 200 && code <= 299; }
  // The body; the first read keeps it, so it stays readable after the
  // download buffer is released.
  const std::string& text();
};

}  // namespace Zelkor::Core
