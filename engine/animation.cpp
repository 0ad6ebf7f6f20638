/*
 * Drives clip playback: Play marks a state as playing and enrols the component with a shared
 * driver, whose Tick calls Advance for each enrolled component that is enabled and playing.
 * Advance moves the time of each playing state, poses the object through the clip's Sample and
 * runs the events passed on the way. Event handlers are free to call back into this class, so a
 * per-state session number, bumped when playback starts or stops, tells the running code that its
 * state has changed underneath it.
 */
#include "engine/animation.h"

#include <cmath>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/runtime_local.h"

namespace engine {

ZK_REGISTER_COMPONENT(Animation);

void Animation::Bind(TypeBuilder<Animation>& b) {
  b.Field("clips", &Animation::clips)
      .Field("clip", &Animation::clip)
      .Field("playAutomatically", &Animation::playAutomatically);
}

namespace {
// Advances every playing animation once a frame.
struct AnimationDriver {
  std::vector<Ref<Animation>> playing;
  void Tick() {
    float dt = static_cast<float>(Runtime::Get().deltaTime());
    // Iterates over a copy because an event handler may call Play, and Add would then grow the
    // vector under the loop. An animation added this way gets its first step on the next frame.
    auto list = playing;
    for (auto& ref : list)
      if (Animation* a = ref.get())
        if (a->isActiveAndEnabled() && a->isPlaying()) a->Advance(dt);
    // Drops destroyed and finished animations; a later Play enrols them again through Add.
    std::erase_if(playing, [](const Ref<Animation>& r) { return !r || !r->isPlaying(); });
  }
  void Add(Animation* a) {
    for (auto& r : playing)
      if (r.get() == a) return;
    playing.emplace_back(a);
  }
};
AnimationDriver& driver() {
  return RuntimeLocal<AnimationDriver>::Get(FramePhase::Update);
}
}  // namespace

void Animation::BuildStates() {
  // A differing count is the only trigger for a rebuild. Rebuilding resets all times and
  // invalidates pointers State has returned, and each state points into clips, so the clip list
  // must stay in place while states are in use.
  if (states_.size() == clips.size()) return;
  states_.clear();
  for (auto& c : clips) {
    AnimationState s;
    s.name = c.name;
    s.wrapMode = c.wrapMode;
    s.clip = &c;
    states_.push_back(s);
  }
}

void Animation::Awake() {
  BuildStates();
}

void Animation::OnEnable() {
  // Needs a named clip: unlike Play() without arguments, this does not fall back to the first one
  // in the list.
  if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::OnDisable() {
  Stop();
}

AnimationState* Animation::State(std::string_view name) {
  BuildStates();
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animation::Play() {
  return Play(clip.empty() && !clips.empty() ? clips.front().name : clip);
}

bool Animation::Play(std::string_view name) {
  AnimationState* s = State(name);
  if (!s) {
    Debug::LogWarning("animation of '" + (gameObject() ? gameObject()->name() : std::string()) +
                      "' has no clip '" + std::string(name) + "'");
    return false;
  }
  for (auto& other : states_)
    if (&other != s && other.playing) {
      other.playing = false;
      // Time goes back to 0 so the clip starts afresh next time; the new session ends any event
      // run still under way for it.
      other.time = 0;
      ++other.session;
    }
  if (!s->playing) {
    s->playing = true;
    s->time = 0;
    s->fire_at_start = true;
    ++s->session;
    // Puts the first frame on at once, so the old pose does not stay visible until the driver's
    // next tick.
    if (gameObject()) s->clip->Sample(*gameObject(), 0);
  }
  driver().Add(this);
  return true;
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* s = State(name)) {
    s->time = 0;
    s->fire_at_start = true;
  }
}

void Animation::Stop() {
  for (auto& s : states_) {
    if (s.playing) ++s.session;
    s.playing = false;
    s.time = 0;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = State(name)) {
    if (s->playing) ++s->session;
    s->playing = false;
    s->time = 0;
  }
}

bool Animation::IsPlaying(std::string_view name) const {
  for (auto& s : states_)
    if (s.name == name) return s.playing;
  return false;
}

bool Animation::isPlaying() const {
  for (auto& s : states_)
    if (s.playing) return true;
  return false;
}

void Animation::Call(const AnimationEvent& e) {
  GameObject* o = gameObject();
  bool handled = false;
  // Goes by index and rereads the size each round, since a called method may add components and
  // move the list.
  for (size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (c->IsAlive() && InvokeByName(*c, e.method, e.arg)) handled = true;
  }
  if (!handled)
    Debug::LogWarning("animation event '" + e.method + "' of '" + o->name() + "' has no receiver");
}

// Fires the events in (from, to], so frames that meet at a time do not fire it twice: with steps
// 0.4 to 0.5 and 0.5 to 0.6, an event at 0.5 runs in the first only. include_from adds the left
// edge for a clip that has just started.
bool Animation::FireRange(AnimationState& s, float from, float to, bool include_from) {
  const int session = s.session;
  const AnimationClip* c = s.clip;
  for (const auto& e : c->events) {
    bool due = (e.time > from || (include_from && e.time == from)) && e.time <= to;
    if (!due) continue;
    Call(e);
    // A handler may stop or replay the clip, or destroy the object.
    if (!IsAlive() || s.session != session) return false;
  }
  return true;
}

void Animation::Advance(float dt) {
  BuildStates();
  GameObject* o = gameObject();
  for (auto& s : states_) {
    if (!s.playing || !IsAlive()) continue;
    const float len = s.length();
    const float from = s.time;
    const bool include_from = s.fire_at_start;
    float to = from + dt * s.speed;
    if (s.speed < 0) {
      // Backwards: the clip runs to its start and stops there.
      s.time = std::max(0.0f, to);
      s.fire_at_start = false;
      s.clip->Sample(*o, s.time);
      // ClampForever stays playing at time 0, so raising the speed again makes it run forward from
      // there. No events fire while running backwards.
      if (s.time <= 0 && s.wrapMode != WrapMode::ClampForever) {
        s.playing = false;
        ++s.session;
      }
      continue;
    }
    // A held clip costs nothing here, except that start events still pending let a zero step
    // through.
    if (dt * s.speed == 0 && !include_from) continue;
    s.fire_at_start = false;
    switch (s.wrapMode) {
      case WrapMode::Once:
      case WrapMode::ClampForever: {
        float end = std::min(to, len);
        s.time = end;
        s.clip->Sample(*o, end);
        // Leaves before the finishing step, so a handler that replays the clip does not have its
        // new run stopped below.
        if (!FireRange(s, from, end, include_from)) break;
        if (to >= len && s.wrapMode == WrapMode::Once) {
          s.playing = false;
          s.time = 0;
          ++s.session;
        }
        break;
      }
      case WrapMode::Loop:
      case WrapMode::PingPong: {
        // A clip without length would never use up the remaining time, and the loop below would
        // not end.
        if (len <= 0) {
          s.clip->Sample(*o, 0);
          break;
        }
        float f = from;
        bool inc = include_from;
        // With length 1, time 0.9 and a step of 0.3, the first pass fires (0.9, 1] and leaves 0.2;
        // events from 0 to 0.2 inclusive follow, and the time becomes 0.2.
        float remaining = to - from;
        bool stopped = false;
        // Each pass over the end fires the rest of this loop, then goes on.
        while (f + remaining >= len && !stopped) {
          if (!FireRange(s, f, len, inc)) stopped = true;
          remaining -= len - f;
          f = 0;
          inc = true;
          if (remaining <= 0) break;
        }
        if (stopped) break;
        s.time = f + std::max(remaining, 0.0f);
        if (s.time > 0 && !FireRange(s, f, s.time, inc)) break;
        // Landing exactly on the end wraps to 0 without firing the events there, so they are left
        // due for the next step.
        if (s.time == 0) s.fire_at_start = true;
        float sample_time = s.time;
        if (s.wrapMode == WrapMode::PingPong) {
          float cycle = std::fmod(to, 2 * len);
          sample_time = cycle <= len ? cycle : 2 * len - cycle;
        }
        s.clip->Sample(*o, sample_time);
        break;
      }
    }
  }
}

// True means the clip exists, even if a handler cut the jump short. At time 0.4 of a clip of
// length 1, fire_events runs the events in (0.4, 1] first.
bool Animation::JumpToEnd(std::string_view name, bool fire_events) {
  AnimationState* s = State(name);
  if (!s || !gameObject()) return false;
  const int session = s->session;
  if (fire_events && s->playing) {
    if (!FireRange(*s, s->time, s->length(), s->fire_at_start)) return true;
  }
  // A handler that stopped or replayed the clip has the last word; its pose is not overwritten.
  if (!IsAlive() || s->session != session) return true;
  s->clip->Sample(*gameObject(), s->length());
  if (s->playing) ++s->session;
  s->playing = false;
  s->time = 0;
  return true;
}

// Ignores clip times and playing states, and returns how many matching events were called, whether
// or not a component handled them.
int Animation::FireEvent(std::string_view method) {
  BuildStates();
  int fired = 0;
  for (auto& c : clips)
    for (auto& e : c.events)
      if (e.method == method) {
        Call(e);
        ++fired;
        if (!IsAlive()) return fired;
      }
  return fired;
}

}  // namespace engine
