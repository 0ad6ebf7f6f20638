#pragma once
// Built-in resources shipped with the program (content/resources/): text
// assets by path without extension, as the original's resources folder.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Resources {
 public:
  static void SetRoot(std::string folder);
  static const std::string& Root();
  // The text of "path" or "path.<any extension>" under the root; paths that
  // leave the root are refused.
  static std::optional<std::string> Load(const std::string& path);
  // The file that Load would read, if any.
  static std::optional<std::string> Locate(const std::string& path);
};

}  // namespace engine
