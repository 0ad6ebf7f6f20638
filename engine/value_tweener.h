#pragma once
// A tween of any value with + - and * float (float, vectors, colours)
// through a getter and setter pair.
#include <functional>
#include <memory>

#include "engine/tween.h"
#include "engine/vector_math.h"

namespace engine {

template <class V>
V TweenLerp(const V& from, const V& to, double t) {
  return from + (to - from) * static_cast<float>(t);
}
template <class V>
V TweenAdd(const V& a, const V& b) {
  return a + b;
}
// Colours blend per channel, without clamping (the back eases overshoot).
inline Color TweenLerp(const Color& from, const Color& to, double t) {
  return Color::Lerp(from, to, static_cast<float>(t));
}
inline Color TweenAdd(const Color& a, const Color& b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

template <class V>
class ValueTweener final : public Tweener {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;

  ValueTweener(Getter get, Setter set, V end, double duration)
      : get_(std::move(get)), set_(std::move(set)), end_(end), change_(end) {
    duration_ = duration < 0 ? 0 : duration;
  }

  const V& startValue() const { return start_; }
  const V& endValue() const { return end_; }

 protected:
  void Startup() override {
    if (!get_ || TargetGone()) return;
    start_ = get_();
    if (relative_) end_ = TweenAdd(start_, change_);
  }
  void Render(double t) override {
    if (!set_) return;
    if (t == 1)
      set_(end_);  // the end is exact, not a sum of steps
    else if (t == 0)
      set_(start_);
    else
      set_(TweenLerp(start_, end_, t));
  }

 private:
  Getter get_;
  Setter set_;
  V start_{};
  V end_;
  V change_;
};

}  // namespace engine
