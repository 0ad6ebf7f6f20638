/*
 * Gives each test a new runtime on a manual clock and collects its log lines for CountLogs. SetUp
 * resets the engine's shared state before it creates the runtime and adds the log handler;
 * TearDown undoes this so that nothing reaches the next test.
 */
#include "support/runtime_fixture.h"

#include <chrono>
#include <thread>

#include "engine/application.h"
#include "engine/input.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"

namespace testing_support {

bool RuntimeTest::RunUntil(const std::function<bool()>& done, double seconds) {
  // The limit is real time, while each pass advances the game by only 1 ms; the sleep gives worker
  // threads a chance to run.
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Frames(1, 0.001);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  return true;
}

void RuntimeTest::SetUp() {
  engine::Application::ResetFacts();
  engine::Application::Facts().persistentDataPath = data_.path();
  engine::Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/content/resources");
  engine::PlayerPrefs::Reload();
  engine::Input::Reset();
  runtime_ = &engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  engine::Debug::SetEchoLevel(engine::LogType::Warning);
  handler_ = engine::Debug::AddHandler([this](engine::LogType type, const std::string& text) {
    std::lock_guard lock(logs_mutex_);
    logs_.push_back({type, text});
  });
}

void RuntimeTest::TearDown() {
  // The handler captures this fixture, so it has to go before the fixture does, and before the
  // reset can log anything.
  engine::Debug::RemoveHandler(handler_);
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  engine::PlayerPrefs::Reload();
}

int RuntimeTest::CountLogs(const std::string& needle) const {
  std::lock_guard lock(logs_mutex_);
  int n = 0;
  for (auto& l : logs_)
    if (l.text.find(needle) != std::string::npos) ++n;
  return n;
}

int RuntimeTest::CountLogs(engine::LogType type, const std::string& needle) const {
  std::lock_guard lock(logs_mutex_);
  int n = 0;
  for (auto& l : logs_)
    if (l.type == type && l.text.find(needle) != std::string::npos) ++n;
  return n;
}

}  // namespace testing_support
