#include "core/http_time_client.h"

#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "core/curl_safe_options.h"
#include "core/get_server_time.h"
// Before any std::optional<json>: its mapping must be the one every file sees.
#include "core/json/json_record.h"
#include "core/logging/log.h"
#include "core/sdk_tools_time.h"
#include "core/server_time_util.h"
#include "core/time_workers.h"
#include "engine/debug.h"

namespace Z_SDK {

std::vector<HttpTimeSource> HttpTimeClient::sortUrls;
int HttpTimeClient::index = 0;

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text of a JSON member as the answer gives it: strings as they are,
// other values written out.
std::optional<std::string> MemberText(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

std::optional<nlohmann::json> ReadJson(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

size_t WriteBody(char* data, size_t size, size_t n, void* user) {
  static_cast<std::string*>(user)->append(data, size * n);
  return size * n;
}

}  // namespace

TimeParse ParseTimePrefix(const std::string& value) {
  if (value.size() < 10) return TimeParse::Fail();
  std::string head = value.substr(0, 10);
  size_t b = 0, e = head.size();
  while (b < e && IsBlank(head[b])) ++b;
  while (e > b && IsBlank(head[e - 1])) --e;
  if (b == e) return TimeParse::NoTime();
  size_t i = b;
  bool negative = false;
  if (head[i] == '-' || head[i] == '+') {
    negative = head[i] == '-';
    ++i;
  }
  if (i == e) return TimeParse::NoTime();
  int64_t v = 0;
  for (; i < e; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(head[i]))) return TimeParse::NoTime();
    v = v * 10 + (head[i] - '0');
  }
  if (negative) v = -v;
  // A time of 0 or less is no time.
  if (v <= 0) return TimeParse::NoTime();
  return TimeParse::Time(v);
}

TimeParse HttpTimeClient::QQVideo_Parse(const std::string& strTxt) {
  pugi::xml_document doc;
  if (strTxt.empty() || !doc.load_string(strTxt.c_str())) return TimeParse::Fail();
  pugi::xml_node root = doc.child("root");
  if (!root) return TimeParse::Fail();
  pugi::xml_node t = root.child("t");
  if (!t) return TimeParse::NoTime();
  std::string value = t.child_value();
  if (value.empty()) return TimeParse::NoTime();
  return ParseTimePrefix(value);
}

TimeParse HttpTimeClient::Suning_Parse(const std::string& strTxt) {
  auto j = ReadJson(strTxt);
  if (!j || !j->is_object()) return TimeParse::NoTime();
  auto value = MemberText(*j, "currentTime");
  if (!value) return TimeParse::NoTime();
  return ParseTimePrefix(*value);
}

TimeParse HttpTimeClient::Taobao_Parse(const std::string& strTxt) {
  auto j = ReadJson(strTxt);
  if (!j || !j->is_object()) return TimeParse::NoTime();
  auto data = j->find("data");
  if (data == j->end() || !data->is_object()) return TimeParse::NoTime();
  auto value = MemberText(*data, "t");
  if (!value) return TimeParse::NoTime();
  return ParseTimePrefix(*value);
}

TimeParse HttpTimeClient::Zelkor_Parse(const std::string& strTxt) {
  auto j = ReadJson(strTxt);
  if (!j) return TimeParse::NoTime();
  if (!j->is_object()) return TimeParse::Fail();
  auto value = MemberText(*j, "time");
  if (!value) return TimeParse::NoTime();
  return ParseTimePrefix(*value);
}

TimeParse HttpTimeClient::Google_Parse(const std::string& strTxt) {
  if (strTxt.empty()) return TimeParse::NoTime();
  return ParseTimePrefix(strTxt);
}

TimeParse HttpTimeClient::Akamai_Parse(const std::string& strTxt) {
  return Google_Parse(strTxt);
}

TimeParser HttpTimeClient::ParserFor(const std::string& url) {
  for (auto& [host, parser] : TimeSources().parserHosts)
    if (!host.empty() && url.find(host) != std::string::npos) return parser;
  for (auto* list : {&TimeSources().httpCn, &TimeSources().httpEn})
    for (auto& s : *list)
      if (s.url == url) return s.parser;
  return TimeParser::None;
}

