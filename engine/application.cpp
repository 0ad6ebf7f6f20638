#include "engine/application.h"

#include <atomic>

namespace engine {

namespace {
struct Records {
  std::mutex mutex;
  std::vector<std::string> urls;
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

ApplicationFacts& Application::Facts() { return facts(); }

void Application::ResetFacts() {
  facts() = ApplicationFacts{};
  ClearRecords();
}

bool Application::isMobilePlatform() {
  auto p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

void Application::OpenURL(const std::string& url) {
  std::lock_guard lock(records().mutex);
  records().urls.push_back(url);
}

std::vector<std::string> Application::OpenedUrls() {
  std::lock_guard lock(records().mutex);
  return records().urls;
}

void Application::Quit() { records().quit = true; }
bool Application::QuitRequested() { return records().quit; }

void Application::ClearRecords() {
  std::lock_guard lock(records().mutex);
  records().urls.clear();
  records().quit = false;
}

}  // namespace engine
