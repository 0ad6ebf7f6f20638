/*
 * Looks up and stores named values in two separate maps, one for numbers and one for vectors.
 * Reading a name that is not set gives zero and adds no entry, so HasProperty stays false. Colours
 * go through the vector functions.
 */
#include "engine/material.h"

namespace engine {

bool Material::HasProperty(std::string_view property) const {
  return floats_.find(property) != floats_.end() || vectors_.find(property) != vectors_.end();
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  auto it = floats_.find(property);
  // The find takes the string_view as it is; a std::string key is built only for a new name.
  if (it == floats_.end())
    floats_.emplace(std::string(property), value);
  else
    it->second = value;
}

Vector4 Material::GetVector(std::string_view property) const {
  auto it = vectors_.find(property);
  return it == vectors_.end() ? Vector4() : it->second;
}

void Material::SetVector(std::string_view property, Vector4 value) {
  auto it = vectors_.find(property);
  if (it == vectors_.end())
    vectors_.emplace(std::string(property), value);
  else
    it->second = value;
}

// r, g, b, a are x, y, z, w of the vector with the same name.
Color Material::GetColor(std::string_view property) const {
  Vector4 v = GetVector(property);
  return {v.x, v.y, v.z, v.w};
}

void Material::SetColor(std::string_view property, Color value) {
  SetVector(property, {value.r, value.g, value.b, value.a});
}

}  // namespace engine
