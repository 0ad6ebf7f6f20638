#pragma once
// A fresh folder under /tmp for one benchmark's files, removed with it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench_support {

class TempFolder {
 public:
  // "/tmp/<prefix>_XXXXXX"; aborts when none can be made.
  explicit TempFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "_XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace bench_support
