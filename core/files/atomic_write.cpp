/*
 * Writes the data to a uniquely named sibling file, flushes and closes it, then renames it over
 * the target. Each failure after creation deletes the temporary file and returns the reason,
 * leaving the target as it was.
 */
#include "core/files/atomic_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/file_io.h"

namespace core {

namespace {

std::string TempNameFor(const std::string& path) {
  // The process id separates processes and the atomic counter separates threads and repeated
  // calls, so concurrent writers of one path do not share a temporary file.
  static std::atomic<unsigned> counter{0};
  return path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

std::string Failure(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

}  // namespace

std::optional<std::string> WriteFileReplacing(const std::string& path, std::string_view data) {
  const std::string tmp = TempNameFor(path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Failure("cannot create", tmp, errno);
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      // A signal interrupted the call before any byte was written, so the same range is tried
      // again.
      if (errno == EINTR) continue;
      // Saved first, because close and unlink may overwrite errno.
      int err = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      return Failure("cannot write", tmp, err);
    }
    // A write may accept fewer bytes than asked: after 4096 of 10000, the loop continues with the
    // remaining 5904.
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Flushed before the rename, so the new name does not come to stand for data still waiting to
  // reach the disk.
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    return Failure("cannot flush", tmp, err);
  }
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return Failure("cannot close", tmp, err);
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return Failure("cannot replace", path, err);
  }
  return std::nullopt;
}

std::optional<std::string> CopyFileReplacing(const std::string& source, const std::string& target) {
  // The source is read whole into memory before the target is touched, so an unreadable source
  // changes nothing.
  std::optional<std::string> bytes = engine::ReadFile(source);
  if (!bytes) return "cannot read " + source;
  return WriteFileReplacing(target, *bytes);
}

}  // namespace core
