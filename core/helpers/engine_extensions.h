#pragma once
// Helpers on scene objects, texts, numbers and collections that every part
// of the game uses: tree searches, show and hide, positions and colours,
// lenient number parsing, duration texts, shuffles and merges.
#include <fmt/format.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/json/json_util.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/transform.h"

namespace engine {
class Animation;
}  // namespace engine

class EngineExtensions {
 public:
  EngineExtensions() = delete;

  // ---- tree search ----

  // Breadth first from the root (the root first), inactive objects
  // included; the first result that is present and not failReturnValue wins.
  template <class R, class P, class F>
  static R BFSVisit(engine::GameObject* root, F&& visitFunc, const P& para, R failReturnValue) {
    if (!root) return failReturnValue;
    std::deque<engine::GameObject*> queue{root};
    while (!queue.empty()) {
      engine::GameObject* node = queue.front();
      queue.pop_front();
      R r = visitFunc(node, para);
      if (Accepted(r, failReturnValue)) return r;
      for (engine::GameObject* c : Children(node)) queue.push_back(c);
    }
    return failReturnValue;
  }
  // Depth first, pre-order, first child first.
  template <class R, class P, class F>
  static R DFSVisit(engine::GameObject* root, F&& visitFunc, const P& para, R failReturnValue) {
    if (!root) return failReturnValue;
    std::vector<engine::GameObject*> stack{root};
    while (!stack.empty()) {
      engine::GameObject* node = stack.back();
      stack.pop_back();
      R r = visitFunc(node, para);
      if (Accepted(r, failReturnValue)) return r;
      auto children = Children(node);
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    return failReturnValue;
  }

  // Searches take an object or its placement and give the same kind back.
  static engine::GameObject* FindChild_ByName(engine::GameObject* object, const std::string& Name);
  static engine::Transform* FindChild_ByName(engine::Transform* transform, const std::string& Name);
  static engine::GameObject* FindChild_ByTag(engine::GameObject* object,
                                             const std::string& tagName);
  static engine::Transform* FindChild_ByTag(engine::Transform* transform,
                                            const std::string& tagName);
  static engine::GameObject* FindChildObjectByName(engine::GameObject* parent,
                                                   const std::string& childName);
  static engine::GameObject* GetChildByName(engine::GameObject* object, const std::string& name,
                                            bool recursive = false, bool includeInactive = true);
  static engine::Transform* GetChildByName(engine::Transform* transform, const std::string& name,
                                           bool recursive = false, bool includeInactive = true);

  // The component on the child at the path; with reportError, what is
  // missing is logged.
  template <class T>
  static T* FindComponent(engine::GameObject* object, const std::string& name,
                          bool reportError = true) {
    engine::GameObject* child = object ? object->FindChild(name) : nullptr;
    if (!child) {
      if (reportError) engine::Debug::LogError("Transform is null, name = " + name);
      return nullptr;
    }
    T* c = child->GetComponent<T>();
    if (!c && reportError) engine::Debug::LogError("Component is null, type = " + TypeName<T>());
    return c;
  }
  template <class T>
  static T* FindComponent_BFS(engine::GameObject* object, const std::string& childName) {
    engine::GameObject* child = FindChild_ByName(object, childName);
    if (!child) return nullptr;
    T* c = child->GetComponent<T>();
    if (!c) engine::Debug::LogError("Component is null, type = " + TypeName<T>());
    return c;
  }
  template <class T>
  static T* FindComponent_DFS(engine::GameObject* object, const std::string& childName) {
    engine::GameObject* child = DFSVisit<engine::GameObject*>(
        object,
        [](engine::GameObject* o, const std::string& n) { return o->name() == n ? o : nullptr; },
        childName, nullptr);
    if (!child) {
      engine::Debug::LogError(fmt::format(fmt::runtime("cann't find child transform {0} in {1}"),
                                          childName, object ? object->name() : ""));
      return nullptr;
    }
    T* c = child->GetComponent<T>();
    if (!c) engine::Debug::LogError("Component is null, type = " + TypeName<T>());
    return c;
  }
  template <class T>
  static std::vector<T*> FindComponentsInChildren(engine::GameObject* object,
                                                  bool recursive = false,
                                                  bool includeInactive = true) {
    std::vector<T*> list;
    if (!object) return list;
    if (!recursive) return object->GetComponentsInChildren<T>(includeInactive);
    GetChildren(object, includeInactive, list);
    return list;
  }
  // Post-order: each child's subtree, then the node's own component.
  template <class T>
  static void GetChildren(engine::GameObject* object, bool includeInactive, std::vector<T*>& list) {
    if (!object) return;
    if (!includeInactive && !object->activeSelf()) return;
    for (engine::GameObject* c : Children(object)) GetChildren(c, includeInactive, list);
    if (T* own = object->GetComponent<T>()) list.push_back(own);
  }
  template <class T>
  static T* GetComponentsInParent(engine::GameObject* object) {
    for (engine::GameObject* o = object; o; o = o->parent())
      if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
  }
  // Destroys every child but `exclude`, last first.
  static void RemoveAllChild(engine::GameObject* object, engine::GameObject* exclude = nullptr,
                             bool isImmediate = false);

  // ---- placement and visibility ----

  static void InitTransformLocal(engine::Transform* transform);
  static void Reset(engine::GameObject* object);
  static void SetPositionX(engine::Transform* t, float x);
  static void SetPositionY(engine::Transform* t, float y);
  static void SetPositionZ(engine::Transform* t, float z);
  static void SetLocalPositionX(engine::Transform* t, float x);
  static void SetLocalPositionY(engine::Transform* t, float y);
  static void SetLocalPositionZ(engine::Transform* t, float z);
  static void SetAnchoredPositionX(engine::RectTransform* t, float x);
  static void SetAnchoredPositionY(engine::RectTransform* t, float y);
  static void SetAnchoredPositionZero(engine::Transform* t);
  static engine::Vector3 GetPositionZ_Zero(engine::Transform* t);

  // Shows or hides the element's object when its state differs.
  static void SetActive(engine::Graphic* graphic, bool value);
  static engine::GameObject* SetActiveTry(engine::GameObject* object, bool value);
  static engine::Image* SetActiveTry(engine::Image* image, bool value);
  static engine::Text* SetActiveTry(engine::Text* text, bool value);
  static engine::Transform* SetActiveTry(engine::Transform* transform, bool value);
  // Plays the default clip from its end (speed 1), so its last frame shows.
  static void PlayLastFrame(engine::Animation* animation);

  // ---- colours ----

  // alpha in 0..255 (clamped).
  static void SetAlpha(engine::Graphic* graphic, float alpha);
  static void SetColor(engine::Graphic* graphic, float r, float g, float b, float a);
  static void SetColor255(engine::Graphic* graphic, int r, int g, int b, int a);
  static void SetColorHex(engine::Graphic* graphic, const std::string& strHexColor);
  // "#RRGGBB", "#RRGGBBAA" or a colour name; (0, 0, 0, 0) when unreadable.
  static engine::Color ToColorHex(const std::string& strHexColor);
  static engine::Color SetRandomColor(engine::Image* image);

  // ---- texts and numbers ----

  // "12.5" reads 12; "1.2.3", "" and non-numbers give the default.
  static int ToInt(const std::string& fromInt, int defaultValue = 0);
  static int64_t ToLong(const std::string& fromInt, int64_t defaultValue = 0);
  // "." is the decimal point whatever the device language.
  static float ToFloat(const std::string& fromFloat, float defaultValue = 0);
  static std::string GetLastSuffix(const std::string& str, const std::string& value);
  // An invalid pattern gives the whole text as one part (with an error line).
  static std::vector<std::string> Split_Regex(const std::string& target, const std::string& value);
  static std::string _ToStringN0(int64_t value);
  static std::string _ToDayHourMin(int second);
  static std::string _ToDayHourMin(int64_t second) {
    return _ToDayHourMin(static_cast<int32_t>(second));
  }
  static std::string _ToMinSecond(int second);
  static int64_t ToRandomValue(const std::vector<int64_t>* list);
  static int64_t ToRandomValue(const std::vector<std::string>* list);

  // ---- collections and objects ----

  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
  }
  template <class Map>
  static Map Merge(const Map& dict1, const Map& dict2) {
    Map out = dict1;
    for (const auto& [k, v] : dict2) out.emplace(k, v);
    return out;
  }
  // In place: each index swaps with a random one.
  template <class T>
  static void RandomSortList(std::vector<T>& sources) {
    if (sources.empty()) return;
    std::mt19937 gen(TickSeed());
    std::uniform_int_distribution<size_t> pick(0, sources.size() - 1);
    for (size_t i = 0; i < sources.size(); ++i) {
      size_t j = pick(gen);
      if (i != j) std::swap(sources[i], sources[j]);
    }
  }
  // A deep copy through the record's JSON form; nullopt after a logged failure.
  template <class T>
  static std::optional<T> CloneObj(const T& cloneTarget) {
    try {
      Zelkor::Core::Json j = cloneTarget;
      return j.template get<T>();
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("Clone 失败 ") + e.what());
      return std::nullopt;
    }
  }

 private:
  template <class R>
  static bool Accepted(const R& r, const R& fail) {
    if constexpr (std::is_pointer_v<R> || std::is_same_v<R, std::nullptr_t>) {
      if (!r) return false;
    }
    return !(r == fail);
  }
  static std::vector<engine::GameObject*> Children(engine::GameObject* o);
  static engine::GameObject* ObjectOf(engine::Transform* t) {
    return t ? t->gameObject() : nullptr;
  }
  static engine::Transform* TransformOf(engine::GameObject* o) { return engine::Transform::Of(o); }
  static uint32_t TickSeed();
  template <class T>
  static std::string TypeName() {
    if constexpr (requires { T::StaticType(); })
      return T::StaticType().name();
    else
      return typeid(T).name();
  }
};
