#pragma once
// Read-only access to a zip archive held in memory. Opening checks every
// entry name: an absolute name or one with ".." parts (an entry that would
// escape its folder) refuses the whole archive.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ZipArchiveReader {
 public:
  // nullptr with `error` set when the data is not a sound zip archive.
  static std::unique_ptr<ZipArchiveReader> Open(std::string data, std::string* error);
  ~ZipArchiveReader();
  ZipArchiveReader(const ZipArchiveReader&) = delete;
  ZipArchiveReader& operator=(const ZipArchiveReader&) = delete;

  bool Has(const std::string& entry) const { return index_.count(entry) > 0; }
  std::vector<std::string> Entries() const;
  // The entry's bytes, or nullopt with `error` set.
  std::optional<std::string> Read(const std::string& entry, std::string* error) const;

  // True for a relative name that stays within its folder.
  static bool IsSafeEntryName(const std::string& name);

 private:
  ZipArchiveReader() = default;
  std::string data_;
  void* zip_ = nullptr;  // zip_t
  std::map<std::string, uint64_t> index_;
};

}  // namespace engine
