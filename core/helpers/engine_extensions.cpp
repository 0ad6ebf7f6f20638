#include "core/helpers/engine_extensions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <regex>

#include "core/helpers/html_color.h"
#include "core/helpers/integer_text.h"
#include "engine/animation.h"

namespace {

using Zelkor::Core::ParseInteger;

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

void ApplyActive(engine::GameObject* o, bool value, bool hierarchy_first) {
  if (!o) return;
  if (hierarchy_first) {
    if (o->activeInHierarchy() != value) o->SetActive(value);
    if (o->activeSelf() != value) o->SetActive(value);
  } else {
    if (o->activeSelf() != value) o->SetActive(value);
    if (o->activeInHierarchy() != value) o->SetActive(value);
  }
}

}  // namespace

std::vector<engine::GameObject*> EngineExtensions::Children(engine::GameObject* o) {
  std::vector<engine::GameObject*> out;
  if (!o) return out;
  for (auto& c : o->children())
    if (c->IsAlive()) out.push_back(c.get());
  return out;
}

uint32_t EngineExtensions::TickSeed() {
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

engine::GameObject* EngineExtensions::FindChild_ByName(engine::GameObject* object,
                                                       const std::string& Name) {
  return BFSVisit<engine::GameObject*>(
      object,
      [](engine::GameObject* o, const std::string& n) { return o->name() == n ? o : nullptr; },
      Name, nullptr);
}

engine::Transform* EngineExtensions::FindChild_ByName(engine::Transform* transform,
                                                      const std::string& Name) {
  return TransformOf(FindChild_ByName(ObjectOf(transform), Name));
}

engine::GameObject* EngineExtensions::FindChild_ByTag(engine::GameObject* object,
                                                      const std::string& tagName) {
  return BFSVisit<engine::GameObject*>(
      object,
      [](engine::GameObject* o, const std::string& tag) { return o->tag == tag ? o : nullptr; },
      tagName, nullptr);
}

engine::Transform* EngineExtensions::FindChild_ByTag(engine::Transform* transform,
                                                     const std::string& tagName) {
  return TransformOf(FindChild_ByTag(ObjectOf(transform), tagName));
}

engine::GameObject* EngineExtensions::FindChildObjectByName(engine::GameObject* parent,
                                                            const std::string& childName) {
  if (!parent) return nullptr;
  if (parent->name() == childName) return parent;
  for (engine::GameObject* c : Children(parent))
    if (engine::GameObject* found = FindChildObjectByName(c, childName)) return found;
  return nullptr;
}

engine::GameObject* EngineExtensions::GetChildByName(engine::GameObject* object,
                                                     const std::string& name, bool recursive,
                                                     bool includeInactive) {
  if (!object) return nullptr;
  if (!includeInactive && !object->activeSelf()) return nullptr;
  for (engine::GameObject* c : Children(object)) {
    if (c->name() == name) return c;
    if (engine::GameObject* deeper = GetChildByName(c, name, recursive, true)) return deeper;
  }
  return nullptr;
}

engine::Transform* EngineExtensions::GetChildByName(engine::Transform* transform,
                                                    const std::string& name, bool recursive,
                                                    bool includeInactive) {
  return TransformOf(GetChildByName(ObjectOf(transform), name, recursive, includeInactive));
}

void EngineExtensions::RemoveAllChild(engine::GameObject* object, engine::GameObject* exclude,
                                      bool isImmediate) {
  auto children = Children(object);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (*it == exclude) continue;
    if (isImmediate)
      engine::DestroyImmediate(*it);
    else
      engine::Destroy(*it);
  }
}

void EngineExtensions::InitTransformLocal(engine::Transform* t) {
  if (!t) return;
  t->set_localPosition(engine::Vector3::zero());
  t->set_localScale(engine::Vector3::one());
  t->set_rotationZ(0);
}

void EngineExtensions::Reset(engine::GameObject* object) {
  engine::Transform* t = engine::Transform::Of(object);
  if (!t) return;
  t->set_localPosition(engine::Vector3::zero());
  t->set_localScale(engine::Vector3::one());
}

