#pragma once
// HTTP requests to the maker's web services. Each request is a short-lived
// component on an object of its own named "HttpClient"; it runs as a routine
// on the main thread, is sent once more after a first HTTP or network error,
// and ends with exactly one call of the callback.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/http_ret.h"
#include "engine/component.h"

namespace Zelkor::Core {

struct CurlTransfer;

class HttpClient : public engine::Behaviour {
  ZK_COMPONENT(HttpClient, engine::Behaviour)
 public:
  enum class ReqType { Get = 0, Post = 1, Put = 2, Head = 3 };
  // Header pairs, sent in this order.
  using Headers = std::vector<std::pair<std::string, std::string>>;
  // A form of named fields, sent url-encoded in this order.
  using Form = std::vector<std::pair<std::string, std::string>>;
  using CallBack = std::function<void(HttpRet&)>;

  static void Get(const std::string& url, int timeout, CallBack callBack,
                  std::optional<Headers> headers = std::nullopt);
  static void Get(const std::string& url, CallBack callBack,
                  std::optional<Headers> headers = std::nullopt);
  static void Post(const std::string& url, std::string postData, CallBack callBack,
                   std::optional<Headers> headers = std::nullopt);
  static void Post(const std::string& url, Form form, CallBack callBack,
                   std::optional<Headers> headers = std::nullopt);
  static void Put(const std::string& url, std::string bodyData, CallBack callBack,
                  std::optional<Headers> headers = std::nullopt);
  static void Head(const std::string& url, CallBack callBack,
                   std::optional<Headers> headers = std::nullopt);

  void Start() override;
  void OnDestroy() override;
  // (Re)starts the request routine from the fields.
  void Run();

  std::string m_url;
  std::optional<Headers> m_headers;
  CallBack m_callBack;
  ReqType m_reqType = ReqType::Get;
  std::optional<std::string> m_postData;
  std::optional<Form> m_form;
  int _timeout = 15;
  int reRequest = 0;

  // How many requests were handed to the network in this process (tests).
  static int SentCount();

 private:
  static HttpClient* Make(const std::string& url, ReqType type, CallBack callBack,
                          std::optional<Headers> headers);
  engine::Routine Request(std::string routineName);
  std::shared_ptr<CurlTransfer> Build(const std::string& routineName);
  void Abort();

  engine::RoutineHandle _routine;
  std::shared_ptr<CurlTransfer> transfer_;
  bool inRoutine_ = false;
};

// The URL without user name, password or query values, for log lines.
std::string RedactUrl(const std::string& url);

}  // namespace Zelkor::Core
