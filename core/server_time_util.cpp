/*
 * Collects one time per source URL and sets the clock through SetGetTime once two sources agree.
 * Once the clock reports a time, AddTime ignores further input.
 */
#include "core/server_time_util.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "core/get_server_time.h"

namespace Z_SDK {

namespace {
std::mutex g_mutex;
std::vector<std::pair<std::string, int64_t>> g_times;
}  // namespace

void ServerTimeUtil::AddTime(const std::string& timeUrl, int64_t l_time) {
  if (GetServerTime::IsGetServerTime()) return;
  std::optional<int64_t> agreed;
  {
    std::lock_guard lock(g_mutex);
    auto known = std::find_if(g_times.begin(), g_times.end(),
                              [&](auto& p) { return p.first == timeUrl; });
    // A repeated URL keeps its first time.
    if (known == g_times.end()) g_times.emplace_back(timeUrl, l_time);
    if (g_times.size() < 2) return;
    for (auto& a : g_times) {
      for (auto& b : g_times) {
        if (a.first == b.first) continue;
        int64_t diff = a.second - b.second;
        if (diff < 0) diff = -diff;
        if (diff < 100) {
          // The earlier recorded of the pair wins: 1000, 5000, 1040 gives 1000.
          agreed = a.second;
          break;
        }
      }
      if (agreed) break;
    }
  }
  // Called after g_mutex is released, so the clock's code never runs under this lock.
  if (agreed) GetServerTime::SetGetTime(*agreed);
}

std::vector<std::pair<std::string, int64_t>> ServerTimeUtil::timeDic() {
  std::lock_guard lock(g_mutex);
  return g_times;
}

void ServerTimeUtil::Clear() {
  std::lock_guard lock(g_mutex);
  g_times.clear();
}

}  // namespace Z_SDK
