/*
 * Routes calls into Java through Record, which logs the call and then throws, runs a handler or
 * returns a fixed answer, as scripted for the method name. Replies travel the other way:
 * PostMessage queues them and a per-frame hook hands them to the engine on the main thread.
 * Scripts, calls, proxies and the queue share one mutex, which is released before a handler, proxy
 * or receiver runs.
 */
#include "platform/java_layer.h"

#include <thread>

#include "engine/runtime.h"

namespace platform {

namespace {
// The thread that starts the program is the engine's main thread.
const std::thread::id kMainThread = std::this_thread::get_id();
bool OnMainThread() {
  return std::this_thread::get_id() == kMainThread;
}
}  // namespace

JavaLayer& JavaLayer::Get() {
  static JavaLayer layer;
  return layer;
}

JavaValue JavaLayer::Call(const std::string& className, const std::string& method,
                          std::vector<std::string> args) {
  return Record({className, method, std::move(args), {}});
}

JavaValue JavaLayer::CallWithMap(const std::string& className, const std::string& method,
                                 std::vector<std::string> args, JavaHashMap map) {
  return Record({className, method, std::move(args), std::move(map)});
}

JavaValue JavaLayer::CallWithProxy(const std::string& className, const std::string& method,
                                   const std::string& interfaceName, Proxy proxy) {
  // Recorded before the proxy is stored: if the script throws, nothing is registered, and a
  // handler that invokes the interface during this call finds the earlier proxy or none.
  JavaValue result = Record({className, method, {interfaceName}, {}});
  std::lock_guard lock(mutex_);
  proxies_[interfaceName] = std::move(proxy);
  return result;
}

bool JavaLayer::InvokeProxy(const std::string& interfaceName, const std::string& method,
                            const std::string& text) {
  Proxy proxy;
  {
    std::lock_guard lock(mutex_);
    auto it = proxies_.find(interfaceName);
    if (it == proxies_.end()) return false;
    // Copied so that it runs unlocked and stays alive even if it registers a replacement or calls
    // Reset.
    proxy = it->second;
  }
  proxy(method, text);
  return true;
}

JavaValue JavaLayer::Record(JavaCall call) {
  EnsureDelivery();
  Script script;
  {
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
    // Looked up by method name alone, so two classes with a method of the same name share one
    // script. The call is already recorded, so calls that throw are counted too.
    auto it = scripts_.find(call.method);
    if (it == scripts_.end()) return {};
    script = it->second;
  }
  // Outside the lock: a handler may call back into the layer.
  if (script.throws) throw JavaException(*script.throws);
  if (script.handler) return script.handler(call.args);
  // An empty handler given to SetHandler also ends here and yields the empty value.
  return script.answer.value_or(JavaValue{});
}

void JavaLayer::SetAnswer(const std::string& method, JavaValue value) {
  std::lock_guard lock(mutex_);
  // Replaces the whole script, so a method has one behaviour at a time: SetAnswer after SetThrows
  // stops the throwing.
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
  {
    std::lock_guard lock(mutex_);
    calls_.clear();
    scripts_.clear();
    proxies_.clear();
    posted_.clear();
  }
  EnsureDelivery();
}

bool JavaLayer::SendMessage(const std::string& objectName, const std::string& method,
                            const std::string& text) {
  return engine::Runtime::Get().SendMessage(objectName, method, text);
}

void JavaLayer::PostMessage(const std::string& objectName, const std::string& method,
                            const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    posted_.push_back({objectName, method, text});
  }
  EnsureDelivery();
}

size_t JavaLayer::PendingMessages() const {
  std::lock_guard lock(mutex_);
  return posted_.size();
}

void JavaLayer::EnsureDelivery() {
  // The thread check comes first, so `delivery_` is only touched on the main thread and needs no
  // lock. From another thread this does nothing, and a posted reply waits in the queue until a
  // main-thread use adds the hook.
  if (!OnMainThread() || !delivery_.expired()) return;
  // The token dies with the runtime that runs the hook, so a new runtime
  // gets a hook of its own.
  auto token = std::make_shared<int>(0);
  delivery_ = token;
  engine::Runtime::Get().AddSystem(engine::FramePhase::EarlyUpdate,
                                   [this, token] { DeliverPosted(); });
}

void JavaLayer::DeliverPosted() {
  std::vector<Posted> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(posted_);
  }
  // Replies posted while this batch runs wait for the next frame.
  // The engine logs a receiver's exception and goes on with the next.
  for (auto& m : batch) SendMessage(m.objectName, m.method, m.text);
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
  // An int widens to a long, but text is not parsed: int 7 gives 7, while the string "7" gives the
  // fallback.
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  return fallback;
}

}  // namespace platform
