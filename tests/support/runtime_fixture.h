#pragma once
// A fresh headless runtime per test, on a manual clock, with a data folder
// of its own and the log lines collected.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/debug.h"
#include "engine/runtime.h"
#include "support/temp_dir.h"

namespace testing_support {

struct LogLine {
  engine::LogType type;
  std::string text;
};

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::Runtime& rt() { return *runtime_; }
  engine::ManualClock& clock() { return *runtime_->manual_clock(); }
  void Frames(int n, double dt = 1.0 / 60.0) { runtime_->StepFrames(n, dt); }
  // Steps short frames until the condition holds or `seconds` of real time
  // have passed: for results that worker threads hand over.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10);
  // Lines logged so far that contain `needle` (of any type, or of `type`).
  int CountLogs(const std::string& needle) const;
  int CountLogs(engine::LogType type, const std::string& needle = "") const;
  const std::vector<LogLine>& logs() const { return logs_; }
  const std::string& data_dir() const { return data_.path(); }

 private:
  engine::Runtime* runtime_ = nullptr;
  TempDir data_;
  // Worker threads log too.
  mutable std::mutex logs_mutex_;
  std::vector<LogLine> logs_;
  int handler_ = 0;
};

}  // namespace testing_support
