#pragma once
// A token that lives exactly as long as the current runtime: flags that must
// not outlive a run (a singleton's "application is quitting", the dispatcher's
// "initialized") hold it weakly and read as unset once a new runtime starts.
#include <memory>

namespace core {

std::weak_ptr<void> CurrentRuntimeToken();

// A flag that is set for the current runtime only. Main thread.
class RuntimeFlag {
 public:
  bool IsSet() const { return !token_.expired(); }
  void Set() { token_ = CurrentRuntimeToken(); }
  void Clear() { token_.reset(); }

 private:
  std::weak_ptr<void> token_;
};

}  // namespace core
