#pragma once
// The transfer options every request of the game shares: http and https only
// (also after a redirect), at most 10 redirects, peers' certificates checked,
// no signals from worker threads.
#include <curl/curl.h>

namespace Zelkor::Core {

void ApplySafeCurlOptions(CURL* easy);

}  // namespace Zelkor::Core
