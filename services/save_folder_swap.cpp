/*
 * Swaps a staged copy of the save into the live folder by renames, with a journal that tells how
 * far things may have got. Stage fills "new", the caller edits it, and Commit writes the journal,
 * runs RollForward and cleans up or moves everything back. Recover runs the same RollForward after
 * an interrupted swap. What is left to do is read from which files exist, not from stored
 * progress, so the order of renames and of journal writes and removals matters.
 */
#include "services/save_folder_swap.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/files/file_util.h"
#include "core/logging/log.h"
#include "core/user_data.h"
#include "engine/player_prefs.h"

namespace fs = std::filesystem;

namespace {

// The staging area lies in this folder, inside the data folder itself; listing it as a live entry
// would make the staging copy itself and the swap move its own files.
constexpr const char* kKeep = "cos_temp";

std::vector<std::string> LiveEntries(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  // The error_code forms do not throw on a file system error: an unreadable folder gives an empty
  // list, and an error midway ends the list there.
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name != kKeep) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is gone still counts as present.
  // An entry that cannot be queried counts as absent.
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

struct Journal {
  std::set<std::string> olds, news;
};

std::optional<Journal> ReadJournal(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  Journal j;
  std::string line;
  bool complete = false;
  while (std::getline(in, line)) {
    if (line == "end")
      complete = true;
    else if (line.starts_with("O "))
      j.olds.insert(line.substr(2));
    else if (line.starts_with("N "))
      j.news.insert(line.substr(2));
  }
  // Commit writes "end" last, so a journal cut short lacks it and counts as none.
  if (!complete) return std::nullopt;
  return j;
}

void Move(const fs::path& from, const fs::path& to) {
  // The step is told before the rename, so a hook that throws here leaves the entry where it was.
  SaveFolderSwap::Step("move " + from.filename().string());
  fs::rename(from, to);
}

}  // namespace

std::function<void(const std::string&)>& SaveFolderSwap::StepHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

void SaveFolderSwap::ForgetCaches() {
  // Read again from the swapped files, so that no cached copy of the old
  // data is written back over them.
  engine::PlayerPrefs::Reload();
  Zelkor::Core::UserData::Forget();
}

void SaveFolderSwap::Step(const std::string& step) {
  if (auto& hook = StepHook()) hook(step);
}

std::string SaveFolderSwap::RestoreDir(const std::string& persistent) {
  return persistent + "/" + kKeep + "/restore";
}

SaveFolderSwap::SaveFolderSwap(std::string persistent) : persistent_(std::move(persistent)) {
  root_ = RestoreDir(persistent_);
  newDir_ = root_ + "/new";
  oldDir_ = root_ + "/old";
  journal_ = root_ + "/journal";
}

bool SaveFolderSwap::Stage(std::string& error, Include include) {
  include_ = std::move(include);
  // A swap cut short keeps its journal and both sets of entries in the staging area, so it is
  // finished before that area is emptied below.
  Recover(persistent_);
  try {
    fs::remove_all(root_);
    fs::create_directories(newDir_);
    for (const auto& name : LiveEntries(persistent_)) {
      // Without a filter every live entry is copied.
      if (include_ && !include_(name)) continue;
      Step("stage " + name);
      const fs::path from = fs::path(persistent_) / name, to = fs::path(newDir_) / name;
      std::error_code ec;
      const auto st = fs::symlink_status(from, ec);
      bool ok = true;
      if (st.type() == fs::file_type::directory)
        ok = Zelkor::Core::FileUtil::CopyFolder(from, to, true);
      else if (st.type() == fs::file_type::regular)
        ok = Zelkor::Core::FileUtil::CopyFile(from, to, true);
      // Links and other kinds are not part of the save.
      if (!ok) throw std::runtime_error("cannot stage " + name);
    }
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    // Staging only copies, so dropping the staging area is all the undoing a failure needs.
    Discard();
    return false;
  }
}

void SaveFolderSwap::Discard() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

