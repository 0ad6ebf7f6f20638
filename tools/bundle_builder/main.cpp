// Builds the game's bundles: one zip archive per folder of the source folder
// (named after the folder), plus the manifest bundle that lists every bundle
// and its dependencies.
//
//   bundle_builder <source folder>... <output folder> [--manifest NAME]
//                  [--cache FOLDER] [--rsvg PROGRAM] [--jobs N] [--over FOLDER]...
//
// Several source folders add their bundles together (tests add their own to
// the game's); folders of one name in several sources make one bundle, whose
// assets must then have distinct names. A source given with "--over FOLDER"
// is laid over the others: its assets replace theirs of the same name (a
// test's stand-in for a shipped case layout).
//
// A folder may hold "bundle.json": {"dependencies": ["commtex"],
// "borders": {"frame": [8, 8, 8, 8]}, "joinTables": true}. With "joinTables",
// JSON files of one name in the folder and its subfolders make one asset,
// their row lists joined (the data tables keep each case's rows in a folder
// of its own). Every source file is checked (PNG and
// WAV headers, sprite descriptors, JSON documents) so a bad file fails the
// build with its path and the fault.
//
// Drawings ("<sprite>.svg", usually under content/art/<bundle>/) become the
// sprite's PNG at the size the SVG declares, rasterized by rsvg-convert into
// the cache folder (default: "svg-cache" beside the output folder) and only
// again when the SVG changes. "<sprite>.sprite.json" beside a drawing holds
// its {"border": [l, b, r, t]}; elsewhere it is a placeholder descriptor,
// which must go once the sprite is drawn.
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/bundle_format.h"
#include "engine/file_io.h"
#include "engine/png_header.h"
#include "engine/sprite_loader.h"
#include "engine/table_fragments.h"
#include "engine/wav_header.h"
#include "tools/bundle_builder/svg_rasterizer.h"
#include "tools/bundle_builder/svg_size.h"

namespace fs = std::filesystem;
namespace bf = engine::bundle_format;

