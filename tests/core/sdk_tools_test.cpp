/*
 * Runs the SDK tool functions against a fake native bridge and temporary folders. The channel
 * comes from the channelName in BuildSet.txt or, when that does not settle it, from fragments of
 * the package name; the device id is kept in a preference and two files that are compared with
 * each other. Build settings, the channel and the app version are cached, so a test that changes
 * their source has to reset the cache or else expects the old value. The remaining tests cover
 * MD5, Base64, native alerts, platform names and shuffles.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "clock_fixture.h"
#include "core/build_setting.h"
#include "core/sdk_platform.h"
#include "core/sdk_tools_channel.h"
#include "engine/file_io.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "fake_sdk_bridge.h"
#include "support/temp_dir.h"

namespace {

namespace Tools = Z_SDK::Tools;
using Z_SDK::ChannelID;

class SdkTools : public clock_testing::ClockTest {
 protected:
  // The resource root starts as an empty folder, so a test that never calls BuildSet has no
  // BuildSet.txt and sees the defaults.
  void SetUp() override {
    ClockTest::SetUp();
    engine::Resources::SetRoot(res_.path());
    Z_SDK::Platform::Reset();
  }
  void BuildSet(const std::string& json) {
    // The steps depend on each other: write the file, have the settings read anew, then forget the
    // channel worked out from the old ones. An ASSERT failure leaves only this helper, not the
    // calling test.
    ASSERT_TRUE(engine::WriteFileAtomic(res_.File("BuildSet.txt"), json));
    Zelkor::Core::BuildSetting::ReLoad();
    Tools::ResetCaches();
  }
  clock_testing::FakeSdkBridge::Scope bridge_;
  testing_support::TempDir res_;
};

TEST_F(SdkTools, NamedChannelNeedsNoPackageName) {
  BuildSet(R"({"channelName":"Vivo"})");
  EXPECT_EQ(Tools::Channel(), ChannelID::Vivo);
  EXPECT_EQ(Tools::ChannelName(), "Vivo");
  // A channel name that is recognised settles the question by itself, so the bridge is never asked
  // for the package.
  EXPECT_EQ(bridge_->packageAsks, 0);
  BuildSet(R"({"channelName":"Oppo"})");
  EXPECT_EQ(Tools::GetChannelID(), 1);
  // Digits are taken as a channel number: 52 has a name and gives "Honor", while 77 has none and
  // comes back as the text "77".
  BuildSet(R"({"channelName":"52"})");
  EXPECT_EQ(Tools::ChannelName(), "Honor");
  BuildSet(R"({"channelName":"77"})");
  EXPECT_EQ(Tools::ChannelName(), "77");
}

TEST_F(SdkTools, EmptyChannelNameIsOtherAndStoresNothing) {
  BuildSet(R"({"channelName":""})");
  EXPECT_EQ(Tools::Channel(), ChannelID::Other);
  // The answer is Other, but the cache keeps None. That is why the next lookup can find Xiaomi
  // after a ReLoad alone, without ResetCaches.
  EXPECT_EQ(Tools::channelID, ChannelID::None);
  // The next call reads the build settings again.
  ASSERT_TRUE(engine::WriteFileAtomic(res_.File("BuildSet.txt"), R"({"channelName":"Xiaomi"})"));
  Zelkor::Core::BuildSetting::ReLoad();
  EXPECT_EQ(Tools::Channel(), ChannelID::Xiaomi);
}

TEST_F(SdkTools, MissingOrBrokenBuildSetGivesDefaults) {
  EXPECT_EQ(Zelkor::Core::BuildSetting::ChannelName(), "");
  EXPECT_FALSE(Zelkor::Core::BuildSetting::IsDB());
  BuildSet("not json");
  EXPECT_EQ(Zelkor::Core::BuildSetting::PrivacyUrl(), "");
  BuildSet(R"({"db":500,"privacyUrl":"https://p.example/privacy","termsUrl":"t"})");
  EXPECT_TRUE(Zelkor::Core::BuildSetting::IsDB());
  EXPECT_FALSE(Z_SDK::Platform::IsDebug());
  EXPECT_EQ(Zelkor::Core::BuildSetting::PrivacyUrl(), "https://p.example/privacy");
  // The debug flag is a threshold on db: 500 turns it on, 499 leaves it off.
  BuildSet(R"({"db":499})");
  EXPECT_FALSE(Zelkor::Core::BuildSetting::IsDB());
  // Kept until ReLoad.
  ASSERT_TRUE(engine::WriteFileAtomic(res_.File("BuildSet.txt"), R"({"termsUrl":"new"})"));
  // The settings in memory still come from the {"db":499} file, which had no termsUrl, so the text
  // is empty although the file on disk already says "new".
  EXPECT_EQ(Zelkor::Core::BuildSetting::TermsUrl(), "");
  Zelkor::Core::BuildSetting::ReLoad();
  EXPECT_EQ(Zelkor::Core::BuildSetting::TermsUrl(), "new");
}

struct PackageCase {
  const char* channelName;
  const char* package;
  ChannelID expected;
};

class PackageRule : public SdkTools, public ::testing::WithParamInterface<PackageCase> {};

TEST_P(PackageRule, FirstMatchingFragmentDecides) {
  const auto& c = GetParam();
  bridge_->packageName = c.package;
  // The name is pasted into the JSON without escaping, so names in the table must not contain
  // quotes or backslashes.
  BuildSet(std::string(R"({"channelName":")") + c.channelName + "\"}");
  EXPECT_EQ(Tools::Channel(), c.expected) << c.package;
  // Unlike the empty channel name, a result found through the package is stored, even when it is
  // Other.
  EXPECT_EQ(Tools::channelID, c.expected);
}

// "Other", "None" and unknown names all fall through to the package, while TapTap and GooglePlay
// win over a package containing ".mi". Matching ignores case, as the NearMe row shows. Where two
// fragments fit, the order of the tests decides, so reordering them changes results.
const PackageCase kPackages[] = {
    {"Other", "com.zelkor.detective.m4399", ChannelID::M4399},
    {"Other", "com.zelkor.mi.m4399", ChannelID::Xiaomi},       // ".mi" is tested first
    {"Other", "com.zelkor.minigame", ChannelID::Xiaomi},       // also inside a longer word
    {"Other", "com.zelkor.detective", ChannelID::Other},
    {"Other", "com.ZELKOR.Detective.NearMe.GameCenter", ChannelID::Oppo},
    {"Other", "com.zelkor.detective.m3839", ChannelID::HYKB},
    {"Other", "com.zelkor.detective.honor", ChannelID::Honor},
    {"Other", "com.zelkor.detective.aibei", ChannelID::TapTap},
    {"Other", "com.zelkor.detective.gpglobal", ChannelID::GooglePlay},
    {"None", "com.zelkor.detective.vivo", ChannelID::Vivo},
    {"nonsense", "com.zelkor.detective.huawei", ChannelID::HuaWei},
    {"TapTap", "com.zelkor.detective.mi", ChannelID::TapTap},
    {"GooglePlay", "com.zelkor.detective.mi", ChannelID::GooglePlay},
    {"Other", "", ChannelID::Other},
};

INSTANTIATE_TEST_SUITE_P(All, PackageRule, ::testing::ValuesIn(kPackages));

class DeviceId : public SdkTools {
 protected:
  void SetUp() override {
    SdkTools::SetUp();
    bridge_->internalPath = internal_.path();
  }
  // A missing file reads as empty text, so comparing it with an id fails instead of stopping the
  // test.
  std::string FileCopy() { return engine::ReadFile(data_dir() + "/device").value_or(""); }
  std::string InternalCopy() { return engine::ReadFile(internal_.File("device")).value_or(""); }
  testing_support::TempDir internal_;
};

// Accepts exactly 32 lower-case hex digits, the form in which new ids are made.
bool IsHexId(const std::string& id) {
  if (id.size() != 32) return false;
  // The casts in the loop matter because the ctype functions are undefined for negative char
  // values.
  for (char c : id)
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c)))
      return false;
  return true;
}

TEST_F(DeviceId, FirstStartWritesOneIdToAllThreePlaces) {
  std::string id = Tools::GetDeviceID();
  EXPECT_TRUE(IsHexId(id)) << id;
  EXPECT_EQ(engine::PlayerPrefs::GetString("zelkor_device"), id);
  EXPECT_EQ(FileCopy(), id);
  EXPECT_EQ(InternalCopy(), id);
  EXPECT_EQ(Tools::GetDeviceID(), id);
}

TEST_F(DeviceId, DeletingThePersistentCopyKeepsTheIdWhileTheInternalOneAgrees) {
  std::string id = Tools::GetDeviceID();
  // A missing file is not a disagreement: the preference and the internal copy still match, so the
  // id stands.
  std::filesystem::remove(data_dir() + "/device");
  EXPECT_EQ(Tools::GetDeviceID(), id);
  EXPECT_EQ(InternalCopy(), id);
}

TEST_F(DeviceId, AChangedInternalCopyIsIgnoredWhileThePersistentOneAgrees) {
  std::string id = Tools::GetDeviceID();
  // One matching file is enough. The persistent copy still equals the preference, so the differing
  // internal one does not cost the id.
  ASSERT_TRUE(engine::WriteFileAtomic(internal_.File("device"), "something else"));
  EXPECT_EQ(Tools::GetDeviceID(), id);
}

TEST_F(DeviceId, ClearedPreferencesOrADisagreeingFileMakeANewId) {
  std::string id = Tools::GetDeviceID();
  // Both files still hold the old id and agree with each other, yet without the preference they do
  // not count, and a new id replaces them.
  engine::PlayerPrefs::DeleteAll();
  std::string second = Tools::GetDeviceID();
  EXPECT_NE(second, id);
  EXPECT_EQ(FileCopy(), second);
  // A persistent copy that exists but differs is treated more strictly than a missing one: the
  // internal copy still matches the preference here, and a new id is made all the same.
  ASSERT_TRUE(engine::WriteFileAtomic(data_dir() + "/device", "tampered"));
  std::string third = Tools::GetDeviceID();
  EXPECT_NE(third, second);
  EXPECT_EQ(InternalCopy(), third);
}

TEST_F(DeviceId, BothFilesMissingAreWrittenFromThePreference) {
  // With neither file present there is nothing to contradict the preference, so it is kept and
  // both files are written from it.
  engine::PlayerPrefs::SetString("zelkor_device", "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(Tools::GetDeviceID(), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(FileCopy(), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(InternalCopy(), "0123456789abcdef0123456789abcdef");
}

TEST_F(DeviceId, NoInternalFolderMeansNoThirdCopy) {
  bridge_->internalPath = "";
  std::string id = Tools::GetDeviceID();
  EXPECT_TRUE(IsHexId(id));
  // With an empty folder, folder + "/device" would name a file in the filesystem root; none may
  // appear there.
  EXPECT_FALSE(std::filesystem::exists("/device"));
  EXPECT_EQ(FileCopy(), id);
}

TEST(Md5Text, MatchesTheStandardDigestAndLeavesEmptyAlone) {
  EXPECT_EQ(Tools::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Tools::md5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  EXPECT_EQ(Tools::md5("侦探"), "294fca38390bc10bf2b127f8c5a29e10");  // UTF-8 bytes
  // Empty input gives empty text, not the digest of zero bytes.
  EXPECT_EQ(Tools::md5(""), "");
}

// Uses the fixture because counting log messages needs it; the plain Md5Text test has no access to
// the log.
TEST_F(SdkTools, Md5OfEmptyWarns) {
  EXPECT_EQ(Tools::md5(""), "");
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "需要 MD5 的字符串为空"), 1);
}

struct Base64Case {
  const char* in;
  // nullopt means the text was refused, which differs from an empty string, the valid result of
  // decoding empty input.
  std::optional<std::string> out;
};

class Base64 : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64, DecodesOnlyBase64) {
  EXPECT_EQ(Tools::Base64Decode(GetParam().in), GetParam().out) << GetParam().in;
}

// The refused rows cover missing padding (7 characters), a character outside the alphabet, padding
// in the middle, and plain JSON. Callers can therefore tell unencoded JSON from encoded text by
// the missing result.
const Base64Case kBase64[] = {
    {"", std::string("")},
    {"aGVsbG8=", std::string("hello")},
    {"aGVsbG8h", std::string("hello!")},
    {"5L6m5o6i", std::string("侦探")},
    {"aGVsbG8", std::nullopt},
    {"aGV$bG8=", std::nullopt},
    {"a=Vs", std::nullopt},
    {"{\"startCount\":3}", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(All, Base64, ::testing::ValuesIn(kBase64));

TEST_F(SdkTools, NativeAlertRunsTheCallbackOfThePressedButtonOnly) {
  int one = 0, two = 0;
  Tools::ShowNativeAlert("T", "M", "Yes", "No", [&] { ++one; }, [&] { ++two; });
  ASSERT_EQ(bridge_->alerts.size(), 1u);
  EXPECT_EQ(bridge_->alerts[0], "T|M|Yes|No");
  // The bridge reports the button as text, "1" or "2"; any other value, such as "3", runs neither
  // callback.
  bridge_->alertCallBack("3");
  EXPECT_EQ(one + two, 0);
  // The handler stays in place after a press, so both reports reach it and each counter goes to 1.
  bridge_->alertCallBack("2");
  bridge_->alertCallBack("1");
  EXPECT_EQ(one, 1);
  EXPECT_EQ(two, 1);
  // A later alert replaces the handler; a missing callback is skipped.
  Tools::ShowNativeAlert("T2", "M2", "Ok", "", [&] { one += 10; });
  // The second alert was given no second callback, so "2" does nothing; "1" then takes one from 1
  // to 11.
  bridge_->alertCallBack("2");
  bridge_->alertCallBack("1");
  EXPECT_EQ(one, 11);
}

TEST_F(SdkTools, VersionsAreCachedAndJavaWrappersPassOn) {
  EXPECT_EQ(Tools::GetAppVersion(), "1.2.3");
  // The version was cached by the first call, so the new value on the bridge is not seen and the
  // bridge has been asked once.
  bridge_->appVer = "9.9";
  EXPECT_EQ(Tools::GetAppVersion(), "1.2.3");
  EXPECT_EQ(bridge_->versionAsks, 1);
  EXPECT_EQ(Tools::GetAppVersionCode(), "45");
  bridge_->freeSpace = "12.5";
  EXPECT_EQ(Tools::GetDiskFreeSpace(), 12);
  // Text that is no number gives 0 instead of an error.
  bridge_->freeSpace = "lots";
  EXPECT_EQ(Tools::GetDiskFreeSpace(), 0);
  bridge_->tdDeviceId = "abc";
  // The id is the MD5 of the bridge's text, hence the same digest as md5("abc") above.
  EXPECT_EQ(Tools::GetTkID(), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_FALSE(Tools::isAppInstalled(""));
  EXPECT_FALSE(Tools::IsDev());
  EXPECT_EQ(Tools::d, 0);
}

TEST_F(SdkTools, PlatformNameOfTheRunningPlatform) {
  engine::Application::Facts().platform = engine::RuntimePlatform::Android;
  EXPECT_EQ(Tools::GetPlatformName(), "Android");
  engine::Application::Facts().platform = engine::RuntimePlatform::WindowsEditor;
  EXPECT_EQ(Tools::GetPlatformName(), "Windows");
  engine::Application::Facts().platform = engine::RuntimePlatform::LinuxPlayer;
  // Linux has no name here: the result is empty and one error is logged.
  EXPECT_EQ(Tools::GetPlatformName(), "");
  EXPECT_EQ(CountLogs(engine::LogType::Error, " 不在打包范围内"), 1);
}

TEST(Shuffles, KeepEveryElementOnce) {
  // Written in ascending order, so the sorted result can be compared with it directly; a lost or
  // doubled element would show.
  std::vector<int> in{1, 2, 3, 4, 5, 6, 7, 8};
  for (auto out : {Tools::RandomSortList(in), Tools::RandomSort(in)}) {
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, in);
  }
  // A null list gives an empty result. The element type is spelled out because it cannot be
  // deduced from nullptr.
  EXPECT_TRUE(Tools::RandomSortList<int>(nullptr).empty());
}

}  // namespace