bool SaveFolderSwap::Commit(std::string& error) {
  try {
    fs::create_directories(oldDir_);
    std::ostringstream text;
    std::set<std::string> news;
    // The names come from the folder as it is now, because the caller may have added or removed
    // entries since Stage.
    for (auto it = fs::directory_iterator(newDir_); it != fs::directory_iterator(); ++it)
      news.insert(it->path().filename().string());
    // An old entry leaves when it took part, or when the image has its twin.
    for (const auto& name : LiveEntries(persistent_))
      if (!include_ || include_(name) || news.count(name)) text << "O " << name << "\n";
    // With live entries a and b, image entries b and c and no filter, the lines are "O a", "O b",
    // "N b", "N c" and "end": a only leaves, b is replaced, c is new.
    for (const auto& name : news) text << "N " << name << "\n";
    text << "end\n";
    Step("journal");
    // The turning point: up to here no live entry has moved and Discard is enough; once the
    // journal is whole, Recover will carry the swap through.
    if (!Zelkor::Core::FileUtil::WriteFileToByte(journal_, text.str()))
      throw std::runtime_error("cannot write the restore journal");
  } catch (const std::exception& e) {
    error = e.what();
    Discard();
    return false;
  }
  if (RollForward(persistent_, error)) {
    ForgetCaches();
    std::error_code ec;
    fs::remove(journal_, ec);
    Discard();
    return true;
  }
  // Put the old entries back where they were.
  auto journal = ReadJournal(journal_);
  try {
    // New entries go back first, to free the names their old twins need. A live entry is taken for
    // the new one only when its staged copy is gone and its old twin, if the journal lists one, is
    // in "old"; otherwise it may still be the player's old data.
    for (const auto& name : journal ? journal->news : std::set<std::string>{}) {
      const fs::path live = fs::path(persistent_) / name, staged = fs::path(newDir_) / name;
      if (Exists(live) && !Exists(staged) &&
          (!journal->olds.count(name) || Exists(fs::path(oldDir_) / name)))
        fs::rename(live, staged);
    }
    for (const auto& name : journal ? journal->olds : std::set<std::string>{}) {
      const fs::path live = fs::path(persistent_) / name, old = fs::path(oldDir_) / name;
      if (Exists(old) && !Exists(live)) fs::rename(old, live);
    }
    std::error_code ec;
    // The journal goes before the rest: if it outlived a half-finished Discard, the next Recover
    // would start the swap again from a partly deleted image.
    fs::remove(journal_, ec);
    Discard();
  } catch (const std::exception& e) {
    // The journal stays: the next boot finishes the swap instead.
    Log::e("SaveFolderSwap", std::string("rollback failed: ") + e.what());
  }
  // The error reported is the one that stopped the swap; a failed rollback only reaches the log.
  return false;
}

// Can be run again after a stop at any rename, as each move is made only when the files show that
// it is still due. It is static because Recover has no swap object at boot.
bool SaveFolderSwap::RollForward(const std::string& persistent, std::string& error) {
  const std::string root = RestoreDir(persistent);
  auto journal = ReadJournal(root + "/journal");
  if (!journal) {
    error = "no restore journal";
    return false;
  }
  try {
    std::set<std::string> all = journal->olds;
    all.insert(journal->news.begin(), journal->news.end());
    // The set joins both lists, so a name that is old and new is handled once, its old entry
    // leaving just before the new one arrives.
    for (const auto& name : all) {
      const fs::path live = fs::path(persistent) / name;
      const fs::path old = fs::path(root) / "old" / name, staged = fs::path(root) / "new" / name;
      // An old entry leaves first, unless it already has (or the new one
      // is already in place, in which case the staged copy is gone).
      if (journal->olds.count(name) && Exists(live) && !Exists(old) && Exists(staged))
        Move(live, old);
      // An entry without a new twin has no staged copy to look for; being live and not yet in
      // "old" is enough.
      if (!journal->news.count(name) && journal->olds.count(name) && Exists(live) && !Exists(old))
        Move(live, old);
      // If the last run stopped after b had left for "old", b is not live now, both tests above
      // fail, and this line puts the staged b in place. No staged copy means that nothing is left
      // to bring in.
      if (Exists(staged)) Move(staged, live);
    }
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

void SaveFolderSwap::Recover(const std::string& persistent) {
  const std::string root = RestoreDir(persistent);
  std::error_code ec;
  if (!fs::exists(root, ec)) return;
  // Without a complete journal no swap is under way, so the folder is just deleted below.
  if (ReadJournal(root + "/journal")) {
    std::string error;
    if (!RollForward(persistent, error)) {
      Log::e("SaveFolderSwap", "cannot finish an interrupted restore: " + error);
      // Leaves the journal and the moved entries in place, so that a later call can try again.
      return;
    }
    Log::w("SaveFolderSwap", "finished an interrupted restore");
    ForgetCaches();
  }
  fs::remove_all(root, ec);
}
