#pragma once
// Whole-file reads and crash-safe writes.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::string& path);
// Writes to a temporary file in the same folder, flushes it to disk and
// renames it over the target, so a reader sees the old or the new content.
// Makes the folder when missing; a failure is logged.
bool WriteFileAtomic(const std::string& path, std::string_view data);
// The same without making the folder or logging: nullopt on success, else
// the failure's text.
std::optional<std::string> TryWriteFileAtomic(const std::string& path, std::string_view data);

}  // namespace engine
