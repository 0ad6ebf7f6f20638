/*
 * Tests asset bundles from source folder to loaded asset. Most tests write a small source tree to
 * a temporary folder, run the builder tool on it and open the bundles it wrote; others pack a zip
 * by hand to get contents that the builder would not produce. Loading is checked both at once and
 * spread over frames, along with unloading, dependencies and the error texts. The last test checks
 * the entry name rule alone, with no bundle.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bundle_test_util.h"
#include "engine/asset_bundle.h"
#include "engine/asset_bundle_manifest.h"
#include "engine/asset_bundle_requests.h"
#include "engine/audio_clip.h"
#include "engine/font.h"
#include "engine/sprite.h"
#include "engine/text_asset.h"
#include "engine/vector_math.h"
#include "engine/zip_archive_reader.h"
#include "support/runtime_fixture.h"

namespace {

using namespace bundle_test;
using engine::AssetBundle;

// Adds the manifest option to the usual source and output arguments. The name given there becomes
// the bundle "Android", which the manifest test opens.
ToolRun RunBuilder(const std::string& source, const std::string& out) {
  return bundle_test::RunBuilder({source, out, "--manifest", "Android"});
}

class AssetBundleTest : public testing_support::RuntimeTest {
 protected:
  testing_support::TempDir tmp;
  std::string src() const { return tmp.File("src"); }
  std::string out() const { return tmp.File("out"); }

  // Each folder becomes one bundle, and its bundle.json holds settings rather than an asset. The
  // dependencies form a diamond: mission1prefabs needs mission1 and prefabs, and both of those
  // need commtex. Several tests rely on exactly this shape.
  void WriteContent() {
    Put(src() + "/prefabs/Window_Start.json", R"({"name": "Window_Start", "children": []})");
    Put(src() + "/prefabs/notes/readme.txt", "侦探");
    // The length is given because the data starts with a zero byte; built from the literal alone,
    // the string would be empty.
    Put(src() + "/prefabs/table.bytes", std::string("\x00\x01\x02", 3));
    Put(src() + "/prefabs/bundle.json", R"({"dependencies": ["commtex"]})");
    Put(src() + "/commtex/frame.png", Png(64, 32));
    Put(src() + "/commtex/box.sprite.json", R"({"width": 20, "height": 10, "color": "#FF000080"})");
    Put(src() + "/commtex/bundle.json", R"({"borders": {"frame": [4, 5, 6, 7]}})");
    // 11025 frames at 22050 per second make half a second, the length checked after loading.
    Put(src() + "/sounds/button.wav", Wav(2, 22050, 16, 11025));
    Put(src() + "/sounds/ui.ttf", std::string("\x00\x01\x00\x00rest", 8));
    Put(src() + "/mission1/clue.sprite.json",
        R"({"width": 8, "height": 8, "border": [1, 1, 1, 1]})");
    Put(src() + "/mission1/bundle.json", R"({"dependencies": ["commtex"]})");
    Put(src() + "/mission1prefabs/MainPanel.json", "{}");
    Put(src() + "/mission1prefabs/bundle.json", R"({"dependencies": ["mission1", "prefabs"]})");
  }
  // Builds the whole tree but opens just the bundle asked for; the others can then be opened from
  // out(). A failed build is reported without ending the test, so callers assert on the pointer
  // returned.
  std::shared_ptr<AssetBundle> Build(const std::string& bundle) {
    WriteContent();
    auto run = RunBuilder(src(), out());
    EXPECT_EQ(run.exit_code, 0) << run.output;
    return AssetBundle::LoadFromFile(out() + "/" + bundle);
  }
};

TEST_F(AssetBundleTest, BuildsEveryAssetTypeAndLoadsThemByNameAndType) {
  auto commtex = Build("commtex");
  ASSERT_TRUE(commtex);
  EXPECT_EQ(commtex->name(), "commtex");
  auto frame = commtex->LoadAsset<engine::Sprite>("frame");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->name, "frame");
  EXPECT_EQ(frame->size, engine::Vector2(64, 32));
  EXPECT_EQ(frame->border, engine::Vector4(4, 5, 6, 7));
  // Skips the first byte of the PNG signature, which is not a letter. The image data is kept as
  // the encoded file, while a sprite made from a descriptor has none and carries a colour instead.
  EXPECT_EQ(frame->png.substr(1, 3), "PNG");
  auto box = commtex->LoadAsset<engine::Sprite>("BOX");  // names ignore case
  ASSERT_TRUE(box);
  EXPECT_EQ(box->size, engine::Vector2(20, 10));
  EXPECT_EQ(box->placeholder.r, 1);
  // The descriptor's colour ends in hex 80, which is 128 of 255.
  EXPECT_NEAR(box->placeholder.a, 128 / 255.0f, 1e-6);
  EXPECT_TRUE(box->png.empty());
  EXPECT_EQ(commtex->LoadAsset<engine::Sprite>("frame"), frame);  // loaded once, shared
  EXPECT_FALSE(commtex->LoadAsset<engine::TextAsset>("frame"));   // wrong type
  EXPECT_FALSE(commtex->LoadAsset("nothing"));

  auto prefabs = AssetBundle::LoadFromFile(out() + "/prefabs");
  ASSERT_TRUE(prefabs);
  EXPECT_EQ(prefabs->LoadAsset<engine::TextAsset>("Window_Start")->text(),
            R"({"name": "Window_Start", "children": []})");
  EXPECT_EQ(prefabs->LoadAsset<engine::TextAsset>("readme")->text(), "侦探");
  EXPECT_EQ(prefabs->LoadAsset<engine::TextAsset>("table")->bytes().size(), 3u);
  // The file in the notes subfolder is listed as plain "readme", without folder or extension, and
  // bundle.json is not listed. Sorting keeps the check free of the order in which names are
  // returned.
  auto names = prefabs->GetAllAssetNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Window_Start", "readme", "table"}));
  EXPECT_EQ(prefabs->LoadAllAssets().size(), 3u);
  EXPECT_EQ(prefabs->dependencies(), std::vector<std::string>{"commtex"});

  auto sounds = AssetBundle::LoadFromFile(out() + "/sounds");
  auto clip = sounds->LoadAsset<engine::AudioClip>("button");
  ASSERT_TRUE(clip);
  EXPECT_DOUBLE_EQ(clip->length(), 0.5);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(sounds->LoadAsset<engine::Font>("ui")->data.size(), 8u);
}

TEST_F(AssetBundleTest, ManifestListsBundlesAndAllLevelsOfDependencies) {
  auto bundle = Build("Android");
  ASSERT_TRUE(bundle);
  auto manifest = bundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
  ASSERT_TRUE(manifest);
  // The manifest's own bundle, Android, is not in the list.
  EXPECT_EQ(
      manifest->GetAllAssetBundles(),
      (std::vector<std::string>{"commtex", "mission1", "mission1prefabs", "prefabs", "sounds"}));
  EXPECT_EQ(manifest->GetDirectDependencies("mission1prefabs"),
            (std::vector<std::string>{"mission1", "prefabs"}));
  // commtex is reached both through mission1 and through prefabs but appears once. A bundle with
  // no dependencies and an unknown name both give an empty list, so the result cannot tell them
  // apart.
  EXPECT_EQ(manifest->GetAllDependencies("mission1prefabs"),
            (std::vector<std::string>{"commtex", "mission1", "prefabs"}));
  EXPECT_TRUE(manifest->GetAllDependencies("commtex").empty());
  EXPECT_TRUE(manifest->GetAllDependencies("unknown").empty());
}

TEST_F(AssetBundleTest, UnloadWithAssetsNullsTheirRefsWithoutKeepsThem) {
  auto a = Build("commtex");
  // Sprites are plain records: only let go; the other assets are destroyed.
  a = AssetBundle::LoadFromFile(out() + "/prefabs");
  auto text = a->LoadAsset<engine::TextAsset>("readme");
  engine::Ref<engine::TextAsset> ref(text.get());
  engine::Ref<AssetBundle> bundle_ref(a.get());
  // Unloading with assets destroys the text even though a shared pointer to it is still held here,
  // so the Ref turns false. The bundle object itself can still be called: a later load gives null
  // and a log line.
  a->Unload(true);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(bundle_ref);
  EXPECT_FALSE(a->LoadAsset("table"));
  EXPECT_EQ(CountLogs("is unloaded"), 1);

  auto b = AssetBundle::LoadFromFile(out() + "/prefabs");
  auto kept = b->LoadAsset<engine::TextAsset>("readme");
  engine::Ref<engine::TextAsset> kept_ref(kept.get());
  auto sprite_bundle = AssetBundle::LoadFromFile(out() + "/commtex");
  // A weak pointer watches the sprite without keeping it in use. The shared pointer returned by
  // the load is gone after this line, so what keeps the sprite is the engine's own hold on it.
  std::weak_ptr<engine::Sprite> sprite = sprite_bundle->LoadAsset<engine::Sprite>("box");
  sprite_bundle->Unload(false);
  b->Unload(false);
  EXPECT_TRUE(kept_ref);
  EXPECT_EQ(kept->text(), "侦探");
  // An asset counts as unused when no one outside holds it. The sprite qualifies, while the text
  // does not until kept is reset, which is why the second call frees one more.
  EXPECT_EQ(AssetBundle::UnloadUnusedAssets(), 1);  // the sprite; the text is still held here
  EXPECT_TRUE(sprite.expired());
  kept.reset();
  EXPECT_TRUE(kept_ref);  // kept until unused assets are freed
  EXPECT_EQ(AssetBundle::UnloadUnusedAssets(), 1);
  EXPECT_FALSE(kept_ref);
}

TEST_F(AssetBundleTest, AsyncOpenProgressesOverFramesThenCompletes) {
  Build("commtex");
  // A very small budget stretches the open over many frames; with a large one it could finish in
  // the first and there would be no progress to watch.
  engine::BundleStreaming::Get().set_bytes_per_frame(64);
  auto request = AssetBundle::LoadFromFileAsync(out() + "/prefabs");
  int callbacks = 0;
  request->OnCompleted([&](engine::AsyncOperation&) { ++callbacks; });
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->progress(), 0);
  std::vector<float> seen;
  // The limit of 1000 frames makes a stuck request fail the assertion below instead of hanging the
  // test.
  for (int i = 0; i < 1000 && !request->isDone(); ++i) {
    Frames(1);
    seen.push_back(request->progress());
  }
  ASSERT_TRUE(request->isDone());
  EXPECT_GT(seen.size(), 5u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // A middle sample well inside the range shows that progress grows along the way, and does not
  // sit at 0 and then jump to the end.
  EXPECT_GT(seen[seen.size() / 2], 0.1f);
  EXPECT_LT(seen[seen.size() / 2], 0.95f);
  ASSERT_TRUE(request->assetBundle());
  EXPECT_TRUE(request->assetBundle()->Contains("window_start"));
  EXPECT_EQ(callbacks, 1);
}

TEST_F(AssetBundleTest, AsyncAssetLoadAndMissingFileFinishOnALaterFrame) {
  auto bundle = Build("sounds");
  auto load = bundle->LoadAssetAsync<engine::AudioClip>("button");
  auto missing = AssetBundle::LoadFromFileAsync(out() + "/nope");
  // Even a small asset is not ready within the call that asked for it, so callers can attach to
  // the request first. The absent file is treated alike: it finishes a frame later with a null
  // bundle and an error that names the path.
  EXPECT_FALSE(load->isDone());
  Frames(1);
  ASSERT_TRUE(load->isDone());
  EXPECT_EQ(load->GetAsset<engine::AudioClip>()->name(), "button");
  EXPECT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->assetBundle());
  EXPECT_NE(missing->error().find("/nope"), std::string::npos);
}

TEST_F(AssetBundleTest, RoutineWaitsForAnOpen) {
  Build("sounds");
  auto* host = engine::GameObject::Create("host")->AddComponent<engine::Behaviour>();
  std::shared_ptr<AssetBundle> opened;
  auto path = out() + "/sounds";
  // The lambda captures nothing on purpose. The closure is a temporary that dies at the end of
  // this statement, while the routine runs on for frames; its parameters are copied into the
  // routine and stay valid. The pointer refers to a local of the test, which outlives the frames
  // run below.
  host->StartCoroutine(
      [](std::string path, std::shared_ptr<AssetBundle>* opened) -> engine::Routine {
        auto request = AssetBundle::LoadFromFileAsync(path);
        // The routine is suspended here until the request is done, so the bundle can be read on
        // the next line.
        co_await request;
        *opened = request->assetBundle();
      }(path, &opened));
  Frames(5);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->Contains("button"));
}

// ---- bad input ----

TEST_F(AssetBundleTest, BuilderRefusesBadSourcesNamingTheFileAndTheFault) {
  // One bad file laid into the good tree, with a fragment of the error expected. The data is a
  // std::string because some rows hold zero bytes.
  struct Case {
    const char* file;
    std::string data;
    const char* expected;
  };
  std::string bad_crc = Png(4, 4);
  // Byte 29 is the first byte of the header chunk's checksum: 8 for the signature, 4 for the
  // length, 4 for the type and 13 of data come before it. The image fields stay intact, so just
  // the checksum is wrong.
  bad_crc[29] ^= 0x01;
  // Some rows depend on the rest of the tree. commtex depending on prefabs closes a cycle because
  // prefabs already depends on commtex, and frame.sprite.json clashes with frame.png since both
  // give a Sprite named frame. The WAV cut to 60 bytes promises 200 bytes of samples and cannot
  // hold them.
  const Case cases[] = {
      {"commtex/bad.png", bad_crc, "bad.png: PNG IHDR chunk fails its CRC check"},
      {"commtex/bad.png", "GIF89a", "bad.png: not a PNG file"},
      {"sounds/bad.wav", std::string("RIFF\x04\0\0\0WAVE", 12), "bad.wav: WAV has no fmt chunk"},
      {"sounds/bad.wav", Wav(1, 8000, 16, 100).substr(0, 60),
       "bad.wav: WAV data chunk is truncated"},
      {"prefabs/bad.json", "{oops", "bad.json: not valid JSON"},
      {"commtex/bad.sprite.json", R"({"width": 0, "height": 4})",
       "bad.sprite.json: sprite descriptor needs"},
      {"commtex/bad.sprite.json", R"({"width": 4, "height": 4, "color": "red"})",
       "\"color\" is not #RRGGBB"},
      {"prefabs/bundle.json", R"({"dependencies": ["nowhere"]})",
       "depends on unknown bundle \"nowhere\""},
      {"prefabs/bundle.json", R"({"dependencies": ["prefabs"]})",
       "bundle prefabs depends on itself"},
      {"commtex/bundle.json", R"({"dependencies": ["prefabs"]})", "form a cycle"},
      {"commtex/bundle.json", R"({"borders": {"ghost": [1, 1, 1, 1]}})",
       "border for unknown sprite \"ghost\""},
      {"commtex/bundle.json", R"({"borders": {"frame": [1, 1]}})", "\"border\" must be"},
      {"commtex/bundle.json", "[]", "bundle.json: not a JSON object"},
      {"Upper/x.txt", "x", "Upper: bundle folder names are lower case"},
      {"sounds/ui.ttf", "not a font", "ui.ttf: not a TrueType or OpenType font"},
      {"commtex/frame.sprite.json", R"({"width": 1, "height": 1})",
       "a second Sprite named \"frame\""},
  };
  for (auto& c : cases) {
    // The tree is wiped and written anew, or the bad file of one row would also fail the rows
    // after it.
    std::filesystem::remove_all(src());
    WriteContent();
    Put(src() + "/" + c.file, c.data);
    auto run = RunBuilder(src(), out());
    EXPECT_EQ(run.exit_code, 1) << c.file;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.file << ": " << run.output;
  }
}

TEST_F(AssetBundleTest, ASourceLaidOverTheOthersReplacesTheirAssetsOfTheSameName) {
  WriteContent();
  const std::string over = tmp.File("over");
  Put(over + "/mission1prefabs/MainPanel.json", R"({"test": true})");
  Put(over + "/mission1prefabs/Extra.json", "[]");
  // Added as a plain source, the same name is refused...
  auto plain = bundle_test::RunBuilder({src(), over, out()});
  EXPECT_EQ(plain.exit_code, 1);
  EXPECT_NE(plain.output.find("a second TextAsset named \"MainPanel\""), std::string::npos)
      << plain.output;
  // ...laid over, it wins and the rest of the bundle stays.
  auto run = bundle_test::RunBuilder({src(), out(), "--over", over});
  ASSERT_EQ(run.exit_code, 0) << run.output;
  auto bundle = AssetBundle::LoadFromFile(out() + "/mission1prefabs");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("MainPanel")->text(), R"({"test": true})");
  EXPECT_TRUE(bundle->LoadAsset<engine::TextAsset>("Extra"));
  // The folder laid over has no bundle.json, and the dependencies of the original folder remain.
  EXPECT_EQ(bundle->dependencies(), (std::vector<std::string>{"mission1", "prefabs"}));
}

TEST_F(AssetBundleTest, BrokenBundleFilesGiveErrorsNamingTheFile) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> entries;
    const char* expected;
  };
  // A valid index that lists a.txt. One row leaves that file out of the zip; the rows with
  // escaping names include it, so the bad name is the one thing that can fail there.
  const std::string index =
      R"({"format": 1, "name": "x", "assets": [{"name": "a", "type": "TextAsset", "file": "a.txt"}]})";
  const Case cases[] = {
      {"noindex", {{"a.txt", "a"}}, "not a bundle (no entry \"index.json\")"},
      {"badjson", {{"index.json", "{"}}, "bad index.json: not a JSON object"},
      {"noname",
       {{"index.json", R"({"format": 1, "assets": []})"}},
       "bad index.json: no bundle name"},
      {"format",
       {{"index.json", R"({"format": 9, "name": "x", "assets": []})"}},
       "unknown format version"},
      {"missing", {{"index.json", index}}, "names missing entry \"a.txt\""},
      {"type",
       {{"index.json",
         R"({"format": 1, "name": "x", "assets": [{"name": "a", "type": "Mesh", "file": "a"}]})"},
        {"a", ""}},
       "unknown type \"Mesh\""},
      {"escape",
       {{"index.json", index}, {"a.txt", "a"}, {"../evil.txt", "x"}},
       "entry \"../evil.txt\" escapes"},
      {"absolute",
       {{"index.json", index}, {"a.txt", "a"}, {"/etc/evil", "x"}},
       "entry \"/etc/evil\" escapes"},
      {"deep", {{"index.json", index}, {"a.txt", "a"}, {"a/../../evil", "x"}}, "escapes"},
  };
  // The zips are written directly, and each error must name the file as well as the fault, since a
  // caller may be opening many bundles.
  for (auto& c : cases) {
    std::string path = tmp.File(c.name);
    ASSERT_TRUE(WriteZip(path, c.entries)) << c.name;
    std::string error;
    EXPECT_FALSE(AssetBundle::LoadFromFile(path, &error)) << c.name;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
  }
  Put(tmp.File("text"), "just text");
  std::string error;
  EXPECT_FALSE(AssetBundle::LoadFromFile(tmp.File("text"), &error));
  EXPECT_NE(error.find("not a valid zip archive"), std::string::npos) << error;
  EXPECT_FALSE(AssetBundle::LoadFromFile(tmp.File("absent"), &error));
  EXPECT_NE(error.find("missing or unreadable"), std::string::npos) << error;
  // Nine rows of the table plus the text file and the absent file make eleven failed opens, each
  // logged as an error besides being returned.
  EXPECT_GE(CountLogs(engine::LogType::Error, "AssetBundle"), 11);
}

TEST_F(AssetBundleTest, DamagedAssetsInsideABundleLoadAsNullWithAnError) {
  std::string bad_png = Png(2, 2);
  // Byte 20 lies in the image height, after the signature, the chunk's length and type and the 4
  // bytes of width. The stored checksum no longer matches the changed data.
  bad_png[20] ^= 0x7F;
  const std::string index = R"({"format": 1, "name": "hurt", "assets": [
      {"name": "pic", "type": "Sprite", "file": "pic.png"},
      {"name": "snd", "type": "AudioClip", "file": "snd.wav"},
      {"name": "AssetBundleManifest", "type": "AssetBundleManifest", "file": "m.json"},
      {"name": "m2", "type": "AssetBundleManifest", "file": "m2.json"}]})";
  // The index is in order and the files it names are present, so the bundle opens. Damage inside a
  // file comes to light when that asset is loaded. In m.json, bundle a depends on b, which the
  // list does not contain.
  ASSERT_TRUE(WriteZip(tmp.File("hurt"),
                       {{"index.json", index},
                        {"pic.png", bad_png},
                        {"snd.wav", "RIFF"},
                        {"m.json", R"({"bundles": [{"name": "a", "dependencies": ["b"]}]})"},
                        {"m2.json", "[1]"}}));
  auto b = AssetBundle::LoadFromFile(tmp.File("hurt"));
  ASSERT_TRUE(b);
  EXPECT_FALSE(b->LoadAsset("pic"));
  EXPECT_EQ(CountLogs("asset 'pic' (pic.png): PNG IHDR chunk fails its CRC check"), 1);
  EXPECT_FALSE(b->LoadAsset("snd"));
  EXPECT_EQ(CountLogs("asset 'snd' (snd.wav): not a WAV file"), 1);
  EXPECT_FALSE(b->LoadAsset("AssetBundleManifest"));
  EXPECT_EQ(CountLogs("depends on unknown bundle \"b\""), 1);
  EXPECT_FALSE(b->LoadAsset("m2"));
  EXPECT_EQ(CountLogs("manifest has no \"bundles\" list"), 1);
  // Four failed loads give four errors that name the bundle, so no failure is logged twice.
  EXPECT_EQ(CountLogs(engine::LogType::Error, "hurt"), 4);
}

// Needs no runtime, as the rule looks at the name alone. Dots count only as a whole path part:
// "a..b/c" and "..a" are accepted as ordinary names, while "a/.." is refused though it never
// climbs above the folder. Backslashes and a drive letter are refused too, as they act as path
// syntax on Windows.
TEST(ZipEntryNameTest, OnlyRelativeNamesInsideTheFolderAreSafe) {
  struct Case {
    const char* name;
    bool safe;
  };
  const Case cases[] = {
      {"a.txt", true},      {"assets/x/y.png", true}, {"a..b/c", true}, {"..a", true},
      {"", false},          {"/abs", false},          {"..", false},    {"../x", false},
      {"a/../../x", false}, {"a/..", false},          {"C:/x", false},  {"a\\..\\b", false},
      {"\\x", false},
  };
  for (auto& c : cases)
    EXPECT_EQ(engine::ZipArchiveReader::IsSafeEntryName(c.name), c.safe) << c.name;
}

}  // namespace
