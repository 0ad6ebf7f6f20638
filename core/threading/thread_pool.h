#pragma once
// The process's pool of worker threads for background jobs. It grows when
// every worker is busy (up to a ceiling) and lives until the process ends.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace core {

class ThreadPool {
 public:
  static ThreadPool& Shared();

  explicit ThreadPool(size_t max_threads);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // Runs the job on a worker; a job's exception is logged and dropped.
  void Post(std::function<void()> job);
  size_t ThreadCount() const;

 private:
  void WorkerLoop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  size_t idle_ = 0;
  size_t max_threads_;
  bool stopping_ = false;
};

}  // namespace core
