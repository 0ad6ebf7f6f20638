#pragma once
// Crash-safe whole-file writes: a temporary file in the target's folder,
// flushed to disk, renamed over the target. A reader sees the old content or
// the new, never a torn file.
#include <optional>
#include <string>
#include <string_view>

namespace core {

// nullopt on success, else the failure's text. The folder must exist.
std::optional<std::string> WriteFileReplacing(const std::string& path, std::string_view data);
// Copies a file the same way; nullopt on success, else the failure's text.
std::optional<std::string> CopyFileReplacing(const std::string& source, const std::string& target);

}  // namespace core