void EngineExtensions::SetPositionX(engine::Transform* t, float x) {
  if (!t) return;
  auto p = t->position();
  p.x = x;
  t->set_position(p);
}
void EngineExtensions::SetPositionY(engine::Transform* t, float y) {
  if (!t) return;
  auto p = t->position();
  p.y = y;
  t->set_position(p);
}
void EngineExtensions::SetPositionZ(engine::Transform* t, float z) {
  if (!t) return;
  auto p = t->position();
  p.z = z;
  t->set_position(p);
}
void EngineExtensions::SetLocalPositionX(engine::Transform* t, float x) {
  if (!t) return;
  auto p = t->localPosition();
  p.x = x;
  t->set_localPosition(p);
}
void EngineExtensions::SetLocalPositionY(engine::Transform* t, float y) {
  if (!t) return;
  auto p = t->localPosition();
  p.y = y;
  t->set_localPosition(p);
}
void EngineExtensions::SetLocalPositionZ(engine::Transform* t, float z) {
  if (!t) return;
  auto p = t->localPosition();
  p.z = z;
  t->set_localPosition(p);
}
void EngineExtensions::SetAnchoredPositionX(engine::RectTransform* t, float x) {
  if (!t) return;
  auto p = t->anchoredPosition();
  p.x = x;
  t->set_anchoredPosition(p);
}
void EngineExtensions::SetAnchoredPositionY(engine::RectTransform* t, float y) {
  if (!t) return;
  auto p = t->anchoredPosition();
  p.y = y;
  t->set_anchoredPosition(p);
}
void EngineExtensions::SetAnchoredPositionZero(engine::Transform* t) {
  if (engine::RectTransform* r = t ? t->AsRect() : nullptr)
    r->set_anchoredPosition(engine::Vector2::zero());
}
engine::Vector3 EngineExtensions::GetPositionZ_Zero(engine::Transform* t) {
  if (!t) return {};
  auto p = t->position();
  p.z = 0;
  return p;
}

void EngineExtensions::SetActive(engine::Graphic* graphic, bool value) {
  if (graphic) ApplyActive(graphic->gameObject(), value, true);
}
engine::GameObject* EngineExtensions::SetActiveTry(engine::GameObject* object, bool value) {
  ApplyActive(object, value, false);
  return object;
}
engine::Image* EngineExtensions::SetActiveTry(engine::Image* image, bool value) {
  if (image) ApplyActive(image->gameObject(), value, false);
  return image;
}
engine::Text* EngineExtensions::SetActiveTry(engine::Text* text, bool value) {
  if (text) ApplyActive(text->gameObject(), value, false);
  return text;
}
engine::Transform* EngineExtensions::SetActiveTry(engine::Transform* transform, bool value) {
  if (transform) ApplyActive(transform->gameObject(), value, false);
  return transform;
}

void EngineExtensions::SetAlpha(engine::Graphic* graphic, float alpha) {
  if (!graphic) return;
  graphic->set_alpha(std::clamp(alpha, 0.0f, 255.0f) / 255.0f);
}
void EngineExtensions::SetColor(engine::Graphic* graphic, float r, float g, float b, float a) {
  if (graphic) graphic->set_color({r, g, b, a});
}
void EngineExtensions::SetColor255(engine::Graphic* graphic, int r, int g, int b, int a) {
  if (graphic) graphic->set_color({r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f});
}
void EngineExtensions::SetColorHex(engine::Graphic* graphic, const std::string& strHexColor) {
  if (graphic) graphic->set_color(ToColorHex(strHexColor));
}
engine::Color EngineExtensions::ToColorHex(const std::string& strHexColor) {
  return core::ParseHtmlColor(strHexColor).value_or(engine::Color::clear());
}

void EngineExtensions::PlayLastFrame(engine::Animation* animation) {
  if (!animation || !animation->gameObject()) return;
  const std::string name = animation->clip.empty() && !animation->clips.empty()
                               ? animation->clips.front().name
                               : animation->clip;
  if (!animation->Play(name)) return;
  engine::AnimationState* state = animation->State(name);
  state->time = state->length();
  state->speed = 1;
  state->fire_at_start = false;  // the clip starts at its end: nothing before it is due
  state->clip->Sample(*animation->gameObject(), state->time);
}

