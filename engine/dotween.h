/*
 * Wraps tween construction and the shared TweenManager behind static calls. To, Shake and ToText
 * each build a concrete tweener and pass it through Register, which sets the optional target and
 * hands the tween to the manager. The control calls keep no state here: they forward to the same
 * manager and return its result. Sequences take another path and come straight from their own
 * Create.
 */
#pragma once
// The tween library's entry points: make tweens and sequences, and control
// every tween of a target at once.
//
//   auto t = engine::DOTween::To<float>([&] { return alpha; }, [&](float a) { alpha = a; },
//                                       1.0f, 0.5)
//                ->SetEase(engine::Ease::OutBack)
//                ->SetTarget(image)
//                ->OnComplete([] { ... });
#include <memory>
#include <string>

#include "engine/sequence.h"
#include "engine/shake_tweener.h"
#include "engine/text_tweener.h"
#include "engine/tween_manager.h"
#include "engine/value_tweener.h"

namespace engine {

class DOTween {
 public:
  // The getter and setter parameters cannot be used to deduce V, so it comes from the explicit
  // argument or from `end`. Passing a plain 1 without To<float> makes an int tween.
  template <class V>
  static std::shared_ptr<Tweener> To(typename ValueTweener<V>::Getter get,
                                     typename ValueTweener<V>::Setter set, V end, double duration,
                                     const Object* target = nullptr) {
    auto t = std::make_shared<ValueTweener<V>>(std::move(get), std::move(set), end, duration);
    return Register(t, target);
  }

  static std::shared_ptr<Tweener> Shake(ShakeTweener::Getter get, ShakeTweener::Setter set,
                                        double duration, const ShakeSettings& settings,
                                        const Object* target = nullptr) {
    auto t = std::make_shared<ShakeTweener>(std::move(get), std::move(set), duration, settings);
    return Register(t, target);
  }

  static std::shared_ptr<Tweener> ToText(TextTweener::Getter get, TextTweener::Setter set,
                                         std::string end, double duration, bool rich_text = true,
                                         ScrambleMode scramble = ScrambleMode::None,
                                         const Object* target = nullptr) {
    // The target is the last parameter, after two defaulted ones, so a caller who passes it must
    // spell out rich_text and scramble too. A pointer given in fifth place would convert to bool
    // and be taken as rich_text.
    auto t = std::make_shared<TextTweener>(std::move(get), std::move(set), std::move(end), duration,
                                           rich_text, scramble);
    return Register(t, target);
  }

  // An empty sequence, playing once something is put in it.
  static std::shared_ptr<engine::Sequence> Sequence() { return engine::Sequence::Create(); }

  // Every tween of the target (by the object, or by any key set as target).
  static int Kill(const Object* target, bool complete = false) {
    // A pointer to Object or to a class derived from it picks this overload, because conversion to
    // a base class ranks above conversion to void*. The derived class must be fully defined at the
    // call; if it is only forward declared, the pointer goes to the key overload.
    return TweenManager::Get().Kill(target, complete);
  }
  static int Kill(const void* key, bool complete = false) {
    return TweenManager::Get().Kill(key, complete);
  }
  static int Complete(const Object* target) { return TweenManager::Get().Complete(target); }
  static int Complete(const void* key) { return TweenManager::Get().Complete(key); }
  static int Pause(const Object* target) { return TweenManager::Get().Pause(target); }
  static int Play(const Object* target) { return TweenManager::Get().Play(target); }
  static int Restart(const Object* target) { return TweenManager::Get().Restart(target); }
  static int Rewind(const Object* target) { return TweenManager::Get().Rewind(target); }
  static bool IsTweening(const Object* target) { return TweenManager::Get().IsTweening(target); }
  static int KillAll(bool complete = false) { return TweenManager::Get().KillAll(complete); }
  static int CompleteAll() { return TweenManager::Get().CompleteAll(); }
  static int TotalPlayingTweens() { return TweenManager::Get().PlayingCount(); }
  static void SetRandomSeed(uint32_t seed) { TweenManager::Get().SetRandomSeed(seed); }

 private:
  template <class T>
  static std::shared_ptr<Tweener> Register(const std::shared_ptr<T>& t, const Object* target) {
    // The target is set before Add, so the manager receives the tween with its target in place.
    // With a null target none is set, and the caller can still chain SetTarget on the returned
    // tween.
    if (target) t->SetTarget(target);
    TweenManager::Get().Add(t);
    return t;
  }
};

}  // namespace engine