TimeParse HttpTimeClient::Parse(TimeParser parser, const std::string& strTxt) {
  switch (parser) {
    case TimeParser::QQVideo:
      return QQVideo_Parse(strTxt);
    case TimeParser::Suning:
      return Suning_Parse(strTxt);
    case TimeParser::Taobao:
      return Taobao_Parse(strTxt);
    case TimeParser::Zelkor:
      return Zelkor_Parse(strTxt);
    case TimeParser::Google:
      return Google_Parse(strTxt);
    case TimeParser::Akamai:
      return Akamai_Parse(strTxt);
    case TimeParser::None:
      break;
  }
  return TimeParse::NoTime();
}

int64_t HttpTimeClient::ParseText(const std::string& url, const std::string& strTxt) {
  TimeParse p = Parse(ParserFor(url), strTxt);
  return p.kind == TimeParse::Kind::Time ? p.time : 0;
}

void HttpTimeClient::GetHttpTimeAsync() {
  sortUrls = Tools::IsChinese() ? TimeSources().httpCn : TimeSources().httpEn;
  index = 0;
  RequestHttpTime();
}

void HttpTimeClient::RequestHttpTime() {
  for (auto& source : sortUrls) HttpServerTime::RequestTimeAsync(source, [] {});
}

void HttpTimeClient::HttpServerTime::RequestTimeAsync(const HttpTimeSource& source,
                                                      std::function<void()> /*action*/) {
  auto self = std::make_shared<HttpServerTime>();
  self->_url = source.url;
  self->_parser = source.parser == TimeParser::None ? ParserFor(source.url) : source.parser;
  self->timeoutMs = TimeSources().httpTimeoutMs;
  self->spreadMinMs = TimeSources().spreadMinMs;
  self->spreadMaxMs = TimeSources().spreadMaxMs;
  TimeWorkers::Start(fmt::format("HttpTime_{}", std::hash<void*>{}(self.get())),
                     [self](std::stop_token stop) { self->GetDataAsync(stop); });
}

void HttpTimeClient::HttpServerTime::GetDataAsync(std::stop_token stop) {
  for (;;) {
    int spread = TimeWorkers::RandomSpreadMs(spreadMinMs, spreadMaxMs);
    if (!TimeWorkers::Sleep(stop, std::chrono::milliseconds(spread))) return;
    std::string body, error;
    bool failed = false;
    if (!BlockingGet(_url, timeoutMs, stop, body, error)) {
      failed = true;
    } else {
      TimeParse p = Parse(_parser, body);
      if (p.kind == TimeParse::Kind::Time) {
        Log::i(fmt::format(
            "===HttpTime:[<color=#C71585>{0}</color>], NTPTime:[<color=#C71585>{1}</color>]", _url,
            p.time));
        ServerTimeUtil::AddTime(_url, p.time);
        return;
      }
      if (p.kind == TimeParse::Kind::NoTime) return;
      failed = true;
      error = "the answer holds no readable time";
    }
    if (failed) {
      if (stop.stop_requested() || GetServerTime::IsGetServerTime()) return;
      ++requestCount;
      if (!TimeWorkers::Sleep(stop, std::chrono::milliseconds(requestCount * 1000))) return;
      Log::i(fmt::format("HTTPTimeClient {} GetDataAsync {}", _url, error));
    }
  }
}

bool BlockingGet(const std::string& url, int timeoutMs, const std::stop_token& stop,
                 std::string& body, std::string& error) {
  static const bool global = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)global;
  CURL* e = curl_easy_init();
  CURLM* multi = curl_multi_init();
  struct Cleanup {
    CURL* e;
    CURLM* multi;
    ~Cleanup() {
      if (multi && e) curl_multi_remove_handle(multi, e);
      if (e) curl_easy_cleanup(e);
      if (multi) curl_multi_cleanup(multi);
    }
  } cleanup{e, multi};
  if (!e || !multi) {
    error = "no HTTP client";
    return false;
  }
  char errbuf[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  Zelkor::Core::ApplySafeCurlOptions(e, url);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errbuf);
  curl_multi_add_handle(multi, e);
  // The worker's own multi handle, polled in short slices so that a stop
  // request ends a stalled transfer at once.
  for (;;) {
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
      error = "HTTP client failure";
      return false;
    }
    if (running == 0) break;
    if (stop.stop_requested()) {
      error = "stopped";
      return false;
    }
    curl_multi_poll(multi, nullptr, 0, 50, nullptr);
  }
  CURLcode rc = CURLE_OK;
  int left = 0;
  while (CURLMsg* m = curl_multi_info_read(multi, &left))
    if (m->msg == CURLMSG_DONE) rc = m->data.result;
  if (rc != CURLE_OK) {
    error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
    return false;
  }
  return true;
}

}  // namespace Z_SDK
