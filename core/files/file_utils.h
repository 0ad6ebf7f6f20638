#pragma once
// The older text-file helper: files directly under the persistent data
// folder, written with a byte-order mark (the folder is not made).
#include <string>

class FileUtils {
 public:
  FileUtils() = delete;
  static bool WriteFile(const std::string& FileName, const std::string& Text);
  // Logs the path it reads; "" (with an error line) when missing.
  static std::string ReadFile(const std::string& FileName);
  static void DeleteFile(const std::string& FileName);
};
