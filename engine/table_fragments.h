#pragma once
// A data table of the game may be split over several JSON files: the file
// "<name>.json" of a folder and one "<name>.json" in each of its subfolders
// (one per case), so each case keeps its own rows. Every file is an object
// of named row lists; the lists of one name are joined in file order, and
// members that are not lists must be the same in every file.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine::table_fragments {

// Adds the rows of `part` to `whole`; false with the reason otherwise.
bool Join(nlohmann::json& whole, const nlohmann::json& part, std::string* why);

// The files of table `name` under `folder`: the folder's own file first,
// then its subfolders' in name order. Only files that exist.
std::vector<std::string> FilesOf(const std::string& folder, const std::string& name);

// The joined table as text; the file's own bytes when it is in one file.
// nullopt when no file holds it, or with `why` when one does not join.
std::optional<std::string> Read(const std::string& folder, const std::string& name,
                                std::string* why);

}  // namespace engine::table_fragments
