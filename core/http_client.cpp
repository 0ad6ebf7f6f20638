#include "core/http_client.h"

#include <strings.h>

#include <atomic>

#include <fmt/format.h>

#include "core/curl_multi_pump.h"
#include "core/curl_safe_options.h"
#include "engine/debug.h"
#include "engine/game_object.h"

namespace Zelkor::Core {

ZK_REGISTER_COMPONENT(HttpClient);

namespace {

std::atomic<int> g_sent{0};

const HttpClient::Headers kJsonHeaders = {{"Content-Type", "application/json;charset=utf-8"},
                                          {"Accept", "application/json"}};

size_t WriteBody(char* data, size_t size, size_t n, void* user) {
  static_cast<CurlTransfer*>(user)->body.append(data, size * n);
  return size * n;
}

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i);
}

size_t WriteHeader(char* data, size_t size, size_t n, void* user) {
  auto* t = static_cast<CurlTransfer*>(user);
  std::string line = Trim(std::string(data, size * n));
  if (line.rfind("HTTP/", 0) == 0) {
    // A new answer (after a redirect or a 100 Continue) starts afresh.
    t->statusLine = line;
    t->responseHeaders.clear();
  } else if (auto colon = line.find(':'); colon != std::string::npos) {
    t->responseHeaders.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  return size * n;
}

std::string FormEncode(CURL* easy, const HttpClient::Form& form) {
  std::string out;
  for (auto& [k, v] : form) {
    if (!out.empty()) out += '&';
    char* ek = curl_easy_escape(easy, k.c_str(), static_cast<int>(k.size()));
    char* ev = curl_easy_escape(easy, v.c_str(), static_cast<int>(v.size()));
    out += ek ? ek : "";
    out += '=';
    out += ev ? ev : "";
    curl_free(ek);
    curl_free(ev);
  }
  return out;
}

bool HasHeader(const HttpClient::Headers& headers, const char* name) {
  for (auto& [k, v] : headers)
    if (strcasecmp(k.c_str(), name) == 0) return true;
  return false;
}

}  // namespace

int HttpClient::SentCount() {
  return g_sent.load();
}

std::string RedactUrl(const std::string& url) {
  std::string out = url;
  auto scheme = out.find("://");
  size_t host_start = scheme == std::string::npos ? 0 : scheme + 3;
  size_t path_start = out.find_first_of("/?#", host_start);
  size_t at = out.rfind('@', path_start == std::string::npos ? out.size() : path_start);
  if (at != std::string::npos && at >= host_start) out.erase(host_start, at + 1 - host_start);
  auto q = out.find('?');
  if (q == std::string::npos) return out;
  auto hash = out.find('#', q);
  std::string query =
      out.substr(q + 1, hash == std::string::npos ? std::string::npos : hash - q - 1);
  std::string redacted;
  size_t pos = 0;
  while (pos <= query.size()) {
    size_t amp = query.find('&', pos);
    std::string part = query.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
    auto eq = part.find('=');
    if (!redacted.empty()) redacted += '&';
    redacted += eq == std::string::npos ? part : part.substr(0, eq) + "=***";
    if (amp == std::string::npos) break;
    pos = amp + 1;
  }
  return out.substr(0, q + 1) + redacted;
}

HttpClient* HttpClient::Make(const std::string& url, ReqType type, CallBack callBack,
                             std::optional<Headers> headers) {
  auto* object = engine::GameObject::Create("HttpClient");
  auto* client = object->AddComponent<HttpClient>();
  client->m_url = url;
  client->m_reqType = type;
  client->m_callBack = std::move(callBack);
  client->m_headers = std::move(headers);
  return client;
}

void HttpClient::Get(const std::string& url, int timeout, CallBack callBack,
                     std::optional<Headers> headers) {
  Make(url, ReqType::Get, std::move(callBack), std::move(headers))->_timeout = timeout;
}

void HttpClient::Get(const std::string& url, CallBack callBack, std::optional<Headers> headers) {
  Make(url, ReqType::Get, std::move(callBack), std::move(headers));
}

void HttpClient::Post(const std::string& url, std::string postData, CallBack callBack,
                      std::optional<Headers> headers) {
  Make(url, ReqType::Post, std::move(callBack), std::move(headers))->m_postData =
      std::move(postData);
}

void HttpClient::Post(const std::string& url, Form form, CallBack callBack,
                      std::optional<Headers> headers) {
  Make(url, ReqType::Post, std::move(callBack), std::move(headers))->m_form = std::move(form);
}

void HttpClient::Put(const std::string& url, std::string bodyData, CallBack callBack,
                     std::optional<Headers> headers) {
  Make(url, ReqType::Put, std::move(callBack), std::move(headers))->m_postData =
      std::move(bodyData);
}

