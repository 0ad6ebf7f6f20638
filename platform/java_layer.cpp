#include "platform/java_layer.h"

#include "engine/runtime.h"

namespace platform {

JavaLayer& JavaLayer::Get() {
  static JavaLayer layer;
  return layer;
}

JavaValue JavaLayer::Call(const std::string& className, const std::string& method,
                          std::vector<std::string> args) {
  Script script;
  {
    std::lock_guard lock(mutex_);
    calls_.push_back({className, method, args});
    auto it = scripts_.find(method);
    if (it == scripts_.end()) return {};
    script = it->second;
  }
  // Outside the lock: a handler may call back into the layer.
  if (script.throws) throw JavaException(*script.throws);
  if (script.handler) return script.handler(args);
  return script.answer.value_or(JavaValue{});
}

void JavaLayer::SetAnswer(const std::string& method, JavaValue value) {
  std::lock_guard lock(mutex_);
  scripts_[method] = Script{std::move(value), nullptr, std::nullopt};
}

void JavaLayer::SetHandler(const std::string& method, Handler handler) {
  std::lock_guard lock(mutex_);
  scripts_[method] = Script{std::nullopt, std::move(handler), std::nullopt};
}

void JavaLayer::SetThrows(const std::string& method, std::string message) {
  std::lock_guard lock(mutex_);
  scripts_[method] = Script{std::nullopt, nullptr, std::move(message)};
}

void JavaLayer::ClearScript(const std::string& method) {
  std::lock_guard lock(mutex_);
  scripts_.erase(method);
}

std::vector<JavaCall> JavaLayer::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

int JavaLayer::CountCalls(const std::string& method) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& c : calls_)
    if (c.method == method) ++n;
  return n;
}

void JavaLayer::ClearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

void JavaLayer::Reset() {
  std::lock_guard lock(mutex_);
  calls_.clear();
  scripts_.clear();
}

bool JavaLayer::SendMessage(const std::string& objectName, const std::string& method,
                            const std::string& text) {
  return engine::Runtime::Get().SendMessage(objectName, method, text);
}

std::string JavaLayer::AsString(const JavaValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return "";
}

bool JavaLayer::AsBool(const JavaValue& v, bool fallback) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  return fallback;
}

int64_t JavaLayer::AsLong(const JavaValue& v, int64_t fallback) {
  if (auto* l = std::get_if<int64_t>(&v)) return *l;
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  return fallback;
}

}  // namespace platform
