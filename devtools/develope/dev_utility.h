#pragma once
// Finding and running the panel's registration classes. C++ has no
// reflection over its own classes, so each class registers a maker once at
// start-up (ZK_DEVELOPE_REGISTER); that list is the game's code as seen here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class DevelopeButtonRegister;

namespace Zelkor::Develope {

class DevUtility {
 public:
  using Maker = std::function<std::unique_ptr<DevelopeButtonRegister>()>;
  struct Inherit {
    std::string name;
    Maker make;
  };

  // Every registered class.
  static std::vector<Inherit>& GetInherit();
  static void Register(std::string name, Maker make);
  // Makes every registered class, sorts them by index (lowest first, ties
  // in registration order) and calls `init` on each; no function does nothing.
  // The made objects are returned, in that order.
  static std::vector<std::unique_ptr<DevelopeButtonRegister>> CreateInherit(
      std::function<void(DevelopeButtonRegister&)> init = nullptr);
  // A w x h texture of one colour, as RGBA bytes row by row.
  static std::vector<uint8_t> CreateTexture(int x, int y, const uint8_t color[4]);
};

}  // namespace Zelkor::Develope

#define ZK_DEVELOPE_CONCAT2(a, b) a##b
#define ZK_DEVELOPE_CONCAT(a, b) ZK_DEVELOPE_CONCAT2(a, b)
#define ZK_DEVELOPE_REGISTER(T)                                                         \
  static const bool ZK_DEVELOPE_CONCAT(zk_develope_registered_, __COUNTER__) = [] {     \
    ::Zelkor::Develope::DevUtility::Register(#T, [] { return std::make_unique<T>(); }); \
    return true;                                                                        \
  }()
