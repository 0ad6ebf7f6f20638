#pragma once
// A callable that knows what it is bound to, like a C# delegate: a member
// function bound to its object, a closure bound to itself, or a free function
// bound to nothing. Two delegates are equal when they call the same function
// on the same object; copies of one closure delegate are equal to each other.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace core {

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  // A free function: callable, but bound to no object.
  Delegate(R (*fn)(Args...)) {
    if (!fn) return;
    fn_ = std::make_shared<std::function<R(Args...)>>(fn);
    target_ = reinterpret_cast<const void*>(fn);
    bound_ = false;
  }

  // A member function bound to its object.
  template <class T, class M>
    requires std::is_member_function_pointer_v<M>
  Delegate(T* object, M method) {
    static_assert(sizeof(M) <= sizeof(method_), "member pointer too large");
    if (!object || !method) return;
    fn_ = std::make_shared<std::function<R(Args...)>>(
        [object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); });
    target_ = object;
    std::memcpy(method_.data(), &method, sizeof(M));
    bound_ = true;
  }

  // A closure or other function object, bound to itself.
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> &&
             !std::is_pointer_v<std::decay_t<F>> && !std::is_function_v<std::remove_cvref_t<F>> &&
             std::is_invocable_r_v<R, F&, Args...>)
  Delegate(F&& f) {
    if constexpr (std::is_constructible_v<bool, const std::decay_t<F>&>) {
      if (!static_cast<bool>(f)) return;  // an empty std::function
    }
    fn_ = std::make_shared<std::function<R(Args...)>>(std::forward<F>(f));
    target_ = fn_.get();
    bound_ = true;
  }

  explicit operator bool() const { return fn_ != nullptr; }
  // Whether the delegate has an object behind it.
  bool IsBound() const { return fn_ && bound_; }
  // The object a member delegate is bound to, the closure itself otherwise.
  const void* Target() const { return target_; }

  R operator()(Args... args) const { return (*fn_)(std::forward<Args>(args)...); }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.target_ == b.target_ && a.method_ == b.method_ && (a.fn_ == nullptr) == (b.fn_ == nullptr);
  }

 private:
  std::shared_ptr<std::function<R(Args...)>> fn_;
  const void* target_ = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method_{};
  bool bound_ = false;
};

using Action = Delegate<void()>;

}  // namespace core
