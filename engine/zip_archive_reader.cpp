/*
 * Opens a zip archive from a string through libzip and hands out whole entries by name. Open takes
 * over the bytes, checks the file names and fills index_, which maps a name to its libzip index;
 * Read looks the entry up there and unpacks it on demand. The libzip handle reads straight from
 * data_, so that string must stay unchanged while zip_ is open.
 */
#include "engine/zip_archive_reader.h"

#include <zip.h>

namespace engine {

namespace {
constexpr uint64_t kMaxEntryBytes = 512ull << 20;  // no entry of ours comes near this
}

bool ZipArchiveReader::IsSafeEntryName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
  if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
  // Compares whole parts between slashes, so "a/../b" is refused while "a..b/c" passes. After a
  // trailing slash start equals the size, and the last part is simply empty.
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

std::unique_ptr<ZipArchiveReader> ZipArchiveReader::Open(std::string data, std::string* error) {
  std::unique_ptr<ZipArchiveReader> reader(new ZipArchiveReader());
  reader->data_ = std::move(data);
  zip_error_t zerr;
  zip_error_init(&zerr);
  // The buffer is not copied, and the 0 tells libzip not to free it. The move into data_ must come
  // first, because a short string changes address when moved.
  zip_source_t* src =
      zip_source_buffer_create(reader->data_.data(), reader->data_.size(), 0, &zerr);
  if (!src) {
    if (error) *error = std::string("cannot read the archive: ") + zip_error_strerror(&zerr);
    zip_error_fini(&zerr);
    return nullptr;
  }
  zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
  if (!za) {
    if (error) *error = std::string("not a valid zip archive: ") + zip_error_strerror(&zerr);
    // A failed open leaves the source with the caller; after a successful one the archive owns it.
    zip_source_free(src);
    zip_error_fini(&zerr);
    return nullptr;
  }
  zip_error_fini(&zerr);
  reader->zip_ = za;
  zip_int64_t n = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* raw = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    // A missing name becomes an empty one, which IsSafeEntryName refuses.
    std::string name = raw ? raw : "";
    if (!name.empty() && name.back() == '/') continue;  // a folder
    if (!IsSafeEntryName(name)) {
      if (error) *error = "entry \"" + name + "\" escapes the archive's folder";
      return nullptr;
    }
    // If a name occurs twice, the later entry replaces the earlier one.
    reader->index_[name] = static_cast<uint64_t>(i);
  }
  return reader;
}

ZipArchiveReader::~ZipArchiveReader() {
  // The destructor body runs before the members are destroyed, so data_ still exists while libzip
  // lets go of it.
  if (zip_) zip_discard(static_cast<zip_t*>(zip_));
}

std::vector<std::string> ZipArchiveReader::Entries() const {
  std::vector<std::string> out;
  for (auto& [name, _] : index_) out.push_back(name);
  return out;
}

std::optional<std::string> ZipArchiveReader::Read(const std::string& entry,
                                                  std::string* error) const {
  auto it = index_.find(entry);
  if (it == index_.end()) {
    if (error) *error = "no entry \"" + entry + "\"";
    return std::nullopt;
  }
  auto* za = static_cast<zip_t*>(zip_);
  zip_stat_t st;
  zip_stat_init(&st);
  // The size is the archive's own claim, so it is checked against the limit before that much
  // memory is allocated.
  if (zip_stat_index(za, it->second, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
      st.size > kMaxEntryBytes) {
    if (error) *error = "entry \"" + entry + "\" has no readable size or is too large";
    return std::nullopt;
  }
  zip_file_t* f = zip_fopen_index(za, it->second, 0);
  if (!f) {
    if (error) *error = "entry \"" + entry + "\" cannot be opened: " + zip_strerror(za);
    return std::nullopt;
  }
  std::string out(static_cast<size_t>(st.size), '\0');
  // An empty entry needs no read. An error returns -1 and a short read returns fewer bytes, so
  // both fail the comparison below.
  zip_int64_t got = out.empty() ? 0 : zip_fread(f, out.data(), out.size());
  bool ok = got == static_cast<zip_int64_t>(out.size());
  // The error text belongs to f, so it is copied before zip_fclose.
  if (!ok && error) *error = "entry \"" + entry + "\" is damaged: " + zip_file_strerror(f);
  zip_fclose(f);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace engine
