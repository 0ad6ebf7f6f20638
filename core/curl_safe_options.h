#pragma once
// The transfer options every request of the game shares: http and https only,
// an https request redirected only to https (a 307 or 308 would send its body
// again, in the clear), at most 10 redirects, peers' certificates checked, no
// signals from worker threads.
#include <curl/curl.h>

#include <string_view>

namespace Zelkor::Core {

// `url` is the address the transfer starts from.
void ApplySafeCurlOptions(CURL* easy, std::string_view url);

}  // namespace Zelkor::Core
