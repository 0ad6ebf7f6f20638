#pragma once
// Named copies (archives) of the whole persistent data folder. The game zips
// and unzips; the maker's Java class com.zelkor.archive.UserFile keeps, lists
// and deletes them.
#include <optional>
#include <string>
#include <vector>

class ArchiveUtil {
 public:
  static constexpr const char* javaClass = "com.zelkor.archive.UserFile";

  // The class handle: made (and "init" called) on first use.
  static const char* GetClass();
  static bool CheckPermissions();
  // Zips the data folder into zip/<name>.zip and hands it to the Java class.
  // An empty name, or one that is not a plain file name, becomes the trusted
  // time "yyyy-MM-dd-HH-mm-ss".
  static void BakArchiv(const std::string& saveName);
  static std::optional<std::vector<std::string>> GetArchivList();
  static void DelArchiv(const std::string& filePath);
  // Puts the archive in place of the data folder, all at once or not at all;
  // success quits the game.
  static void RecoverArchiv(const std::string& filePath);

  // The restore button switches the key-value store off and closes its
  // SQLite file; a failed restore switches them back on.
  static void StopStores();
  static void ResumeStores();

  // A typed name usable as a file name: no separator, no "..", no control
  // or reserved character.
  static bool IsSafeArchiveName(const std::string& name);
  static std::string TimeStampName();
  // The top-level folders an archive leaves out.
  static std::vector<std::string> ExcludedFolders();
  // For tests: the class handle is made again.
  static void ResetForTests();
};
