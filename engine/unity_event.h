#pragma once
// A list of callbacks fired together (a button's click, an input field's end
// of edit): calls bound by the layout to methods of its components, then the
// listeners added by code. Every callback is guarded: one that throws is
// logged and the rest still run.
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/guard.h"
#include "engine/object.h"

namespace engine {

// A call stored in a layout: a component, a method name and how to call it.
// `dynamic_text` is the event's own text argument when it has one.
struct PersistentCall {
  Ref<Component> target;
  std::string method;
  std::function<void(Component&, const std::string* dynamic_text)> invoke;
};

template <class... Args>
class UnityEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    int id = next_id_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(int id) {
    for (auto& l : listeners_)
      if (l.id == id) l.fn = nullptr;
  }
  // Drops the listeners added by code; the layout's calls stay, as in the original.
  void RemoveAllListeners() {
    for (auto& l : listeners_) l.fn = nullptr;
  }
  int listenerCount() const {
    int n = 0;
    for (auto& l : listeners_)
      if (l.fn) ++n;
    return n;
  }

  void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  std::string GetPersistentMethodName(int index) const {
    return index >= 0 && index < GetPersistentEventCount() ? persistent_[index].method : "";
  }

  void Invoke(Args... args) {
    // Callbacks may add or remove listeners; the call sees the list as it was.
    auto persistent = persistent_;
    for (auto& call : persistent) {
      Component* target = call.target.get();
      if (!target || !call.invoke) continue;
      const std::string* dynamic = nullptr;
      if constexpr (sizeof...(Args) == 1) {
        using First = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
        if constexpr (std::is_same_v<First, std::string>) dynamic = &std::get<0>(std::tie(args...));
      }
      Guarded("event call", [&] { call.invoke(*target, dynamic); });
    }
    std::vector<Listener> listeners;
    for (auto& l : listeners_)
      if (l.fn) listeners.push_back(l.fn);
    for (auto& fn : listeners) Guarded("event listener", [&] { fn(args...); });
    std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<PersistentCall> persistent_;
  std::vector<Entry> listeners_;
  int next_id_ = 1;
};

}  // namespace engine
