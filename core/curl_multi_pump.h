#pragma once
// One libcurl multi handle for the main thread's requests, advanced once a
// frame by an engine system: no thread per request.
#include <curl/curl.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zelkor::Core {

struct CurlTransfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string upload;  // kept alive for the whole transfer
  std::string body;
  std::vector<std::pair<std::string, std::string>> responseHeaders;
  std::string statusLine;
  char error[CURL_ERROR_SIZE] = {};
  bool done = false;
  CURLcode result = CURLE_OK;
  long responseCode = 0;

  CurlTransfer();
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  // The error text of a transfer that failed on the network.
  std::string ErrorText() const;
};

class CurlMultiPump {
 public:
  static CurlMultiPump& Get();
  void Add(const std::shared_ptr<CurlTransfer>& transfer);
  void Remove(const std::shared_ptr<CurlTransfer>& transfer);
  // Advances every transfer without blocking; marks the finished ones done.
  void Tick();
  size_t Running() const { return transfers_.size(); }

 private:
  CurlMultiPump();
  ~CurlMultiPump();
  void EnsureSystem();

  CURLM* multi_ = nullptr;
  std::vector<std::shared_ptr<CurlTransfer>> transfers_;
  // Expires when the runtime that runs our system is gone.
  std::weak_ptr<int> registered_;
};

}  // namespace Zelkor::Core
