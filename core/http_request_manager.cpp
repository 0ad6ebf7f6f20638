#include "core/http_request_manager.h"

#include <curl/curl.h>
#include <strings.h>

#include <fmt/format.h>

#include "core/curl_multi_pump.h"
#include "core/curl_safe_options.h"
#include "core/date_time.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/runtime.h"

ZK_REGISTER_COMPONENT(HttpRequestManager);

namespace {

engine::Ref<HttpRequestManager>& Slot() {
  static engine::Ref<HttpRequestManager> slot;
  return slot;
}

size_t KeepBody(char* data, size_t size, size_t n, void* user) {
  static_cast<Zelkor::Core::CurlTransfer*>(user)->body.append(data, size * n);
  return size * n;
}

size_t KeepHeader(char* data, size_t size, size_t n, void* user) {
  auto* t = static_cast<Zelkor::Core::CurlTransfer*>(user);
  std::string line(data, size * n);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (line.rfind("HTTP/", 0) == 0) {
    t->statusLine = line;
    t->responseHeaders.clear();
  } else if (auto colon = line.find(':'); colon != std::string::npos) {
    std::string value = line.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.erase(value.begin());
    t->responseHeaders.emplace_back(line.substr(0, colon), value);
  }
  return size * n;
}

std::shared_ptr<Zelkor::Core::CurlTransfer> Prepare(const std::string& url, bool head,
                                                    long timeoutMs) {
  auto t = std::make_shared<Zelkor::Core::CurlTransfer>();
  curl_easy_setopt(t->easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(t->easy, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(t->easy, CURLOPT_WRITEFUNCTION, KeepBody);
  curl_easy_setopt(t->easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(t->easy, CURLOPT_HEADERFUNCTION, KeepHeader);
  curl_easy_setopt(t->easy, CURLOPT_HEADERDATA, t.get());
  Zelkor::Core::ApplySafeCurlOptions(t->easy, url);
  if (head) curl_easy_setopt(t->easy, CURLOPT_NOBODY, 1L);
  if (timeoutMs > 0) curl_easy_setopt(t->easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  return t;
}

}  // namespace

HttpRequestManager* HttpRequestManager::Instance() {
  auto& slot = Slot();
  if (!slot) {
    auto* object = engine::GameObject::Create("HttpRequestManager");
    engine::DontDestroyOnLoad(object);
    slot = object->AddComponent<HttpRequestManager>();
    if (!slot)
      engine::Debug::LogWarning("HttpRequestManager must not be placed in a scene by hand");
  }
  return slot.get();
}

int64_t HttpRequestManager::SecondsFromCstEpoch(int64_t unixSeconds) {
  // The local wall time of the date, less 1970-01-01 08:00 as a wall time.
  return unixSeconds + Z_SDK::LocalOffsetAt(unixSeconds) - 28800;
}

void HttpRequestManager::Request(const std::string& URL,
                                 std::function<void(const std::string&)> FinishCallBack,
                                 bool FailedDefaultInit, std::function<void()> /*FailedRequest*/) {
  StartCoroutine(RequestRoutine(URL, std::move(FinishCallBack), FailedDefaultInit));
}

engine::Routine HttpRequestManager::RequestRoutine(std::string URL,
                                                   std::function<void(const std::string&)> finish,
                                                   bool failedDefaultInit) {
  auto t = Prepare(URL, false, 0);
  auto& pump = Zelkor::Core::CurlMultiPump::Get();
  pump.Add(t);
  double timer = 0;
  std::string error;
  while (!t->done) {
    timer += engine::Time::deltaTime();
    if (timer > 10) {
      error = "OverTime!";
      break;
    }
    co_await engine::NextFrame();
  }
  if (!t->done) {
    Zelkor::Core::CurlMultiPump::Get().Remove(t);  // nobody waits for it any more
  } else if (t->result != CURLE_OK) {
    error = t->ErrorText();
  } else if (t->responseCode >= 400) {
    // An HTTP error is an error of the request too, named by its status line.
    error = t->statusLine.empty() ? fmt::format("HTTP/1.1 {}", t->responseCode) : t->statusLine;
  }
  if (error.empty()) {
    if (finish) finish(t->body);
    co_return;
  }
  engine::Debug::Log("Request Server Failled : " + error + " url:" + URL);
  if (failedDefaultInit && finish) finish(error);
}

void HttpRequestManager::GetServerTime(const std::string& url,
                                       std::function<void(int64_t)> FinishCallBack) {
  StartCoroutine(ServerTimeRoutine(url, std::move(FinishCallBack)));
}

engine::Routine HttpRequestManager::ServerTimeRoutine(std::string url,
                                                      std::function<void(int64_t)> finish) {
  auto t = Prepare(url, true, 10000);
  Zelkor::Core::CurlMultiPump::Get().Add(t);
  while (!t->done) co_await engine::NextFrame();
  int64_t value = 0;
  if (t->result == CURLE_OK) {
    for (auto& [k, v] : t->responseHeaders) {
      if (strcasecmp(k.c_str(), "Date") != 0) continue;
      time_t parsed = curl_getdate(v.c_str(), nullptr);
      if (parsed != -1) {
        value = SecondsFromCstEpoch(static_cast<int64_t>(parsed));
        engine::Debug::LogWarning(fmt::format("----RequestServerTime-----:{}", value));
      }
      break;
    }
  }
  if (finish) finish(value);
}
