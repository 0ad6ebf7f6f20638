/*
 * Keeps one list of makers and turns it into sorted, initialised objects. ZK_DEVELOPE_REGISTER
 * fills the list during static initialisation, and CreateInherit leaves it in place, so a second
 * call makes a fresh set of objects.
 */
#include "devtools/develope/dev_utility.h"

#include <algorithm>

#include "devtools/develope/develope_button_register.h"

namespace Zelkor::Develope {

std::vector<DevUtility::Inherit>& DevUtility::GetInherit() {
  // A local static is built on first use, so a registration from another source file's static
  // initialiser finds the list ready whatever the start-up order.
  static std::vector<Inherit> list;
  return list;
}

void DevUtility::Register(std::string name, Maker make) {
  GetInherit().push_back({std::move(name), std::move(make)});
}

std::vector<std::unique_ptr<DevelopeButtonRegister>> DevUtility::CreateInherit(
    std::function<void(DevelopeButtonRegister&)> init) {
  std::vector<std::unique_ptr<DevelopeButtonRegister>> made;
  for (const auto& entry : GetInherit())
    if (auto object = entry.make()) made.push_back(std::move(object));
  std::stable_sort(made.begin(), made.end(),
                   [](const auto& a, const auto& b) { return a->index() < b->index(); });
  for (auto& object : made)
    if (init) init(*object);
  return made;
}

// Four bytes per pixel: 2 by 3 gives 24 bytes. A zero or negative side gives an empty vector.
std::vector<uint8_t> DevUtility::CreateTexture(int x, int y, const uint8_t color[4]) {
  std::vector<uint8_t> pixels;
  if (x <= 0 || y <= 0) return pixels;
  pixels.reserve(static_cast<size_t>(x) * y * 4);
  for (int i = 0; i < x * y; ++i) pixels.insert(pixels.end(), color, color + 4);
  return pixels;
}

}  // namespace Zelkor::Develope
