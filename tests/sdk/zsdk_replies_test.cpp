/*
 * Sends ZSDK the messages that the Java layer answers with and checks the state, callback or event
 * that each one leaves. SendMessage names the receiving object, its method and a text, and the
 * facade handles it before the call returns, so most checks need no frame. An unzip can be
 * answered in two ways, by such a message or by the worker job through Loom, and the second
 * arrives only while frames run. Whichever comes first uses up the callback given to UnZip.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/threading/loom.h"
#include "core/user_data.h"
#include "core/zip/zip_pack.h"
#include "engine/player_prefs.h"
#include "sdk/zsdk.h"
#include "sdk_fixture.h"
#include "support/temp_dir.h"

namespace {

using platform::JavaLayer;

class ZsdkReplies : public sdk_test::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    // The device id is stored only once, so a value left over from another test would hide the one
    // under test.
    Zelkor::Core::UserData::Forget();
    sdk_ = ZSDK::Instance();
  }
  void TearDown() override {
    Zelkor::Core::UserData::Forget();
    SdkTest::TearDown();
  }
  ZSDK* sdk_ = nullptr;
};

class IdListener {
 public:
  // any_cast throws when the payload is not a std::string, so an event with the wrong type fails
  // the test.
  void On(const std::any& a) { got.push_back(std::any_cast<std::string>(a)); }
  std::vector<std::string> got;
};

TEST_F(ZsdkReplies, PrivacyConsentIsStoredAndPassedOn) {
  int calls = 0;
  // Sent before a callback is set: the consent must be stored even when nobody listens. Two
  // messages are logged, but only the second finds a receiver.
  JavaLayer::SendMessage("Z_SDK", "PrivacyCall", "ignored");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GamePrivacyOk"), 1);
  sdk_->OnPrivacyCall = [&] { ++calls; };
  JavaLayer::SendMessage("Z_SDK", "PrivacyCall", "");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CountLogs("===同意了隐私协议==="), 2);
}

TEST_F(ZsdkReplies, TheAdvertisingIdIsKeptAndAnnounced) {
  IdListener l;
  Z_SDK::EventCenter::AddEvent(&l, "IDFA", Z_SDK::EventAction(&l, &IdListener::On));
  JavaLayer::SendMessage("Z_SDK", "IdafCallBack", "idfa-1");
  EXPECT_EQ(Z_SDK::Tools::IOSADFA, "idfa-1");
  EXPECT_EQ(l.got, std::vector<std::string>{"idfa-1"});
  EXPECT_EQ(CountLogs("===IOS IDFA:idfa-1"), 1);
  // The id is static and would still be there in later tests. A failed EXPECT does not end the
  // test, so this line is reached in that case too.
  Z_SDK::Tools::IOSADFA.clear();
}

TEST_F(ZsdkReplies, UnzipResultIsTrueOnlyForOne) {
  std::vector<bool> got;
  JavaLayer::SendMessage("Z_SDK", "UnZipCallBack", "1");  // no receiver yet: nothing
  sdk_->OnUnZipCallBack = [&](bool ok, const std::string&) { got.push_back(ok); };
  // Only the exact text "1" means success; "11" and "true" do not. A receiver set directly stays
  // in place for all five messages, unlike one passed to UnZip.
  for (const char* text : {"1", "0", "", "11", "true"})
    JavaLayer::SendMessage("Z_SDK", "UnZipCallBack", text);
  EXPECT_EQ(got, (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(ZsdkReplies, TheDeviceRecordStoresTheHashOfTheFirstDeviceId) {
  auto& user = Zelkor::Core::UserData::GetData();
  // In turn: no text, no JSON, an array, a missing field, a number in place of a string, and an
  // empty id. Each must leave the id unset, so that a good record can still fill it.
  for (const char* ignored :
       {"", "not json", "[1]", R"({"other": 1})", R"({"device_id": 42})", R"({"device_id": ""})"}) {
    JavaLayer::SendMessage("Z_SDK", "DeviceInfo", ignored);
    EXPECT_FALSE(user.deviceID) << ignored;
  }
  JavaLayer::SendMessage("Z_SDK", "DeviceInfo", R"({"device_id": "abc"})");
  // The MD5 hash of "abc" in lower-case hex is stored, not the id itself. The later record changes
  // nothing, because the first id stays.
  EXPECT_EQ(user.deviceID, std::optional<std::string>("900150983cd24fb0d6963f7d28e17f72"));
  JavaLayer::SendMessage("Z_SDK", "DeviceInfo", R"({"device_id": "other"})");
  EXPECT_EQ(user.deviceID, std::optional<std::string>("900150983cd24fb0d6963f7d28e17f72"));
}

// The unzip job answers from a worker thread through the main-thread
// dispatcher; the Java layer may answer the same request too.
class ZsdkUnZipThread : public ZsdkReplies {
 protected:
  void SetUp() override {
    ZsdkReplies::SetUp();
    // The worker hands its answer to this dispatcher. Without it the callback could not reach the
    // main thread.
    Z_SDK::Loom::Initialize();
    std::filesystem::create_directories(folder_.File("in/sub"));
    std::ofstream(folder_.File("in/sub/save.txt")) << "saved";
    ASSERT_TRUE(Z_SDK::ZipPack::PackFolder(folder_.File("in"), archive(), std::nullopt).ok);
  }
  std::string archive() const { return folder_.File("saves.zip"); }
  // Runs frames until `done` holds or `frames` frames (2 ms apart) passed.
  bool PumpUntil(const std::function<bool()>& done, int frames = 1000) {
    for (int i = 0; i < frames && !done(); ++i) {
      Frames(1);
      // Frames alone pass too quickly; the pause gives the worker thread real time to finish. A
      // thousand of them allow at least two seconds.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, because the last frame may have been the one that met the condition.
    return done();
  }
  testing_support::TempDir folder_;
};

TEST_F(ZsdkUnZipThread, TheCallbackRunsOnceWhoeverAnswersFirst) {
  std::vector<bool> got;
  sdk_->UnZip(archive(), folder_.File("out"),
              [&](bool ok, const std::string&) { got.push_back(ok); });
  ASSERT_TRUE(PumpUntil([&] { return !got.empty(); }));
  EXPECT_EQ(got, std::vector<bool>{true});
  std::ifstream in(folder_.File("out/sub/save.txt"));
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "saved");
  // A late Java reply to the same request calls nothing again.
  JavaLayer::SendMessage("Z_SDK", "UnZipCallBack", "0");
  Frames(5);
  EXPECT_EQ(got, std::vector<bool>{true});

  // The Java layer first: its answer counts, the job's later one does not.
  got.clear();
  // A folder of its own, so that the file found there later must come from this second job and not
  // from the first.
  sdk_->UnZip(archive(), folder_.File("out2"),
              [&](bool ok, const std::string&) { got.push_back(ok); });
  // Sent before any frame runs. The job's answer needs a frame to come through, so Java is certain
  // to be first here.
  JavaLayer::SendMessage("Z_SDK", "UnZipCallBack", "0");
  EXPECT_EQ(got, std::vector<bool>{false});
  // The callback is already used up and says nothing more, so the unpacked file is the sign that
  // the job did its work.
  ASSERT_TRUE(
      PumpUntil([&] { return std::filesystem::exists(folder_.File("out2/sub/save.txt")); }));
  // Time for the job's own answer to come through.
  PumpUntil([] { return false; }, 50);
  EXPECT_EQ(got, std::vector<bool>{false});
}

TEST_F(ZsdkUnZipThread, AMissingArchiveFailsOnce) {
  std::vector<bool> got;
  sdk_->UnZip(folder_.File("none.zip"), folder_.File("out"),
              [&](bool ok, const std::string&) { got.push_back(ok); });
  // The failure also comes from the worker through the dispatcher, so frames are needed. The five
  // after it would show a second call.
  ASSERT_TRUE(PumpUntil([&] { return !got.empty(); }));
  Frames(5);
  EXPECT_EQ(got, std::vector<bool>{false});
}

}  // namespace
