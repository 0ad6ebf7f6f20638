#pragma once
// Progress and completion of work that takes frames (bundle loads, requests).
#include <functional>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : progress_; }

  void SetProgress(float p) { progress_ = p; }
  // Marks the operation done and runs the completion callbacks once.
  void Complete();
  // Runs at once when already done.
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

 private:
  bool done_ = false;
  float progress_ = 0;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace engine
