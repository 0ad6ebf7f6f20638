/*
 * Turns clip JSON into tracks and events, and applies a clip to an object at a given time.
 * FromJson validates strictly against the property table, sorts keys and events by time and works
 * out the length when none is given. Sample relies on that order: for each track it finds the
 * target, blends the two keys around the time and hands the value to the matching component.
 * Sampling depends on the time passed in, not on earlier samples, so a player may jump to any
 * time.
 */
#include "engine/animation_clip.h"

#include <algorithm>

#include "engine/canvas_group.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/rect_transform.h"

namespace engine {

namespace {
// One row ties the JSON name of a property to its enum value and to how many numbers a key may
// carry; the parser and its error text both use these limits.
struct PropertyName {
  const char* name;
  AnimatedProperty property;
  size_t min, max;  // value count
};
constexpr PropertyName kProperties[] = {
    {"anchoredPosition", AnimatedProperty::AnchoredPosition, 2, 2},
    {"sizeDelta", AnimatedProperty::SizeDelta, 2, 2},
    {"localPosition", AnimatedProperty::LocalPosition, 2, 3},
    {"localScale", AnimatedProperty::LocalScale, 2, 3},
    {"rotation", AnimatedProperty::Rotation, 1, 1},
    {"alpha", AnimatedProperty::Alpha, 1, 1},
    {"color", AnimatedProperty::Color, 3, 4},
    {"active", AnimatedProperty::Active, 1, 1},
    {"fillAmount", AnimatedProperty::FillAmount, 1, 1},
};
// The result points into the constant table, so it stays valid for the whole run; an unknown name
// gives nullptr.
const PropertyName* Find(std::string_view name) {
  for (auto& p : kProperties)
    if (name == p.name) return &p;
  return nullptr;
}
}  // namespace

// An unknown name leaves out untouched.
bool AnimatedPropertyFromName(std::string_view name, AnimatedProperty& out) {
  const PropertyName* p = Find(name);
  if (!p) return false;
  out = p->property;
  return true;
}

bool AnimationClip::FromJson(const nlohmann::json& j, AnimationClip& out, std::string& e) {
  // Starts from defaults so nothing of a reused clip survives. On failure out may hold the part
  // read so far, so callers must go by the return value.
  out = AnimationClip();
  if (!j.is_object()) {
    e = "expected a clip object";
    return false;
  }
  // Unknown keys are refused, so a misspelt one such as "lenght" is reported rather than silently
  // ignored.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "name" && it.key() != "length" && it.key() != "wrap" && it.key() != "tracks" &&
        it.key() != "events") {
      e = "unknown clip key '" + it.key() + "'";
      return false;
    }
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
    e = "a clip needs a name";
    return false;
  }
  out.name = j["name"].get<std::string>();
  std::string where = "clip '" + out.name + "': ";
  if (j.contains("wrap")) {
    // A wrap that is not text becomes an empty string here and ends in the same error as an
    // unknown word.
    std::string w = j["wrap"].is_string() ? j["wrap"].get<std::string>() : "";
    if (w == "once")
      out.wrapMode = WrapMode::Once;
    else if (w == "loop")
      out.wrapMode = WrapMode::Loop;
    else if (w == "pingpong")
      out.wrapMode = WrapMode::PingPong;
    else if (w == "clamp")
      out.wrapMode = WrapMode::ClampForever;
    else {
      e = where + "wrap is one of once, loop, pingpong, clamp";
      return false;
    }
  }
  // Collects the latest key or event time, which becomes the length when the clip does not state
  // one.
  float end = 0;
  if (j.contains("tracks")) {
    if (!j["tracks"].is_array()) {
      e = where + "tracks must be a list";
      return false;
    }
    for (size_t i = 0; i < j["tracks"].size(); ++i) {
      const auto& t = j["tracks"][i];
      std::string tw = where + "track " + std::to_string(i) + ": ";
      if (!t.is_object() || !t.contains("property") || !t["property"].is_string() ||
          !t.contains("keys") || !t["keys"].is_array()) {
        e = tw + "expected {\"path\", \"property\", \"keys\"}";
        return false;
      }
      AnimationTrack track;
      // The path is optional; without it the track works on the animated object itself.
      if (t.contains("path")) {
        if (!t["path"].is_string()) {
          e = tw + "path must be a text";
          return false;
        }
        track.path = t["path"].get<std::string>();
      }
      const PropertyName* p = Find(t["property"].get<std::string>());
      if (!p) {
        e = tw + "unknown property '" + t["property"].get<std::string>() + "'";
        return false;
      }
      track.property = p->property;
      for (size_t k = 0; k < t["keys"].size(); ++k) {
        const auto& key = t["keys"][k];
        AnimationKey ak;
        // Short-circuits from left to right, so the time is only read once the key is known to be
        // a pair starting with a number. Negative times are refused.
        bool ok =
            key.is_array() && key.size() == 2 && key[0].is_number() && key[0].get<float>() >= 0;
        if (ok) {
          ak.time = key[0].get<float>();
          const auto& v = key[1];
          // A flag may be written as true or false and is stored as 1 or 0; a bare number fits
          // one-value properties only. So "active" takes [0, true], while "sizeDelta" needs [0,
          // [10, 20]].
          if (v.is_boolean())
            ok = p->max == 1, ak.value[0] = v.get<bool>() ? 1.0f : 0.0f;
          else if (v.is_number())
            ok = p->min == 1, ak.value[0] = v.get<float>();
          else
            ok = layout_json::ReadFloats(v, ak.value, p->min, p->max);
          // The missing third scale must be 1, as the zero it would otherwise keep flattens the
          // object in depth.
          if (ok && p->property == AnimatedProperty::LocalScale && v.size() == 2) ak.value[2] = 1;
          // A colour given as three numbers is opaque.
          if (ok && p->property == AnimatedProperty::Color && v.size() == 3) ak.value[3] = 1;
        }
        if (!ok) {
          e = tw + "key " + std::to_string(k) + ": expected [time, value] with " +
              std::to_string(p->min) + (p->min == p->max ? "" : " to " + std::to_string(p->max)) +
              " numbers for " + p->name;
          return false;
        }
        track.keys.push_back(ak);
        end = std::max(end, ak.time);
      }
      // Interpolate needs ascending times. The sort is stable, so two keys at one time keep their
      // written order and make a jump: the first value ends the blend before it, the second starts
      // the one after.
      std::stable_sort(
          track.keys.begin(), track.keys.end(),
          [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
      out.tracks.push_back(std::move(track));
    }
  }
  if (j.contains("events")) {
    if (!j["events"].is_array()) {
      e = where + "events must be a list";
      return false;
    }
    for (size_t i = 0; i < j["events"].size(); ++i) {
      const auto& ev = j["events"][i];
      // Checks presence before type for each member; arg may be left out but must be text when it
      // is there.
      if (!ev.is_object() || !ev.contains("time") || !ev["time"].is_number() ||
          ev["time"].get<float>() < 0 || !ev.contains("method") || !ev["method"].is_string() ||
          (ev.contains("arg") && !ev["arg"].is_string())) {
        e = where + "event " + std::to_string(i) +
            ": expected {\"time\", \"method\", \"arg\": text}";
        return false;
      }
      AnimationEvent ae;
      ae.time = ev["time"].get<float>();
      ae.method = ev["method"].get<std::string>();
      if (ev.contains("arg")) ae.arg = ev["arg"].get<std::string>();
      end = std::max(end, ae.time);
      out.events.push_back(std::move(ae));
    }
    // Stable as well, so events sharing a time fire in the order they were written.
    std::stable_sort(
        out.events.begin(), out.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  // A stated length wins over the collected time, even when it is shorter than the last key. With
  // keys up to 0.5 and an event at 1, leaving it out gives a length of 1.
  if (j.contains("length")) {
    if (!j["length"].is_number() || j["length"].get<float>() < 0) {
      e = where + "length must be a number of seconds";
      return false;
    }
    out.length = j["length"].get<float>();
  } else {
    out.length = end;
  }
  return true;
}

namespace {
// Needs at least one key, which Sample ensures. Times outside the keys hold the first or last
// value.
void Interpolate(const AnimationTrack& track, float t, float out[4]) {
  const auto& keys = track.keys;
  if (t <= keys.front().time) {
    std::copy(keys.front().value, keys.front().value + 4, out);
    return;
  }
  if (t >= keys.back().time) {
    std::copy(keys.back().value, keys.back().value + 4, out);
    return;
  }
  // Cannot run past the end, because the check above has already handled times at or beyond the
  // last key. It stops at the first key not before t.
  size_t i = 1;
  while (keys[i].time < t) ++i;
  const AnimationKey& a = keys[i - 1];
  const AnimationKey& b = keys[i];
  if (track.property == AnimatedProperty::Active) {
    std::copy(a.value, a.value + 4, out);  // a flag does not blend
    return;
  }
  float span = b.time - a.time;
  // With keys 0 at time 0 and 100 at time 0.5, t = 0.2 gives f = 0.4 and a value of 40.
  float f = span > 0 ? (t - a.time) / span : 1;
  for (int k = 0; k < 4; ++k) out[k] = a.value[k] + (b.value[k] - a.value[k]) * f;
}
}  // namespace

// Tracks apply in list order, so when two set the same property of one object, the later one wins.
void AnimationClip::Sample(GameObject& root, float t) const {
  for (const auto& track : tracks) {
    if (track.keys.empty()) continue;
    GameObject* target = track.path.empty() ? &root : root.FindChild(track.path);
    if (!target) {
      // Sampling happens every frame during playback, so a missing object is reported once per
      // track. The flag is mutable because Sample is const; the other tracks still apply.
      if (!track.warned) {
        track.warned = true;
        Debug::LogWarning("animation '" + name + "' of '" + root.name() + "': no object at '" +
                          track.path + "'");
      }
      continue;
    }
    float v[4];
    Interpolate(track, t, v);
    // Each property below is skipped quietly when the target lacks the component it needs.
    RectTransform* rt = RectTransform::Of(target);
    Transform* tr = target->transform();
    switch (track.property) {
      case AnimatedProperty::AnchoredPosition:
        if (rt) rt->set_anchoredPosition({v[0], v[1]});
        break;
      case AnimatedProperty::SizeDelta:
        if (rt) rt->set_sizeDelta({v[0], v[1]});
        break;
      case AnimatedProperty::LocalPosition:
        if (tr) tr->set_localPosition({v[0], v[1], v[2]});
        break;
      case AnimatedProperty::LocalScale:
        if (tr) tr->set_localScale({v[0], v[1], v[2]});
        break;
      case AnimatedProperty::Rotation:
        if (tr) tr->set_rotationZ(v[0]);
        break;
      case AnimatedProperty::Alpha:
        // A Graphic on the target takes the alpha first; a CanvasGroup is only used when there is
        // none.
        if (Graphic* g = target->GetComponent<Graphic>())
          g->set_alpha(v[0]);
        else if (CanvasGroup* cg = target->GetComponent<CanvasGroup>())
          cg->alpha = v[0];
        break;
      case AnimatedProperty::Color:
        if (Graphic* g = target->GetComponent<Graphic>()) g->set_color({v[0], v[1], v[2], v[3]});
        break;
      case AnimatedProperty::Active:
        // Turns the stored number back into a flag: 0.5 and above switches the object on.
        target->SetActive(v[0] >= 0.5f);
        break;
      case AnimatedProperty::FillAmount:
        if (Image* image = target->GetComponent<Image>()) image->set_fillAmount(v[0]);
        break;
    }
  }
}

}  // namespace engine
