/*
 * Holds a name and two maps of properties, where a colour is kept as a vector and not in a map of
 * its own. One property name may stand in both maps with unrelated values.
 */
#pragma once
// Drawing settings of a graphic with named number and vector properties
// (shader parameters). Properties read 0 until set.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/vector_math.h"

namespace engine {

class Material {
 public:
  explicit Material(std::string name = "Default") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  bool HasProperty(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  Vector4 GetVector(std::string_view property) const;
  void SetVector(std::string_view property, Vector4 value);
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);

  // The reference shows later changes and must not outlive the material.
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }

 private:
  std::string name_;
  // std::less<> lets find accept a string_view without building a std::string.
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace engine
