#pragma once
// The colour members of the two SDK tools namespaces.
#include <string>

#include "engine/vector_math.h"

namespace Z_SDK::Tools {

engine::Color GetColorFloat(float r, float g, float b, float a);
// Each channel / 255, not clamped.
engine::Color GetColor255(int r, int g, int b, int a);
// An HTML colour text; (0, 0, 0, 0) when unreadable.
engine::Color GetColorHex(const std::string& strHexColor);

}  // namespace Z_SDK::Tools

namespace Zelkor::SDK::Tools {

engine::Color GetColor(int r, int g, int b, int a);
engine::Color GetColor(float r, float g, float b, float a);

}  // namespace Zelkor::SDK::Tools
