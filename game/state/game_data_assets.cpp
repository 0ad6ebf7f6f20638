/*
 * Serves a table's text either from an installed source function or from a folder on disk. Both
 * settings live in function-local statics that Load consults, so SetSource and UseFolder take
 * effect from the next Load. A failed folder read is logged when the reader gives a reason.
 */
#include "game/state/game_data_assets.h"

#include "engine/application.h"
#include "engine/debug.h"
#include "engine/table_fragments.h"

namespace {

GameDataAssets::Source& CurrentSource() {
  static GameDataAssets::Source source;
  return source;
}

std::string& Folder() {
  static std::string folder;
  return folder;
}

bool IsPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

std::string GameDataAssets::DefaultFolder() {
  return engine::Application::streamingAssetsPath() + "/gamedatas";
}

std::optional<std::string> GameDataAssets::Load(const std::string& assetName) {
  if (CurrentSource()) return CurrentSource()(assetName);
  if (!IsPlainName(assetName)) return std::nullopt;
  // An empty folder name, also one passed to UseFolder, means the default folder.
  std::string folder = Folder().empty() ? DefaultFolder() : Folder();
  // A table's rows may be split over the case folders, as the bundle joins them.
  std::string why;
  auto text = engine::table_fragments::Read(folder, assetName, &why);
  if (!why.empty()) engine::Debug::LogError("GameDataAssets: " + why);
  // Drops a UTF-8 byte order mark, so the parser's input starts at the first real character.
  if (text && text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
  return text;
}

void GameDataAssets::SetSource(Source source) {
  CurrentSource() = std::move(source);
}

void GameDataAssets::UseFolder(const std::string& folder) {
  // The source must go, because Load asks it first and would not reach the folder.
  CurrentSource() = nullptr;
  Folder() = folder;
}
