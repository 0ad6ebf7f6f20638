#pragma once
// Plays the clips of a layout on an object: one state per clip with its own
// time and speed (speed 0 holds it), advanced once a frame after the
// components' updates. Events call methods by name on the object's
// components with their text argument.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_clip.h"
#include "engine/component.h"

namespace engine {

struct AnimationState {
  std::string name;
  float time = 0;
  float speed = 1;
  bool playing = false;
  WrapMode wrapMode = WrapMode::Once;
  float length() const { return clip ? clip->length : 0; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0; }

  const AnimationClip* clip = nullptr;
  bool fire_at_start = false;  // events at the start time are still due
  int session = 0;             // bumped by every Play and Stop
};

class Animation : public Behaviour {
  ZK_COMPONENT(Animation, Behaviour)
 public:
  std::vector<AnimationClip> clips;
  // The clip Play() without a name plays, and that plays when enabled.
  std::string clip;
  bool playAutomatically = true;

  // The state of a clip, or nullptr when there is none of that name.
  AnimationState* operator[](std::string_view name) { return State(name); }
  AnimationState* State(std::string_view name);

  // Plays from the start, or goes on when already playing; other clips
  // stop. False when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  void Rewind(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;
  // Puts the clip's last frame on at once and stops it; with `fire_events`
  // the events it had still to reach run first.
  bool JumpToEnd(std::string_view name, bool fire_events = false);
  // Runs the clip events calling `method` as the clip would (tests and tools).
  int FireEvent(std::string_view method);

  // Moves every playing state on by `dt` seconds (the frame hook does it).
  void Advance(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Bind(TypeBuilder<Animation>& b);

 private:
  void BuildStates();
  // False when the animation or its state was stopped or destroyed meanwhile.
  bool FireRange(AnimationState& s, float from, float to, bool include_from);
  void Call(const AnimationEvent& e);

  std::vector<AnimationState> states_;
};

}  // namespace engine
