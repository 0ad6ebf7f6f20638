// The developer panel's own pages: the SDK test screen's buttons and the
// log console, the ways a developer build reaches them.
#include <string>

#include "devtools/develope/dev_utility.h"
#include "devtools/develope/develope_button_register.h"
#include "devtools/log_to_screen.h"
#include "devtools/z_sdk_test.h"
#include "engine/game_object.h"
#include "engine/runtime.h"

namespace {

class DevBase_SdkTest : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "SDK测试"; }
  int index() const override { return 10; }
  void Init() override {
    AddDelegateButton("启动", [] { Z_SDK::Test::Start(nullptr); });
    AddLabel("结果", [] {
      const std::string& text = Z_SDK::Test::ResultText();
      return text.empty() ? std::string("结果") : text;
    });
    AddDelegateButton("广告/显示底部广告", Z_SDK::Test::Btn_ShowBanner);
    AddDelegateButton("广告/隐藏底部广告", Z_SDK::Test::Btn_HideBanner);
    AddDelegateButton("广告/插页广告", Z_SDK::Test::Btn_ShowInter);
    AddDelegateButton("广告/激励视频", Z_SDK::Test::Btn_ShowRewardAd);
    AddDelegateButton("广告/Vungle激励视频", Z_SDK::Test::Btn_VungleRewardAd);
    AddDelegateButton("广告/显示方块广告", Z_SDK::Test::Btn_ShowCubeAd);
    AddDelegateButton("广告/隐藏方块广告", Z_SDK::Test::Btn_HideCubeAd);
    AddDelegateButton("广告/显示信息流", Z_SDK::Test::Btn_ShowFeedAd);
    AddDelegateButton("广告/隐藏信息流", Z_SDK::Test::Btn_HideFeedAd);
    AddDelegateButton("通知/通知是否打开", Z_SDK::Test::Btn_IsNotificationOpen);
    AddDelegateButton("通知/通知设置", Z_SDK::Test::Btn_OpenNotificationSetting);
    AddDelegateButton("BD/login", Z_SDK::Test::Btn_loginEvent);
    AddDelegateButton("BD/updateLevel", Z_SDK::Test::Btn_updateLevelEvent);
    AddDelegateButton("BD/quest", Z_SDK::Test::Btn_questEvent);
    AddDelegateButton("BD/checkout", Z_SDK::Test::Btn_checkoutEvent);
    AddDelegateButton("BD/purchase", Z_SDK::Test::Btn_purchaseEvent);
    AddDelegateButton("BD/EventV3", Z_SDK::Test::Btn_EventV3);
    for (int i = 0; i <= 13; ++i)
      AddDelegateButton("GDT/" + std::to_string(i), [i] { Z_SDK::Test::Btn_GDTActionTrack(i); });
  }
};
ZK_DEVELOPE_REGISTER(DevBase_SdkTest);

// The console lives on an object of its own, kept across scenes.
constexpr const char* kConsoleObject = "[LogToScreen]";

class DevBase_Console : public DevelopeButtonRegister {
 public:
  int index() const override { return 20; }
  void Init() override {
    AddDelegateButton(
        [] {
          return std::string(engine::Runtime::Get().FindActive(kConsoleObject) ? "关闭日志控制台"
                                                                               : "日志控制台");
        },
        [] {
          if (auto* go = engine::Runtime::Get().FindActive(kConsoleObject)) {
            engine::Destroy(go);
            return;
          }
          auto* go = engine::GameObject::Create(kConsoleObject);
          engine::DontDestroyOnLoad(go);
          go->AddComponent<LogToScreen>();
        });
  }
};
ZK_DEVELOPE_REGISTER(DevBase_Console);

}  // namespace
