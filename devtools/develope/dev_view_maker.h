#pragma once
// Puts entries on the panel's pages by path: "A/B" reaches page B inside
// page A, making the pages that are missing on the way.
#include <memory>
#include <string>

#include "devtools/develope/dev_gui_interfaces.h"

namespace Zelkor::Develope {

class DevViewMaker {
 public:
  DevViewMaker() = delete;
  // Adds the renderer to the page named by the path (from the root page).
  static void AddContent(const std::string& path, std::shared_ptr<IDevGUIRenderer> renderer);
};

}  // namespace Zelkor::Develope
