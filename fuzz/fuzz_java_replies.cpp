// Replies of the Java layer reach the receivers "NativeCallBack" and "Z_SDK"
// as free text (user ids, referrer texts, JSON device records, button ids).
// Input: lines of "Object.Method text"; every line is delivered, some at
// once and some posted for the next frame, and nothing may crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/debug.h"
#include "engine/runtime.h"
#include "platform/java_layer.h"
#include "sdk/native_call_back.h"
#include "sdk/talking_data_ga.h"
#include "sdk/zsdk.h"

namespace {

void Deliver(std::string_view line, bool posted) {
  const size_t dot = line.find('.');
  if (dot == std::string_view::npos) return;
  const size_t space = line.find(' ', dot);
  const std::string object(line.substr(0, dot));
  const std::string method(line.substr(
      dot + 1, space == std::string_view::npos ? std::string_view::npos : space - dot - 1));
  const std::string text(space == std::string_view::npos ? std::string_view{}
                                                         : line.substr(space + 1));
  if (posted)
    platform::JavaLayer::Get().PostMessage(object, method, text);
  else
    platform::JavaLayer::SendMessage(object, method, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    engine::Debug::SetEcho(false);
    auto dir = std::filesystem::temp_directory_path() / "fuzz_java_replies";
    std::filesystem::create_directories(dir);
    engine::Application::Facts().persistentDataPath = dir.string();
    engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
    NativeCallBack::Create();
    ZSDK::Instance();
    NativeCallBack::InstallReferrerParser() = [](const std::string&) {};
    return true;
  }();
  (void)once;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  bool posted = false;
  while (!input.empty()) {
    const size_t end = input.find('\n');
    Deliver(input.substr(0, end), posted);
    posted = !posted;
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  engine::Runtime::Get().Step(1.0 / 60.0);
  // The analytics queue is bounded; keep runs independent all the same.
  TalkingDataGA::Reset();
  return 0;
}
