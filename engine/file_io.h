#pragma once
// Whole-file reads and crash-safe writes.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::string& path);
// Writes to a temporary file in the same folder, flushes it to disk and
// renames it over the target, so a reader sees the old or the new content.
bool WriteFileAtomic(const std::string& path, std::string_view data);

}  // namespace engine
