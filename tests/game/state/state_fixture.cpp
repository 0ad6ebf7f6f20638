#include "state_fixture.h"

#include <filesystem>
#include <fstream>

#include "engine/file_io.h"

namespace state_testing {

std::string StateTest::SaveBytes(const std::string& name) const {
  return engine::ReadFile(data_dir() + "/" + name).value_or("<none>");
}

void StateTest::PutFile(const std::string& name, const std::string& bytes) const {
  std::ofstream(data_dir() + "/" + name, std::ios::binary) << bytes;
}

std::string StateTest::ContentWith(const std::map<std::string, std::string>& replaced) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(ShippedContent()))
    fs::copy_file(entry.path(), content_.path() + "/" + entry.path().filename().string(),
                  fs::copy_options::overwrite_existing);
  for (const auto& [name, text] : replaced) {
    std::string path = content_.path() + "/" + name + ".json";
    if (text == "<missing>")
      fs::remove(path);
    else
      std::ofstream(path, std::ios::binary) << text;
  }
  GameDataAssets::UseFolder(content_.path());
  return content_.path();
}

}  // namespace state_testing
