#include "core/zip_bytes.h"

#include <zip.h>

namespace core_tests {

namespace {

void Put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

uint32_t Crc32(const std::string& data) {
  uint32_t crc = 0xffffffffu;
  for (unsigned char c : data) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

}  // namespace

std::string BuildZip(const std::vector<ZipBytesEntry>& entries) {
  std::string body, central;
  for (const auto& e : entries) {
    const uint32_t crc = e.crc.value_or(Crc32(e.data));
    const auto size = static_cast<uint32_t>(e.data.size());
    const auto offset = static_cast<uint32_t>(body.size());
    Put32(body, 0x04034b50);
    Put16(body, 20);
    Put16(body, 0x0800);  // UTF-8 names
    Put16(body, 0);       // stored
    Put16(body, 0);
    Put16(body, 0x21);
    Put32(body, crc);
    Put32(body, size);
    Put32(body, size);
    Put16(body, static_cast<uint32_t>(e.name.size()));
    Put16(body, 0);
    body += e.name;
    body += e.data;

    Put32(central, 0x02014b50);
    Put16(central, 0x0314);  // made on Unix
    Put16(central, 20);
    Put16(central, 0x0800);
    Put16(central, 0);
    Put16(central, 0);
    Put16(central, 0x21);
    Put32(central, crc);
    Put32(central, size);
    Put32(central, size);
    Put16(central, static_cast<uint32_t>(e.name.size()));
    Put16(central, 0);
    Put16(central, 0);
    Put16(central, 0);
    Put16(central, 0);
    Put32(central, e.unixMode << 16);
    Put32(central, offset);
    central += e.name;
  }
  std::string out = body + central;
  Put32(out, 0x06054b50);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<uint32_t>(entries.size()));
  Put16(out, static_cast<uint32_t>(entries.size()));
  Put32(out, static_cast<uint32_t>(central.size()));
  Put32(out, static_cast<uint32_t>(body.size()));
  Put16(out, 0);
  return out;
}

std::vector<std::string> ZipEntryNames(const std::string& path) {
  std::vector<std::string> names;
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!archive) return names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
    names.emplace_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
  zip_discard(archive);
  return names;
}

}  // namespace core_tests
