#pragma once
// Builds zip archives byte by byte (stored entries), so tests can make the
// archives a zip library would refuse to write: duplicate names, names that
// climb out, links, wrong checksums.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core_tests {

struct ZipBytesEntry {
  ZipBytesEntry(std::string name, std::string data, uint32_t unixMode = 0,
                std::optional<uint32_t> crc = {})
      : name(std::move(name)), data(std::move(data)), unixMode(unixMode), crc(crc) {}
  std::string name;
  std::string data;
  // Unix mode in the upper half of the external attributes (0: none given).
  uint32_t unixMode = 0;
  // Replaces the correct CRC-32 in both headers.
  std::optional<uint32_t> crc;
};

std::string BuildZip(const std::vector<ZipBytesEntry>& entries);

// Names of the entries of an archive file, in order (empty when unreadable).
std::vector<std::string> ZipEntryNames(const std::string& path);

}  // namespace core_tests
