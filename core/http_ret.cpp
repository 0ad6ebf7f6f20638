#include "core/http_ret.h"

#include <strings.h>

namespace Zelkor::Core {

std::string WebRequest::GetResponseHeader(const std::string& name) const {
  for (auto& [k, v] : responseHeaders)
    if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
  return "";
}

HttpRet::HttpRet(std::string _url, std::string responseBody)
    : code(200), _text(std::move(responseBody)), url(std::move(_url)) {}

HttpRet::HttpRet(std::string _url, int _code, std::string _msg,
                 std::shared_ptr<WebRequest> request)
    : code(_code), msg(std::move(_msg)), url(std::move(_url)), webRequest(std::move(request)) {}

HttpRet::HttpRet(std::string _url, int _code, std::shared_ptr<DownloadHandler> _downloadHandler,
                 std::shared_ptr<WebRequest> request)
    : code(_code),
      url(std::move(_url)),
      downloadHandler(std::move(_downloadHandler)),
      webRequest(std::move(request)) {}

const std::string& HttpRet::text() {
  if (_text.empty() && downloadHandler) _text = downloadHandler->text();
  return _text;
}

}  // namespace Zelkor::Core
