// Unzips arbitrary bytes into a scratch folder and checks that nothing
// appeared outside it, that no link was written, and that an archive with a
// name outside the target was never reported as unpacked.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include <zip.h>

#include "core/zip/zip_unpack.h"
#include "engine/file_io.h"

namespace fs = std::filesystem;

namespace {

struct Scratch {
  fs::path root;  // root/a/b holds in.zip and out/
  fs::path inner;
  Scratch() {
    char pattern[] = "/tmp/fuzz_unzip_XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    root = pattern;
    inner = root / "a" / "b";
    fs::create_directories(inner);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

// Every level between the root and the output holds only what we put there,
// so an entry that climbed out of out/ shows up here.
void CheckConfined(const Scratch& s) {
  const std::set<std::string> expected[] = {{"a"}, {"b"}, {"in.zip", "out"}};
  const fs::path levels[] = {s.root, s.root / "a", s.inner};
  for (int i = 0; i < 3; ++i) {
    std::set<std::string> seen;
    for (const auto& entry : fs::directory_iterator(levels[i]))
      seen.insert(entry.path().filename().string());
    if (seen != expected[i] && !(i == 2 && seen == std::set<std::string>{"in.zip"})) {
      std::fprintf(stderr, "unzip wrote outside its folder, in %s\n", levels[i].c_str());
      std::abort();
    }
  }
  std::error_code ec;
  if (!fs::exists(s.inner / "out")) return;
  for (auto it = fs::recursive_directory_iterator(s.inner / "out", ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->is_symlink()) {
      std::fprintf(stderr, "unzip wrote a link: %s\n", it->path().c_str());
      std::abort();
    }
  }
}

// Absolute names could land anywhere, beyond what CheckConfined sees, so an
// archive holding one (among the names unzip does not skip) must fail.
void CheckRefusedNames(const fs::path& zip, bool ok) {
  if (!ok) return;
  int code = 0;
  zip_t* archive = zip_open(zip.c_str(), ZIP_RDONLY, &code);
  if (!archive) return;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (!raw) continue;
    const std::string name = raw;
    if (name.find("__MACOSX") != std::string::npos || name.find(".DS_Store") != std::string::npos ||
        name.find(".zip") != std::string::npos) {
      continue;
    }
    if (!Z_SDK::ZipUnpack::IsSafeEntryName(name)) {
      std::fprintf(stderr, "unzip accepted the entry %s\n", name.c_str());
      std::abort();
    }
  }
  zip_discard(archive);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Scratch scratch;
  const fs::path zip = scratch.inner / "in.zip";
  const fs::path out = scratch.inner / "out";
  std::error_code ec;
  fs::remove_all(out, ec);
  if (!engine::WriteFileAtomic(zip.string(),
                               std::string_view(reinterpret_cast<const char*>(data), size)))
    return 0;
  const auto result = Z_SDK::ZipUnpack::UnpackArchive(zip.string(), out.string(), "", true);
  CheckConfined(scratch);
  CheckRefusedNames(zip, result.ok);
  return 0;
}
