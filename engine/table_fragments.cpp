/*
 * Finds the JSON files that hold parts of one table and merges them into a single text. Read takes
 * the list from FilesOf, returns a lone file's text without parsing it, and otherwise parses the
 * files in turn and folds each into the first with Join. The order of the list therefore decides
 * the order of the rows.
 */
#include "engine/table_fragments.h"

#include <algorithm>
#include <filesystem>

#include "engine/file_io.h"

namespace engine::table_fragments {

namespace fs = std::filesystem;

// Joining {"a":[1]} and {"a":[2]} gives {"a":[1,2]}; repeated rows are kept. On a conflict the
// keys handled earlier are already in `whole`, so a caller has to discard it, as Read does.
bool Join(nlohmann::json& whole, const nlohmann::json& part, std::string* why) {
  if (!whole.is_object() || !part.is_object()) {
    if (why) *why = "a table file is not a JSON object";
    return false;
  }
  for (const auto& [key, value] : part.items()) {
    auto it = whole.find(key);
    if (it == whole.end()) {
      whole[key] = value;
    } else if (it->is_array() && value.is_array()) {
      it->insert(it->end(), value.begin(), value.end());
    } else if (*it != value) {
      if (why) *why = "\"" + key + "\" is not a row list and differs between the files";
      return false;
    }
  }
  return true;
}

std::vector<std::string> FilesOf(const std::string& folder, const std::string& name) {
  std::vector<std::string> files;
  const std::string file = name + ".json";
  std::error_code ec;
  if (fs::is_regular_file(fs::path(folder) / file, ec)) files.push_back(folder + "/" + file);
  std::vector<fs::path> subfolders;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_directory(ec) && it->path().filename().string()[0] != '.')
      subfolders.push_back(it->path());
  // Directory iteration has no specified order; sorting makes the row order repeatable.
  std::sort(subfolders.begin(), subfolders.end());
  for (const auto& sub : subfolders)
    if (fs::is_regular_file(sub / file, ec)) files.push_back((sub / file).string());
  return files;
}

namespace {

std::string WithoutBom(std::string text) {
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  return text;
}

}  // namespace

std::optional<std::string> Read(const std::string& folder, const std::string& name,
                                std::string* why) {
  const auto files = FilesOf(folder, name);
  // `why` stays untouched here, which lets a caller tell an absent table from a failed one.
  if (files.empty()) return std::nullopt;
  if (files.size() == 1) {
    auto text = ReadFile(files[0]);
    if (!text && why) *why = files[0] + ": cannot be read";
    return text;
  }
  nlohmann::json whole;
  for (const auto& file : files) {
    auto text = ReadFile(file);
    if (!text) {
      if (why) *why = file + ": cannot be read";
      return std::nullopt;
    }
    auto part = nlohmann::json::parse(WithoutBom(std::move(*text)), nullptr, false);
    if (part.is_discarded()) {
      if (why) *why = file + ": not valid JSON";
      return std::nullopt;
    }
    std::string reason;
    // Null marks that no file has been taken yet. A first file holding just `null` still stops
    // below, since it sets a reason.
    if (whole.is_null()) {
      whole = std::move(part);
      if (!whole.is_object()) reason = "a table file is not a JSON object";
    } else {
      Join(whole, part, &reason);
    }
    if (!reason.empty()) {
      if (why) *why = file + ": " + reason;
      return std::nullopt;
    }
  }
  return whole.dump(1);
}

}  // namespace engine::table_fragments
