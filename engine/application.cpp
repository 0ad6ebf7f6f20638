/*
 * Keeps process-wide application state: replaceable platform facts, the URLs opened, an optional
 * URL handler and a quit request. Quit only sets a flag, which other code must poll through
 * QuitRequested.
 */
#include "engine/application.h"

#include <atomic>

namespace engine {

namespace {
// The mutex guards urls and handler; quit is atomic and is read without it.
struct Records {
  std::mutex mutex;
  std::vector<std::string> urls;
  Application::UrlHandler handler;
  std::atomic<bool> quit{false};
};
Records& records() {
  static Records r;
  return r;
}
ApplicationFacts& facts() {
  static ApplicationFacts f;
  return f;
}
}  // namespace

ApplicationFacts& Application::Facts() {
  return facts();
}

// Must not hold the mutex itself: both calls below lock it, and std::mutex is not recursive.
void Application::ResetFacts() {
  facts() = ApplicationFacts{};
  ClearRecords();
  SetUrlHandler(nullptr);
}

bool Application::isMobilePlatform() {
  auto p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

void Application::OpenURL(const std::string& url) {
  // A copy, so SetUrlHandler can replace the stored handler while this one runs.
  UrlHandler handler;
  {
    std::lock_guard lock(records().mutex);
    records().urls.push_back(url);
    handler = records().handler;
  }
  // Outside the lock: a handler may read the record.
  if (handler) handler(url);
}

void Application::SetUrlHandler(UrlHandler handler) {
  std::lock_guard lock(records().mutex);
  records().handler = std::move(handler);
}

std::vector<std::string> Application::OpenedUrls() {
  std::lock_guard lock(records().mutex);
  return records().urls;
}

void Application::Quit() {
  records().quit = true;
}
bool Application::QuitRequested() {
  return records().quit;
}

void Application::ClearRecords() {
  std::lock_guard lock(records().mutex);
  records().urls.clear();
  records().quit = false;
}

}  // namespace engine
