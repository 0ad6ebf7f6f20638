/*
 * Reads whole files and replaces files in one step. A write goes to a temporary file that is
 * flushed, closed and then renamed over the target, so a reader sees either the old content or the
 * new.
 */
#include "engine/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/debug.h"

namespace engine {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  // An empty file gives an empty string, not nullopt: copying no characters sets the fail bit on
  // `out`, while only a read error counts here.
  if (in.bad()) return std::nullopt;
  return out.str();
}

// The result is the error message, so nullopt means success.
std::optional<std::string> TryWriteFileAtomic(const std::string& path, std::string_view data) {
  static std::atomic<unsigned> counter{0};
  auto failure = [](const std::string& what, const std::string& file, int err) {
    return what + " " + file + ": " + std::strerror(err);
  };
  // The process id and counter keep simultaneous writers apart. Staying in the target's directory
  // keeps the rename within one file system.
  const std::string tmp = path + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(counter++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return failure("cannot write", tmp, errno);
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first, since close and unlink may overwrite errno.
      int err = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      return failure("cannot write", tmp, err);
    }
    // A write may take only part of the data, so the loop goes on from there.
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    return failure("cannot flush", tmp, err);
  }
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return failure("cannot close", tmp, err);
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return failure("cannot replace", path, err);
  }
  return std::nullopt;
}

bool WriteFileAtomic(const std::string& path, std::string_view data) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  // The error code is not checked: if the directory is missing, opening the temporary file fails
  // and that gets logged.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (std::optional<std::string> failure = TryWriteFileAtomic(path, data)) {
    Debug::LogError(*failure);
    return false;
  }
  return true;
}

}  // namespace engine