engine::Color EngineExtensions::SetRandomColor(engine::Image* image) {
  static thread_local std::mt19937 gen{std::random_device{}()};
  std::vector<float> values{1.0f, 1.0f, 200.0f / 255.0f};
  values[0] = std::uniform_real_distribution<float>(200.0f / 255.0f, 1.0f)(gen);
  std::vector<float> mixed;
  for (float v : values) {
    std::uniform_int_distribution<size_t> at(0, mixed.size());
    mixed.insert(mixed.begin() + static_cast<std::ptrdiff_t>(at(gen)), v);
  }
  engine::Color c{mixed[0], mixed[1], mixed[2], 1.0f};
  if (image) image->set_color(c);
  return c;
}

int EngineExtensions::ToInt(const std::string& fromInt, int defaultValue) {
  if (fromInt.empty()) return defaultValue;
  std::string text = fromInt;
  const size_t dot = text.find('.');
  if (dot != std::string::npos && text.find('.', dot + 1) == std::string::npos)
    text = text.substr(0, dot);
  return ParseInteger<int>(text).value_or(defaultValue);
}

int64_t EngineExtensions::ToLong(const std::string& fromInt, int64_t defaultValue) {
  if (fromInt.empty()) return defaultValue;
  return ParseInteger<int64_t>(fromInt).value_or(defaultValue);
}

float EngineExtensions::ToFloat(const std::string& fromFloat, float defaultValue) {
  if (fromFloat.empty()) return defaultValue;
  std::string t = Trim(fromFloat);
  std::erase(t, ',');  // group separators
  if (!t.empty() && t.front() == '+') t.erase(0, 1);
  if (t.empty()) return defaultValue;
  float value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size()) return defaultValue;
  return value;
}

std::string EngineExtensions::GetLastSuffix(const std::string& str, const std::string& value) {
  if (value.empty()) return "";
  const size_t at = str.rfind(value);
  if (at == std::string::npos || at + 1 >= str.size()) return "";
  return str.substr(at + 1);
}

std::vector<std::string> EngineExtensions::Split_Regex(const std::string& target,
                                                       const std::string& value) {
  std::vector<std::string> parts;
  try {
    const std::regex pattern(value);
    auto begin = target.cbegin();
    std::smatch m;
    while (std::regex_search(begin, target.cend(), m, pattern)) {
      if (m.length(0) == 0) break;  // an empty match would never advance
      parts.emplace_back(begin, m[0].first);
      begin = m[0].second;
    }
    parts.emplace_back(begin, target.cend());
  } catch (const std::regex_error& e) {
    engine::Debug::LogError(std::string("Split_Regex: bad pattern: ") + e.what());
    return {target};
  }
  return parts;
}

std::string EngineExtensions::_ToStringN0(int64_t value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(value);
  if (negative) digits.erase(0, 1);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string EngineExtensions::_ToDayHourMin(int second) {
  const int days = second / 86400;
  const int hours = second % 86400 / 3600;
  const int minutes = second % 3600 / 60;
  const int seconds = second % 60;
  if (days > 0) return fmt::format(fmt::runtime("{0}天{1}时"), days, hours);
  if (hours > 0) return fmt::format(fmt::runtime("{0}时{1}分"), hours, minutes);
  if (minutes > 0) return fmt::format(fmt::runtime("{0}分{1}秒"), minutes, seconds);
  return fmt::format(fmt::runtime("{0}秒"), second);
}

std::string EngineExtensions::_ToMinSecond(int second) {
  return fmt::format("{:02}:{:02}", second / 60, second % 60);
}

int64_t EngineExtensions::ToRandomValue(const std::vector<int64_t>* list) {
  if (!list || list->size() != 2) {
    engine::Debug::LogError("===数组长度不够或者为空");
    return 0;
  }
  static thread_local std::mt19937 gen{std::random_device{}()};
  const double lo = static_cast<double>((*list)[0]);
  const double hi = static_cast<double>((*list)[1]) + 1;
  if (hi <= lo) return static_cast<int64_t>(lo);
  return static_cast<int64_t>(std::uniform_real_distribution<double>(lo, hi)(gen));
}

int64_t EngineExtensions::ToRandomValue(const std::vector<std::string>* list) {
  if (!list || list->size() != 2) {
    engine::Debug::LogError("===数组长度不够或者为空");
    return 0;
  }
  std::vector<int64_t> numbers{ToLong((*list)[0], 0), ToLong((*list)[1], 0)};
  return ToRandomValue(&numbers);
}
