/*
 * Draws a list of SVG jobs in two passes. The first hashes each job's text, fills its picture from
 * the cache when the entry still fits, and queues the rest. The second keeps a limited number of
 * child processes running and checks each one's output as it exits, in whatever order that
 * happens. Paths and hash travel with a queued job, so starting and finishing it agree on the same
 * files.
 */
#include "tools/bundle_builder/svg_rasterizer.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/file_io.h"
#include "engine/png_header.h"

extern char** environ;

namespace bundle_builder {

namespace fs = std::filesystem;

namespace {

// Part of every hash, so a change to how we rasterize redraws everything.
constexpr const char* kRasterKey = "rsvg-convert png 1\n";

// The raster key is fed in before the SVG text, so one digest covers both. Each byte becomes two
// lower case digits, high half first: 0x3a gives "3a".
std::string Sha256Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
  EVP_DigestUpdate(ctx, kRasterKey, std::strlen(kRasterKey));
  EVP_DigestUpdate(ctx, text.data(), text.size());
  EVP_DigestFinal_ex(ctx, digest, &n);
  EVP_MD_CTX_free(ctx);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < n; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

struct Paths {
  fs::path png, hash, tmp, log;
};

// Suffixes are appended as text because replacing an extension would cut a sprite name with a dot:
// "door.open" must give "door.open.png", not "door.png".
Paths PathsOf(const fs::path& cache, const SvgJob& job) {
  fs::path base = cache / job.bundle / job.sprite;
  Paths p;
  p.png = base.string() + ".png";
  p.hash = base.string() + ".sha256";
  p.tmp = base.string() + ".png.tmp";
  p.log = base.string() + ".log";
  return p;
}

// The PNG is the declared size; anything else means a damaged cache entry or
// a rasterizer that read the size differently.
bool MatchesDeclaredSize(const std::string& png, const SvgJob& job, std::string* why) {
  auto info = engine::ParsePngHeader(png, why);
  if (!info) return false;
  if (static_cast<int>(info->width) != job.width || static_cast<int>(info->height) != job.height) {
    *why = "rasterized at " + std::to_string(info->width) + "x" + std::to_string(info->height) +
           ", not the declared " + std::to_string(job.width) + "x" + std::to_string(job.height);
    return false;
  }
  return true;
}

// A missing file, another hash or a wrong size means a redraw, not an error, so the reason is
// dropped. The job is touched only on success.
bool ReuseCached(const Paths& p, const std::string& hash, SvgJob& job) {
  auto stored = engine::ReadFile(p.hash.string());
  if (!stored || *stored != hash) return false;
  auto png = engine::ReadFile(p.png.string());
  std::string why;
  if (!png || !MatchesDeclaredSize(*png, job, &why)) return false;
  job.png = std::move(*png);
  return true;
}

// Returns as soon as the child has started; the caller must wait for the pid.
pid_t Spawn(const std::string& program, const SvgJob& job, const Paths& p) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // Truncated at each start, so Finish quotes messages from this run alone.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, p.log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Named locals, because argv holds bare pointers into them until the spawn call returns.
  std::string source = job.source.string(), out = p.tmp.string();
  std::vector<char*> argv = {const_cast<char*>(program.c_str()),
                             const_cast<char*>("--format=png"),
                             const_cast<char*>("-o"),
                             out.data(),
                             source.data(),
                             nullptr};
  pid_t pid = -1;
  // The error comes back as the return value, not through errno. Arguments go straight to the
  // program with no shell, so spaces in paths need no quoting.
  int err = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0)
    throw std::runtime_error("cannot run " + program + ": " + std::strerror(err) +
                             " (scripts/setup installs librsvg2-bin)");
  return pid;
}

// After rsvg-convert exits: checks its picture and files it in the cache. The
// old hash goes first, so an interrupted build never pairs a hash with a
// picture drawn from another source.
std::string Finish(int status, const Paths& p, const std::string& hash, SvgJob& job) {
  std::string log = engine::ReadFile(p.log.string()).value_or("");
  while (!log.empty() && (log.back() == '\n' || log.back() == '\r')) log.pop_back();
  // A child killed by a signal has no exit code and counts as failed too.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "rsvg-convert failed" + (log.empty() ? std::string() : ": " + log);
  // The picture is checked under its temporary name, so a bad one never replaces the cached PNG.
  auto png = engine::ReadFile(p.tmp.string());
  std::string why;
  if (!png) return "rsvg-convert wrote no picture";
  if (!MatchesDeclaredSize(*png, job, &why)) return why;
  std::error_code ec;
  fs::remove(p.hash, ec);
  fs::rename(p.tmp, p.png, ec);
  if (ec) return p.png.string() + ": cannot be written: " + ec.message();
  if (auto failed = engine::TryWriteFileAtomic(p.hash.string(), hash))
    return p.hash.string() + ": " + *failed;
  // Reached only on success; after a failure the log stays beside the cache entry.
  fs::remove(p.log, ec);
  job.png = std::move(*png);
  return {};
}

}  // namespace

RasterStats Rasterize(std::vector<SvgJob>& jobs, const fs::path& cache, const std::string& program,
                      int parallel) {
  RasterStats stats;
  struct Pending {
    size_t job;
    Paths paths;
    std::string hash;
  };
  std::vector<Pending> todo;
  for (size_t i = 0; i < jobs.size(); ++i) {
    Paths p = PathsOf(cache, jobs[i]);
    std::string hash = Sha256Hex(jobs[i].svg);
    if (ReuseCached(p, hash, jobs[i])) {
      ++stats.reused;
      continue;
    }
    std::error_code ec;
    fs::create_directories(p.png.parent_path(), ec);
    if (ec)
      throw std::runtime_error(p.png.parent_path().string() +
                               ": cannot be created: " + ec.message());
    todo.push_back({i, std::move(p), std::move(hash)});
  }

  std::map<pid_t, const Pending*> running;
  std::string failure;
  size_t next = 0;
  // After the first failure nothing new starts, but children already running are still collected,
  // and their good pictures reach the cache for the next build.
  while (next < todo.size() || !running.empty()) {
    while (failure.empty() && next < todo.size() && static_cast<int>(running.size()) < parallel) {
      const Pending& t = todo[next++];
      try {
        running[Spawn(program, jobs[t.job], t.paths)] = &t;
      } catch (const std::runtime_error& e) {
        failure = e.what();
      }
    }
    // Happens when a failure leaves jobs queued with no child running; waiting then would fail and
    // hide the real message.
    if (running.empty()) break;
    int status = 0;
    pid_t pid = waitpid(-1, &status, 0);
    if (pid < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("waiting for rsvg-convert: ") + std::strerror(errno));
    }
    auto it = running.find(pid);
    // The wait accepts any child of this process, so a pid not started here is passed over.
    if (it == running.end()) continue;
    const Pending& t = *it->second;
    running.erase(it);
    SvgJob& job = jobs[t.job];
    std::string why = Finish(status, t.paths, t.hash, job);
    if (!why.empty() && failure.empty()) failure = job.source.string() + ": " + why;
    if (why.empty()) stats.drawn.push_back(job.bundle + "/" + job.sprite);
  }
  if (!failure.empty()) throw std::runtime_error(failure);
  // Jobs finish in varying order; sorting keeps the report steady.
  std::sort(stats.drawn.begin(), stats.drawn.end());
  return stats;
}

}  // namespace bundle_builder