namespace {

struct Failure {
  std::string what;
};

[[noreturn]] void Fail(const std::string& what) {
  throw Failure{what};
}

struct SourceAsset {
  std::string name;
  engine::AssetType type;
  std::string file;  // entry in the archive
  std::string path;  // on disk
  std::string data;
  bool placeholder = false;
  int drawing = -1;  // index of its rasterizer job, for sprites drawn as SVG
};

struct Bundle {
  std::string name;
  std::vector<std::string> deps;
  std::vector<SourceAsset> assets;
  std::map<std::string, nlohmann::json> borders;
  bool joinTables = false;
};

bool ValidBundleName(const std::string& n) {
  if (n.empty() || n[0] == '.') return false;
  return std::all_of(n.begin(), n.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
}

std::string ReadOrFail(const fs::path& p) {
  auto data = engine::ReadFile(p.string());
  if (!data) Fail(p.string() + ": cannot be read");
  return *data;
}

std::string Describe(const SourceAsset& a) {
  if (a.drawing >= 0) return "drawn in " + a.path;
  if (a.placeholder) return "a placeholder descriptor " + a.path;
  return a.path;
}

// Two assets of one name and type in one bundle; a drawing that still has its
// placeholder says which file to delete.
[[noreturn]] void FailTwice(const SourceAsset& first, const SourceAsset& second,
                            const std::string& bundle) {
  const SourceAsset* drawn = first.drawing >= 0 ? &first : second.drawing >= 0 ? &second : nullptr;
  const SourceAsset* other = drawn == &first ? &second : &first;
  if (drawn && other->placeholder)
    Fail(drawn->path + ": sprite \"" + drawn->name + "\" of bundle " + bundle +
         " is drawn here and also defined by " + other->path +
         "; delete that placeholder descriptor");
  Fail(second.path + ": a second " + engine::AssetTypeName(second.type) + " named \"" +
       second.name + "\" in bundle " + bundle + " (the first is " + Describe(first) + ")");
}

// "<sprite>.sprite.json" beside "<sprite>.svg": the border and nothing else
// (the drawing gives the size and the colours).
nlohmann::json ReadDrawingBorder(const fs::path& p) {
  auto j = nlohmann::json::parse(ReadOrFail(p), nullptr, false);
  if (j.is_discarded() || !j.is_object()) Fail(p.string() + ": not a JSON object");
  for (auto& [key, value] : j.items())
    if (key != "border")
      Fail(p.string() + ": \"" + key +
           "\" does not belong beside a drawing; only \"border\" does (the SVG gives the rest)");
  if (!j.contains("border")) Fail(p.string() + ": no \"border\"");
  engine::Vector4 parsed;
  std::string why;
  if (!engine::ParseSpriteBorder(j["border"], &parsed, &why)) Fail(p.string() + ": " + why);
  return j["border"];
}

void CheckAsset(const SourceAsset& a) {
  std::string why;
  if (a.drawing >= 0) return;  // checked when rasterized
  switch (a.type) {
    case engine::AssetType::Sprite:
      if (a.placeholder ? !engine::SpriteFromDescriptor(a.name, a.data, &why)
                        : !engine::ParsePngHeader(a.data, &why))
        Fail(a.path + ": " + why);
      break;
    case engine::AssetType::AudioClip:
      if (!engine::ParseWavHeader(a.data, &why)) Fail(a.path + ": " + why);
      break;
    case engine::AssetType::Font: {
      std::string_view head(a.data.data(), std::min<size_t>(a.data.size(), 4));
      if (head != std::string_view("\x00\x01\x00\x00", 4) && head != "OTTO" && head != "true" &&
          head != "ttcf")
        Fail(a.path + ": not a TrueType or OpenType font");
      break;
    }
    case engine::AssetType::TextAsset:
      if (a.file.size() > 5 && a.file.compare(a.file.size() - 5, 5, ".json") == 0 &&
          nlohmann::json::parse(a.data, nullptr, false).is_discarded())
        Fail(a.path + ": not valid JSON");
      break;
    default:
      break;
  }
}

bool IsJsonText(const SourceAsset& a) {
  return a.type == engine::AssetType::TextAsset && a.file.size() > 5 &&
         a.file.compare(a.file.size() - 5, 5, ".json") == 0;
}

// The rows of a case's part of a table joined onto the table (files come in
// path order, so the folder's own file first).
void JoinTable(SourceAsset& table, const SourceAsset& part) {
  auto whole = nlohmann::json::parse(table.data, nullptr, false);
  auto rows = nlohmann::json::parse(part.data, nullptr, false);
  std::string why;
  if (!engine::table_fragments::Join(whole, rows, &why)) Fail(part.path + ": " + why);
  table.data = whole.dump(1);
  table.path += " + " + part.path;
}

Bundle ReadBundle(const fs::path& folder, std::vector<bundle_builder::SvgJob>* drawings) {
  Bundle b;
  b.name = folder.filename().string();
  if (!ValidBundleName(b.name))
    Fail(folder.string() + ": bundle folder names are lower case letters, digits, '_', '-' or '.'");
  fs::path settings = folder / bf::kFolderSettings;
  if (fs::exists(settings)) {
    auto j = nlohmann::json::parse(ReadOrFail(settings), nullptr, false);
    if (j.is_discarded() || !j.is_object()) Fail(settings.string() + ": not a JSON object");
    if (j.contains("dependencies")) {
      if (!j["dependencies"].is_array())
        Fail(settings.string() + ": \"dependencies\" must be a list of names");
      for (auto& d : j["dependencies"]) {
        if (!d.is_string()) Fail(settings.string() + ": \"dependencies\" must be a list of names");
        b.deps.push_back(d.get<std::string>());
      }
    }
    if (j.contains("joinTables")) {
      if (!j["joinTables"].is_boolean())
        Fail(settings.string() + ": \"joinTables\" must be true or false");
      b.joinTables = j["joinTables"].get<bool>();
    }
    if (j.contains("borders")) {
      if (!j["borders"].is_object())
        Fail(settings.string() + ": \"borders\" must map sprite names to borders");
      for (auto& [name, border] : j["borders"].items()) {
        engine::Vector4 parsed;
        std::string why;
        if (!engine::ParseSpriteBorder(border, &parsed, &why))
          Fail(settings.string() + ": sprite \"" + name + "\": " + why);
        b.borders[name] = border;
      }
    }
  }
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator();
       ++it) {
    if (it->path().filename().string()[0] == '.') {
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  std::set<fs::path> drawn;  // each drawing without its ".svg"
  for (auto& f : files) {
    auto kind = bf::ClassifySource(f.filename().string());
    if (kind && kind->drawing) drawn.insert(f.parent_path() / kind->name);
  }
  std::map<std::pair<std::string, int>, size_t> seen;
  for (auto& f : files) {
    std::string rel = fs::relative(f, folder).generic_string();
    if (rel == bf::kFolderSettings) continue;
    auto kind = bf::ClassifySource(f.filename().string());
    if (!kind) {
      std::cerr << "bundle_builder: skipping " << f.string() << " (not an asset type)\n";
      continue;
    }
    if (kind->placeholderSprite && drawn.count(f.parent_path() / kind->name)) {
      if (b.borders.count(kind->name))
        Fail(f.string() + ": the border of \"" + kind->name + "\" is also in " + settings.string());
      b.borders[kind->name] = ReadDrawingBorder(f);
      continue;
    }
    SourceAsset a{kind->name, kind->type,    "assets/" + rel,
                  f.string(), ReadOrFail(f), kind->placeholderSprite};
    if (kind->drawing) {
      std::string why;
      auto size = bundle_builder::ReadSvgSize(a.data, &why);
      if (!size) Fail(f.string() + ": " + why);
      a.file =
          "assets/" + rel.substr(0, rel.size() - std::string(bf::kDrawingSuffix).size()) + ".png";
      a.drawing = static_cast<int>(drawings->size());
      drawings->push_back({f, b.name, a.name, std::move(a.data), size->width, size->height, {}});
      a.data.clear();
    }
    CheckAsset(a);
    auto [it, fresh] = seen.emplace(std::pair{a.name, static_cast<int>(a.type)}, b.assets.size());
    if (!fresh && b.joinTables && IsJsonText(a) && IsJsonText(b.assets[it->second])) {
      JoinTable(b.assets[it->second], a);
      continue;
    }
    if (!fresh) FailTwice(b.assets[it->second], a, b.name);
    b.assets.push_back(std::move(a));
  }
  for (auto& border : b.borders) {
    const std::string& name = border.first;  // clang 14 cannot capture a structured binding
    bool found = std::any_of(b.assets.begin(), b.assets.end(), [&](const SourceAsset& a) {
      return a.name == name && a.type == engine::AssetType::Sprite;
    });
    if (!found) Fail(settings.string() + ": border for unknown sprite \"" + name + "\"");
  }
  return b;
}

void CheckDependencies(const std::vector<Bundle>& bundles) {
  std::map<std::string, const Bundle*> by_name;
  for (auto& b : bundles) by_name[b.name] = &b;
  for (auto& b : bundles)
    for (auto& d : b.deps) {
      if (d == b.name) Fail("bundle " + b.name + " depends on itself");
      if (!by_name.count(d)) Fail("bundle " + b.name + " depends on unknown bundle \"" + d + "\"");
    }
  std::map<std::string, int> state;  // 1 visiting, 2 done
  std::function<void(const Bundle&)> visit = [&](const Bundle& b) {
    state[b.name] = 1;
    for (auto& d : b.deps) {
      if (state[d] == 1) Fail("bundle dependencies form a cycle through " + b.name + " and " + d);
      if (state[d] == 0) visit(*by_name[d]);
    }
    state[b.name] = 2;
  };
  for (auto& b : bundles)
    if (state[b.name] == 0) visit(b);
}

// Writes next to the target and renames over it, so a reader never sees half a bundle.
void WriteZip(const fs::path& target,
              const std::vector<std::pair<std::string, std::string>>& entries) {
  fs::path tmp = target;
  tmp += ".tmp";
  int err = 0;
  zip_t* za = zip_open(tmp.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!za) Fail(tmp.string() + ": cannot be created");
  for (auto& [name, data] : entries) {
    zip_source_t* src = zip_source_buffer(za, data.data(), data.size(), 0);
    zip_int64_t idx =
        src ? zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (idx < 0) {
      if (src) zip_source_free(src);
      std::string why = zip_strerror(za);
      zip_discard(za);
      Fail(target.string() + ": cannot add " + name + ": " + why);
    }
    zip_file_set_mtime(za, static_cast<zip_uint64_t>(idx), 315532800, 0);  // same bytes every build
    // PNGs are compressed already: deflating them again only costs build time.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
      zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
  }
  if (zip_close(za) != 0) {
    std::string why = zip_strerror(za);
    zip_discard(za);
    Fail(target.string() + ": cannot be written: " + why);
  }
  std::error_code ec;
  fs::rename(tmp, target, ec);
  if (ec) Fail(target.string() + ": cannot be replaced: " + ec.message());
}

void WriteBundle(const Bundle& b, const fs::path& out) {
  nlohmann::json index = {{"format", bf::kFormat}, {"name", b.name}, {"dependencies", b.deps}};
  index["assets"] = nlohmann::json::array();
  std::vector<std::pair<std::string, std::string>> entries;
  for (auto& a : b.assets) {
    nlohmann::json e = {
        {"name", a.name}, {"type", engine::AssetTypeName(a.type)}, {"file", a.file}};
    if (a.type == engine::AssetType::Sprite)
      if (auto it = b.borders.find(a.name); it != b.borders.end()) e["border"] = it->second;
    index["assets"].push_back(e);
    entries.emplace_back(a.file, a.data);
  }
  entries.emplace_back(bf::kIndexEntry, index.dump(1));
  WriteZip(out / b.name, entries);
}

void WriteManifest(const std::vector<Bundle>& bundles, const std::string& name,
                   const fs::path& out) {
  nlohmann::json doc;
  doc["bundles"] = nlohmann::json::array();
  for (auto& b : bundles) doc["bundles"].push_back({{"name", b.name}, {"dependencies", b.deps}});
  nlohmann::json index = {
      {"format", bf::kFormat}, {"name", name}, {"dependencies", nlohmann::json::array()}};
  index["assets"] = {
      {{"name", bf::kManifestAsset}, {"type", "AssetBundleManifest"}, {"file", bf::kManifestFile}}};
  WriteZip(out / name, {{bf::kManifestFile, doc.dump(1)}, {bf::kIndexEntry, index.dump(1)}});
}

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string manifest = "Android", rsvg = "rsvg-convert", cache;
  int jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  std::vector<std::string> positional, over;
  for (size_t i = 0; i < args.size(); ++i) {
    bool value = i + 1 < args.size();
    if (args[i] == "--over" && value)
      over.push_back(args[++i]);
    else if (args[i] == "--manifest" && value)
      manifest = args[++i];
    else if (args[i] == "--cache" && value)
      cache = args[++i];
    else if (args[i] == "--rsvg" && value)
      rsvg = args[++i];
    else if (args[i] == "--jobs" && value)
      jobs = std::clamp(std::atoi(args[++i].c_str()), 1, 64);
    else
      positional.push_back(args[i]);
  }
  if (positional.size() < 2) {
    std::cerr << "usage: bundle_builder <source folder>... <output folder> [--manifest NAME]\n"
                 "                      [--cache FOLDER] [--rsvg PROGRAM] [--jobs N] [--over "
                 "FOLDER]...\n";
    return 2;
  }
  fs::path out = positional.back();
  positional.pop_back();
  if (cache.empty()) cache = (out.parent_path() / "svg-cache").string();
  std::vector<Bundle> bundles;
  std::vector<bundle_builder::SvgJob> drawings;
  std::vector<std::pair<fs::path, bool>> sources;
  for (auto& s : positional) sources.emplace_back(s, false);
  for (auto& s : over) sources.emplace_back(s, true);
  for (const auto& [source, laidOver] : sources) {
    if (!fs::exists(source)) continue;
    if (!fs::is_directory(source)) Fail(source.string() + ": not a folder");
    std::vector<fs::path> folders;
    for (auto& e : fs::directory_iterator(source))
      if (e.is_directory() && e.path().filename().string()[0] != '.') folders.push_back(e.path());
    std::sort(folders.begin(), folders.end());
    for (auto& f : folders) {
      Bundle b = ReadBundle(f, &drawings);
      auto same = std::find_if(bundles.begin(), bundles.end(),
                               [&](const Bundle& o) { return o.name == b.name; });
      if (same == bundles.end()) {
        bundles.push_back(std::move(b));
        continue;
      }
      for (auto& a : b.assets) {
        auto first = std::find_if(
            same->assets.begin(), same->assets.end(),
            [&](const SourceAsset& o) { return o.name == a.name && o.type == a.type; });
        if (first != same->assets.end() && laidOver)
          *first = std::move(a);
        else if (first != same->assets.end())
          FailTwice(*first, a, b.name);
        else
          same->assets.push_back(std::move(a));
      }
      for (auto& d : b.deps)
        if (std::find(same->deps.begin(), same->deps.end(), d) == same->deps.end())
          same->deps.push_back(d);
      for (auto& [name, border] : b.borders) same->borders[name] = border;
    }
  }
  for (auto& b : bundles)
    if (b.name == manifest) Fail("bundle " + b.name + " has the manifest bundle's name");
  CheckDependencies(bundles);
  if (!drawings.empty()) {
    bundle_builder::RasterStats stats;
    try {
      stats = bundle_builder::Rasterize(drawings, cache, rsvg, jobs);
    } catch (const std::runtime_error& e) {
      Fail(e.what());
    }
    for (auto& b : bundles)
      for (auto& a : b.assets)
        if (a.drawing >= 0) a.data = std::move(drawings[static_cast<size_t>(a.drawing)].png);
    std::cout << "bundle_builder: rasterized " << stats.drawn.size() << " of " << drawings.size()
              << " drawings";
    for (size_t i = 0; i < stats.drawn.size() && i < 8; ++i)
      std::cout << (i ? ", " : ": ") << stats.drawn[i];
    if (stats.drawn.size() > 8) std::cout << ", ...";
    std::cout << "\n";
  }
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) Fail(out.string() + ": cannot be created: " + ec.message());
  for (auto& b : bundles) WriteBundle(b, out);
  WriteManifest(bundles, manifest, out);
  std::cout << "bundle_builder: " << bundles.size() << " bundles and manifest " << manifest
            << " in " << out.string() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const Failure& f) {
    std::cerr << "bundle_builder: " << f.what << "\n";
  } catch (const std::exception& e) {
    std::cerr << "bundle_builder: " << e.what() << "\n";
  }
  return 1;
}
