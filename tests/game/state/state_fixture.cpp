/*
 * Gives tests raw access to the save folder, bypassing FileManager, and builds content folders
 * with chosen tables replaced.
 */
#include "state_fixture.h"

#include <filesystem>
#include <fstream>

#include "engine/file_io.h"
#include "engine/table_fragments.h"

namespace state_testing {

std::string StateTest::SaveBytes(const std::string& name) const {
  // The marker lets a test tell an absent file from an empty one, which gives an empty string.
  return engine::ReadFile(data_dir() + "/" + name).value_or("<none>");
}

void StateTest::PutFile(const std::string& name, const std::string& bytes) const {
  std::ofstream(data_dir() + "/" + name, std::ios::binary) << bytes;
}

std::string StateTest::ContentWith(const std::map<std::string, std::string>& replaced) {
  namespace fs = std::filesystem;
  // Overwriting lets a test call this more than once on the same folder.
  fs::copy(ShippedContent(), content_.path(),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  for (const auto& [name, text] : replaced) {
    // The whole table is replaced: its rows in the case folders go too.
    for (const auto& part : engine::table_fragments::FilesOf(content_.path(), name))
      fs::remove(part);
    std::string path = content_.path() + "/" + name + ".json";
    // This marker leaves the table with no file at all, for tests of absent content.
    if (text == "<missing>")
      fs::remove(path);
    else
      std::ofstream(path, std::ios::binary) << text;
  }
  GameDataAssets::UseFolder(content_.path());
  return content_.path();
}

}  // namespace state_testing
