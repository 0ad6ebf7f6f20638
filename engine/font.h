#pragma once
// A font texts name; the window front-end loads its outlines from `data`
// (TTF bytes) when a bundle gave them. Headless text metrics do not use it.
#include <memory>
#include <string>

namespace engine {

struct Font {
  std::string name;
  std::string data;

  static std::shared_ptr<Font> Make(std::string name) {
    auto f = std::make_shared<Font>();
    f->name = std::move(name);
    return f;
  }
};

}  // namespace engine
