#pragma once
// How a developer build reaches its tools: F1 opens and closes the panel
// (made on first opening), drawn each frame over the game.
#include <string>

namespace Zelkor::Develope {

class DeveloperTools {
 public:
  // Starts the immediate-mode frames with the font and the panel's key.
  static void Install(const std::string& fontFile);
  static void Uninstall();
  // The panel's key, as the frame checks it: opens (making the pages on
  // first use) or closes it.
  static void TogglePanel();
};

}  // namespace Zelkor::Develope