void HttpClient::Head(const std::string& url, CallBack callBack, std::optional<Headers> headers) {
  Make(url, ReqType::Head, std::move(callBack), std::move(headers));
}

void HttpClient::Start() {
  Run();
}

void HttpClient::OnDestroy() {
  Abort();
}

void HttpClient::Abort() {
  if (transfer_) CurlMultiPump::Get().Remove(transfer_);
  transfer_.reset();
}

void HttpClient::Run() {
  if (!inRoutine_ && _routine.IsRunning()) _routine.Stop();
  Abort();
  const char* name = "IGet";
  switch (m_reqType) {
    case ReqType::Get:
      name = "IGet";
      break;
    case ReqType::Post:
      name = "IPost";
      break;
    case ReqType::Put:
      name = "IPut";
      break;
    case ReqType::Head:
      name = "IHead";
      break;
  }
  _routine = StartCoroutine(Request(name));
}

std::shared_ptr<CurlTransfer> HttpClient::Build(const std::string& routineName) {
  auto t = std::make_shared<CurlTransfer>();
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, m_url.c_str());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, WriteHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  ApplySafeCurlOptions(e, m_url);

  int timeout = _timeout;
  Headers headers;
  switch (m_reqType) {
    case ReqType::Get:
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
      headers = m_headers.value_or(kJsonHeaders);
      break;
    case ReqType::Head:
      curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
      headers = m_headers.value_or(kJsonHeaders);
      break;
    case ReqType::Put:
      t->upload = m_postData.value_or("");
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
      headers = m_headers.value_or(kJsonHeaders);
      break;
    case ReqType::Post:
      timeout = 30;
      if (m_form) {
        t->upload = FormEncode(e, *m_form);
        headers =
            m_headers.value_or(Headers{{"Content-Type", "application/x-www-form-urlencoded"}});
      } else {
        t->upload = m_postData.value_or("");
        headers = m_headers.value_or(Headers{{"Content-Type", "application/json"}});
      }
      break;
  }
  if (m_reqType == ReqType::Post || m_reqType == ReqType::Put) {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->upload.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->upload.size()));
  }
  for (auto& [k, v] : headers) {
    // "Name;" is libcurl's way to send a header with an empty value.
    std::string line = v.empty() ? k + ";" : k + ": " + v;
    t->headers = curl_slist_append(t->headers, line.c_str());
  }
  if (m_reqType == ReqType::Post || m_reqType == ReqType::Put) {
    // Only the caller's headers (or our defaults) go out: no type of
    // libcurl's own, and no wait for "100 Continue".
    if (!HasHeader(headers, "Content-Type"))
      t->headers = curl_slist_append(t->headers, "Content-Type:");
    t->headers = curl_slist_append(t->headers, "Expect:");
  }
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout) * 1000L);
  (void)routineName;
  return t;
}

engine::Routine HttpClient::Request(std::string routineName) {
  auto transfer = Build(routineName);
  transfer_ = transfer;
  CurlMultiPump::Get().Add(transfer);
  ++g_sent;
  while (!transfer->done) co_await engine::NextFrame();
  transfer_.reset();

  auto request = std::make_shared<WebRequest>();
  request->method = routineName;
  request->url = m_url;
  request->responseCode = transfer->responseCode;
  request->responseHeaders = transfer->responseHeaders;

  const bool networkError = transfer->result != CURLE_OK;
  const bool httpError = !networkError && transfer->responseCode >= 400;
  if (networkError || httpError) {
    std::string error = networkError ? transfer->ErrorText()
                                     : (transfer->statusLine.empty()
                                            ? fmt::format("HTTP/1.1 {}", transfer->responseCode)
                                            : transfer->statusLine);
    request->error = error;
    ++reRequest;
    if (reRequest == 1) {
      inRoutine_ = true;
      Run();
      inRoutine_ = false;
      co_return;
    }
    engine::Debug::LogWarning(fmt::format("{} url:{} code:{} error:{}", routineName,
                                          RedactUrl(m_url), transfer->responseCode, error));
    engine::Destroy(gameObject());
    if (m_callBack) {
      HttpRet ret(m_url, static_cast<int>(networkError ? 0 : transfer->responseCode), error,
                  request);
      auto cb = m_callBack;
      try {
        cb(ret);
      } catch (const std::exception& ex) {
        engine::Debug::LogException(ex);
      }
    }
    co_return;
  }

  engine::Destroy(gameObject());
  auto handler = std::make_shared<DownloadHandler>(std::move(transfer->body));
  if (m_callBack) {
    HttpRet ret(m_url, static_cast<int>(transfer->responseCode), handler, request);
    auto cb = m_callBack;
    try {
      cb(ret);
    } catch (const std::exception& ex) {
      engine::Debug::LogException(ex);
    }
  }
  handler->Release();
}

}  // namespace Zelkor::Core
