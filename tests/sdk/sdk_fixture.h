#pragma once
// A fresh runtime with every static of the SDK layer back at its start:
// the Java stand-in, the bridges' caches, the analytics queue and start
// flags, the configuration records, the crash reporter and the bus.
#include <string>
#include <vector>

#include "core/events/event_center.h"
#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/resources.h"
#include "platform/crash_reporter.h"
#include "platform/java_layer.h"
#include "sdk/analytics_ga.h"
#include "sdk/analyze_init.h"
#include "sdk/android_java_class_mgr.h"
#include "sdk/sdk_config_assets.h"
#include "sdk/sdk_statics_reset.h"
#include "sdk/talking_data_ga.h"
#include "support/runtime_fixture.h"

namespace sdk_test {

class SdkTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    ResetStatics();
  }
  void TearDown() override {
    ResetStatics();
    RuntimeTest::TearDown();
  }
  static void ResetStatics() {
    ResetSdkStaticsForTests();
    AnalyzeInit::IsAuthenticated() = nullptr;
    Z_SDK::Tools::ResetCaches();
    Z_SDK::Tools::dev = false;
    Z_SDK::EventCenter::Clear();
  }

  void OnAndroid() { engine::Application::Facts().platform = engine::RuntimePlatform::Android; }
  void OnChannel(Z_SDK::ChannelID id) { Z_SDK::Tools::SetChannelID(id); }
  platform::JavaLayer& java() { return platform::JavaLayer::Get(); }

  // The events TalkingData's Java side got, in order.
  std::vector<platform::JavaCall> SentEvents() const {
    std::vector<platform::JavaCall> out;
    for (auto& c : platform::JavaLayer::Get().Calls())
      if (c.method == "onEvent") out.push_back(c);
    return out;
  }
  std::vector<std::string> SentIds() const {
    std::vector<std::string> out;
    for (auto& c : SentEvents()) out.push_back(c.args.at(0));
    return out;
  }
  // TalkingData made on Android and started by its Java side.
  void StartedTalkingData() {
    OnAndroid();
    TalkingDataGA::Init("app-1", "Other");
    TalkingDataGA::onInitSuc();
  }
};

}  // namespace sdk_test
