/*
 * Post queues jobs and adds workers on demand, and WorkerLoop takes the jobs in order, with the
 * queue and counts under one mutex.
 */
#include "core/threading/thread_pool.h"

#include "engine/guard.h"

namespace core {

ThreadPool& ThreadPool::Shared() {
  // Never destroyed: jobs may still run while the process exits.
  static ThreadPool* pool = new ThreadPool(64);
  return *pool;
}

ThreadPool::ThreadPool(size_t max_threads) : max_threads_(max_threads ? max_threads : 1) {}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void ThreadPool::Post(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  // A notified worker counts as idle until it wakes, so idle_ is weighed against the whole queue:
  // with one idle and two jobs waiting, another thread starts.
  if (idle_ < jobs_.size() && threads_.size() < max_threads_)
    threads_.emplace_back([this] { WorkerLoop(); });
  wake_.notify_one();
}

size_t ThreadPool::ThreadCount() const {
  std::lock_guard lock(mutex_);
  return threads_.size();
}

void ThreadPool::WorkerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    --idle_;
    // Waiting jobs are taken even after stopping_ is set, so the destructor's joins last until the
    // queue is drained.
    if (jobs_.empty()) return;  // stopping
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    engine::Guarded("background job", job);
    // Destroys the job's captures while unlocked; a captured object whose destructor calls Post
    // would otherwise deadlock.
    job = nullptr;
    lock.lock();
  }
}

}  // namespace core
