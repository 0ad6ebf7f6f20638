#pragma once
// Replaces the top-level entries of the persistent data folder with a staged
// image, so that a failure or a crash at any moment leaves either the old
// data or the new data, whole.
//
// The image is built in "cos_temp/restore/new" (same file system, so every
// move is one rename). A journal listing the old and new entries is written
// before the first live entry moves; the swap then moves each old entry to
// "cos_temp/restore/old" and the new one into place. A failure during the
// swap moves everything back. At boot, `Recover` finishes a swap whose
// journal is there, and throws away a staging area that never got one.
#include <functional>
#include <set>
#include <string>
#include <vector>

class SaveFolderSwap {
 public:
  // `persistent`: the persistent data folder; its "cos_temp" never moves.
  explicit SaveFolderSwap(std::string persistent);

  // Which top-level entries take part: the others stay where they are.
  using Include = std::function<bool(const std::string& name)>;

  // Empties the staging area and copies the live entries that take part
  // into it, to be edited into the new image; every entry of the image
  // replaces its live twin. False (with `error`) on failure.
  bool Stage(std::string& error, Include include = nullptr);
  const std::string& stagedRoot() const { return newDir_; }
  // Swaps the staged image in. On failure the live data is as before.
  bool Commit(std::string& error);
  // Drops the staging area (after a failure before the commit).
  void Discard();

  // Finishes or undoes an interrupted swap; safe to call at every boot.
  static void Recover(const std::string& persistent);

  // Tests: called at each step with its name; a test may throw to inject a
  // failure there, or sleep to widen the moment.
  static std::function<void(const std::string& step)>& StepHook();
  static void Step(const std::string& step);

 private:
  static void ForgetCaches();
  static std::string RestoreDir(const std::string& persistent);
  static bool RollForward(const std::string& persistent, std::string& error);

  std::string persistent_, root_, newDir_, oldDir_, journal_;
  Include include_;
};
