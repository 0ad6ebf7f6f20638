/*
 * Drives the main thread's libcurl transfers from a frame system. Add puts a transfer on the multi
 * handle, Tick advances them all and fills in the result of each finished one, and Remove drops
 * one early. The list shares ownership, so a transfer lives at least as long as libcurl works on
 * it.
 */
#include "core/curl_multi_pump.h"

#include <algorithm>

#include "engine/runtime.h"

namespace Zelkor::Core {

namespace {
struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};
// A function-local static runs the global setup once, before the first handle is made.
void EnsureCurlGlobal() { static CurlGlobal global; }
}  // namespace

CurlTransfer::CurlTransfer() {
  EnsureCurlGlobal();
  easy = curl_easy_init();
}

CurlTransfer::~CurlTransfer() {
  if (easy) curl_easy_cleanup(easy);
  // Freed after the easy handle, which refers to this list.
  if (headers) curl_slist_free_all(headers);
}

std::string CurlTransfer::ErrorText() const {
  if (error[0]) return error;
  return curl_easy_strerror(result);
}

CurlMultiPump& CurlMultiPump::Get() {
  static CurlMultiPump pump;
  pump.EnsureSystem();
  return pump;
}

CurlMultiPump::CurlMultiPump() {
  EnsureCurlGlobal();
  multi_ = curl_multi_init();
}

CurlMultiPump::~CurlMultiPump() {
  // Handles must leave the multi handle before they are destroyed.
  for (auto& t : transfers_) curl_multi_remove_handle(multi_, t->easy);
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

void CurlMultiPump::EnsureSystem() {
  if (!registered_.expired()) return;
  auto token = std::make_shared<int>(0);
  // Only the system's lambda keeps the token once this returns, so it expires with the runtime and
  // the next Get registers again.
  registered_ = token;
  engine::Runtime::Get().AddSystem(engine::FramePhase::EarlyUpdate,
                                   [this, token] { Tick(); });
}

void CurlMultiPump::Add(const std::shared_ptr<CurlTransfer>& transfer) {
  transfers_.push_back(transfer);
  curl_multi_add_handle(multi_, transfer->easy);
}

void CurlMultiPump::Remove(const std::shared_ptr<CurlTransfer>& transfer) {
  auto it = std::find(transfers_.begin(), transfers_.end(), transfer);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(multi_, transfer->easy);
  transfers_.erase(it);
}

void CurlMultiPump::Tick() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
    if (m->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](auto& t) { return t->easy == m->easy_handle; });
    if (it == transfers_.end()) continue;
    auto t = *it;
    // Read before the handle is removed, because the message does not survive that call.
    t->result = m->data.result;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->responseCode);
    t->done = true;
    curl_multi_remove_handle(multi_, t->easy);
    transfers_.erase(it);
  }
}

}  // namespace Zelkor::Core
