#pragma once
// The clock's worker threads, one per source. They sleep and wait on the
// network in slices, so a stop request ends them promptly.
#include <chrono>
#include <functional>
#include <stop_token>
#include <string>

namespace Z_SDK::TimeWorkers {

void Start(std::string name, std::function<void(std::stop_token)> body);
// Asks every worker to stop and waits for them.
void StopAll();
int Running();
// Sleeps; false when a stop was requested first.
bool Sleep(const std::stop_token& stop, std::chrono::milliseconds duration);
// The pause before a request: lo to hi ms (100 to 299 as shipped).
int RandomSpreadMs(int lo, int hi);

}  // namespace Z_SDK::TimeWorkers
