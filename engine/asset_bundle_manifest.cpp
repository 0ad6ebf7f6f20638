/*
 * Reads the list of bundles and their dependencies from JSON and answers questions about it. Parse
 * accepts a document only if names are unique and each dependency is itself listed, so the queries
 * work on a closed graph. Cycles are accepted, and GetAllDependencies copes with them.
 */
#include "engine/asset_bundle_manifest.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/bundle_format.h"

namespace engine {

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(const std::string& text,
                                                                std::string* error) {
  // `error` may be null; the reason is then dropped.
  auto fail = [&](const std::string& what) -> std::shared_ptr<AssetBundleManifest> {
    if (error) *error = what;
    return nullptr;
  };
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return fail("manifest is not valid JSON");
  if (!j.is_object() || !j.contains("bundles") || !j["bundles"].is_array())
    return fail("manifest has no \"bundles\" list");
  auto m = std::make_shared<AssetBundleManifest>();
  m->set_name(bundle_format::kManifestAsset);
  for (auto& b : j["bundles"]) {
    if (!b.is_object() || !b.contains("name") || !b["name"].is_string() ||
        b["name"].get<std::string>().empty())
      return fail("manifest has a bundle without a name");
    std::string name = b["name"].get<std::string>();
    if (m->deps_.count(name)) return fail("manifest lists bundle \"" + name + "\" twice");
    std::vector<std::string> deps;
    if (b.contains("dependencies")) {
      if (!b["dependencies"].is_array())
        return fail("manifest bundle \"" + name + "\" has a bad dependency list");
      for (auto& d : b["dependencies"]) {
        if (!d.is_string())
          return fail("manifest bundle \"" + name + "\" has a dependency that is not a name");
        deps.push_back(d.get<std::string>());
      }
    }
    m->order_.push_back(name);
    m->deps_[name] = std::move(deps);
  }
  // A second pass, once all names are known, so a bundle may depend on one listed after it.
  for (auto& [name, deps] : m->deps_)
    for (auto& d : deps)
      if (!m->deps_.count(d))
        return fail("manifest bundle \"" + name + "\" depends on unknown bundle \"" + d + "\"");
  return m;
}

// An unknown bundle gives an empty list, the same as a bundle with no dependencies.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(
    const std::string& bundle) const {
  auto it = deps_.find(bundle);
  return it == deps_.end() ? std::vector<std::string>{} : it->second;
}

// Walks depth first and adds a bundle after its own dependencies. If a needs b and c, and b needs
// c, visiting a goes to b, then c, and the result is c, b; c is then skipped as a's second
// dependency.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
  std::vector<std::string> out;
  // Starting with the bundle itself also keeps it out of its own result when a cycle leads back to
  // it.
  std::set<std::string> seen{bundle};  // a cycle cannot loop for ever
  std::function<void(const std::string&)> visit = [&](const std::string& b) {
    auto it = deps_.find(b);
    if (it == deps_.end()) return;
    for (auto& d : it->second) {
      if (!seen.insert(d).second) continue;
      visit(d);
      out.push_back(d);
    }
  };
  visit(bundle);
  return out;
}

}  // namespace engine
