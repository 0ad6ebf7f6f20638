#pragma once
// An animation clip as layout data: tracks of keyed property values on the
// animated object or objects below it, and events at times that call
// methods by name.
//
//   {"name": "Open", "length": 1, "wrap": "once",
//    "tracks": [{"path": "Icon", "property": "anchoredPosition",
//                "keys": [[0, [0, 0]], [0.5, [100, 0]]]}],
//    "events": [{"time": 1, "method": "AnimEnd", "arg": ""}]}
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/layout_fields.h"

namespace engine {

class GameObject;

enum class WrapMode { Once, Loop, PingPong, ClampForever };

enum class AnimatedProperty {
  AnchoredPosition,
  SizeDelta,
  LocalPosition,
  LocalScale,
  Rotation,
  Alpha,
  Color,
  Active,
  FillAmount
};

struct AnimationKey {
  float time = 0;
  float value[4] = {0, 0, 0, 0};
};

struct AnimationTrack {
  std::string path;  // below the animated object; "" is the object itself
  AnimatedProperty property = AnimatedProperty::AnchoredPosition;
  std::vector<AnimationKey> keys;  // sorted by time
  mutable bool warned = false;
};

struct AnimationEvent {
  float time = 0;
  std::string method;
  std::string arg;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // sorted by time

  // Sets every track's property at clip time `t` on `root` and below.
  void Sample(GameObject& root, float t) const;

  // Parsing; false with `error` for a bad clip.
  static bool FromJson(const nlohmann::json& j, AnimationClip& out, std::string& error);
};

bool AnimatedPropertyFromName(std::string_view name, AnimatedProperty& out);

template <>
struct FieldCodec<AnimationClip> {
  static constexpr FieldKind kind = FieldKind::Custom;
  static bool Check(const nlohmann::json& j, std::string& e) {
    AnimationClip c;
    return AnimationClip::FromJson(j, c, e);
  }
  static bool Read(const nlohmann::json& j, BindContext&, AnimationClip& out, std::string& e) {
    return AnimationClip::FromJson(j, out, e);
  }
};

}  // namespace engine
