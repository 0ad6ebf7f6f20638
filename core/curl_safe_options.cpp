/*
 * Sets the shared libcurl options on an easy handle, choosing the permitted redirect schemes from
 * the starting address.
 */
#include "core/curl_safe_options.h"

#include <strings.h>

namespace Zelkor::Core {

namespace {
bool StartsHttps(std::string_view url) {
  constexpr std::string_view kScheme = "https:";
  // The length is tested first because a view need not end in a null character; "HTTPS:" matches
  // too.
  return url.size() >= kScheme.size() &&
         strncasecmp(url.data(), kScheme.data(), kScheme.size()) == 0;
}
}  // namespace

void ApplySafeCurlOptions(CURL* easy, std::string_view url) {
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, StartsHttps(url) ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 makes libcurl match the certificate's name against the host.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
}

}  // namespace Zelkor::Core
