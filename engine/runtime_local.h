#pragma once
// State of an engine system that lives exactly as long as the current
// runtime: the runtime's frame hook owns it, so a fresh runtime (a new test)
// starts with a fresh one and nothing dangles after the old one is gone.
//
// T needs a default constructor and `void Tick()`; its hook runs in `phase`.
#include <memory>

#include "engine/runtime.h"

namespace engine {

template <class T>
class RuntimeLocal {
 public:
  // The current runtime's instance, made and hooked into the frame on first use.
  static T& Get(FramePhase phase) {
    if (auto live = Slot().lock()) return *live;
    auto made = std::make_shared<T>();
    Runtime::Get().AddSystem(phase, [made] { made->Tick(); });
    Slot() = made;
    return *made;
  }
  // The instance, or nullptr when none was made for the current runtime.
  static T* Peek() {
    auto live = Slot().lock();
    return live.get();
  }

 private:
  static std::weak_ptr<T>& Slot() {
    static std::weak_ptr<T> slot;
    return slot;
  }
};

}  // namespace engine
