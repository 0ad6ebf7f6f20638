#include <gtest/gtest.h>

#include "core/user_data.h"
#include "engine/player_prefs.h"
#include "sdk/zsdk.h"
#include "sdk_fixture.h"

namespace {

using platform::JavaLayer;

class ZsdkReplies : public sdk_test::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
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
  void On(const std::any& a) { got.push_back(std::any_cast<std::string>(a)); }
  std::vector<std::string> got;
};

TEST_F(ZsdkReplies, PrivacyConsentIsStoredAndPassedOn) {
  int calls = 0;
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
  Z_SDK::Tools::IOSADFA.clear();
}

TEST_F(ZsdkReplies, UnzipResultIsTrueOnlyForOne) {
  std::vector<bool> got;
  JavaLayer::SendMessage("Z_SDK", "UnZipCallBack", "1");  // no receiver yet: nothing
  sdk_->OnUnZipCallBack = [&](bool ok, const std::string&) { got.push_back(ok); };
  for (const char* text : {"1", "0", "", "11", "true"})
    JavaLayer::SendMessage("Z_SDK", "UnZipCallBack", text);
  EXPECT_EQ(got, (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(ZsdkReplies, TheDeviceRecordStoresTheHashOfTheFirstDeviceId) {
  auto& user = Zelkor::Core::UserData::GetData();
  for (const char* ignored : {"", "not json", "[1]", R"({"other": 1})", R"({"device_id": 42})"}) {
    JavaLayer::SendMessage("Z_SDK", "DeviceInfo", ignored);
    EXPECT_FALSE(user.deviceID && !user.deviceID->empty()) << ignored;
  }
  JavaLayer::SendMessage("Z_SDK", "DeviceInfo", R"({"device_id": "abc"})");
  EXPECT_EQ(user.deviceID, std::optional<std::string>("900150983cd24fb0d6963f7d28e17f72"));
  JavaLayer::SendMessage("Z_SDK", "DeviceInfo", R"({"device_id": "other"})");
  EXPECT_EQ(user.deviceID, std::optional<std::string>("900150983cd24fb0d6963f7d28e17f72"));
}

}  // namespace
