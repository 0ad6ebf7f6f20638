/*
 * Runs worker threads and keeps them in one registry until StopAll joins them. Start counts a
 * worker in and the worker counts itself out, so Running can reach zero while finished threads
 * still wait to be joined. A body must watch its stop token to end on request, which Sleep does
 * during pauses.
 */
#include "core/time_workers.h"

#include <algorithm>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/debug.h"

namespace Z_SDK::TimeWorkers {

namespace {
struct Registry {
  std::mutex mutex;
  std::vector<std::jthread> threads;
  int running = 0;
};
Registry& Reg() {
  static Registry* r = [] {
    // Workers end before the statics they read are destroyed at exit.
    std::atexit([] { StopAll(); });
    return new Registry();
  }();
  return *r;
}
}  // namespace

void Start(std::string name, std::function<void(std::stop_token)> body) {
  auto& r = Reg();
  std::lock_guard lock(r.mutex);
  ++r.running;
  r.threads.emplace_back([name = std::move(name), body = std::move(body)](std::stop_token stop) {
    try {
      body(stop);
    } catch (const std::exception& e) {
      engine::Debug::LogError(fmt::format("{}: {}", name, e.what()));
    } catch (...) {
      engine::Debug::LogError(name + ": unknown failure");
    }
    // Reached after a normal return and after an exception alike, so an ended worker does not stay
    // counted.
    std::lock_guard lock(Reg().mutex);
    --Reg().running;
  });
}

void StopAll() {
  std::vector<std::jthread> threads;
  {
    std::lock_guard lock(Reg().mutex);
    // The list is taken out so that the joins run unlocked: an ending worker needs this mutex to
    // lower running, and joining under it would deadlock.
    threads.swap(Reg().threads);
  }
  for (auto& t : threads) t.request_stop();
  for (auto& t : threads)
    if (t.joinable()) t.join();
}

int Running() {
  std::lock_guard lock(Reg().mutex);
  return Reg().running;
}

bool Sleep(const std::stop_token& stop, std::chrono::milliseconds duration) {
  std::mutex m;
  std::condition_variable_any cv;
  std::unique_lock lock(m);
  // Nothing notifies cv and the predicate stays false, so only the timeout or a stop request ends
  // the wait.
  cv.wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

int RandomSpreadMs(int lo, int hi) {
  thread_local std::mt19937 gen{std::random_device{}()};
  // Odd ranges are bent into valid ones: (-5, -10) gives 0 and (300, 200) gives 300.
  lo = std::max(0, lo);
  hi = std::max(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(gen);
}

}  // namespace Z_SDK::TimeWorkers
