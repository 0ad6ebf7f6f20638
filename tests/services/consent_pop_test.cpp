// The consent pop-up in the flow, its permission rows and callbacks, the
// link buttons and the canvas fit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "compliance_fixture.h"
#include "core/build_setting.h"
#include "engine/application.h"
#include "engine/button.h"
#include "engine/canvas_scaler.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/text.h"
#include "engine/transform.h"
#include "platform/java_layer.h"
#include "services/auth_data.h"
#include "services/link_buttons.h"
#include "services/pop_permissions_request.h"
#include "services/screen_adapt_ctrl.h"

namespace {

using Z_SDK::ChannelID;

constexpr const char* kPhone = "android.permission.READ_PHONE_STATE";
constexpr const char* kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kRead = "android.permission.READ_EXTERNAL_STORAGE";

class ConsentPop : public compliance_testing::ComplianceTest {
 protected:
  // Looks the pop-up up by name on every call instead of keeping a pointer, so once it has closed
  // the result is null rather than a pointer to a dead object.
  static Pop_PermissionsRequest* Pop() {
    engine::GameObject* shown = Authentication_Flow::GetChildByName("Pop_PermissionsRequest");
    return shown ? shown->GetComponent<Pop_PermissionsRequest>() : nullptr;
  }
  // A pop-up opened by hand with these names waiting.
  Pop_PermissionsRequest* OpenWith(const std::vector<std::string>& names) {
    // Both callbacks raise the same counter, so closed_ == 1 after closing means that exactly one
    // of them ran. A braced list passed as names lives only until the caller's statement ends, so
    // using its address after this helper returns would dangle.
    Pop_PermissionsRequest* pop = Pop_PermissionsRequest::Open([this] { ++closed_; });
    EXPECT_NE(pop, nullptr);
    pop->OnOpen(&names, [this] { ++closed_; });
    // OnOpen hands over the names first, as the rows drawn by the refresh depend on them; the
    // frame after it lets the result settle before the test looks.
    pop->OnRefreshUI();
    Frames(1);
    return pop;
  }
  // How often the pop-up has reported its end, through either of the two callbacks given in
  // OpenWith.
  int closed_ = 0;
};

// This build is an Android one, where the consent step stores consent
// without asking; other platforms' builds open the pop-up from that step.
TEST_F(ConsentPop, RefusingKeepsThePopUpAndAgreeingStoresConsentThenContinues) {
  int continued = 0;
  Pop_PermissionsRequest::Open([&] { ++continued; });
  Frames(2);
  ASSERT_NE(Pop(), nullptr);
  EXPECT_TRUE(Authentication_Flow::AnyMaskedChild());

  // Refusing answers with a toast and leaves everything else as it was: the pop-up stays, no
  // consent is stored and the flow does not move on.
  Pop()->Btn_Refuse->Press();
  Frames(2);
  EXPECT_NE(Pop(), nullptr);
  EXPECT_NE(Authentication_Flow::GetChildByName("FloatingToast"), nullptr);
  EXPECT_FALSE(AuthData::IsAgreement());
  EXPECT_EQ(continued, 0);

  Pop()->Btn_Permissions->Press();
  // Checked before any frame runs, so the press itself must store the consent and continue the
  // flow. Only the removal of the pop-up needs the frames further down.
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("IsAgreement", ""), "1");
  Frames(2);
  EXPECT_EQ(Pop(), nullptr);
  // Nothing was listed: nothing asked of the platform.
  EXPECT_EQ(platform::JavaLayer::Get().CountCalls("requestPermissions"), 0);
}

TEST_F(ConsentPop, TheConsentStepOnAndroidStoresConsentWithoutThePopUp) {
  Z_SDK::Tools::SetChannelID(ChannelID::M4399);  // real-name rules apply
  int continued = 0;
  // The callback has to run inside this call, as no frame passes before the counter is read.
  Authentication_Flow::ShowPrivacyPop([&] { ++continued; }, false);
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(AuthData::IsAgreement());
  EXPECT_EQ(Pop(), nullptr);
}

TEST_F(ConsentPop, ListedPermissionsGetOneRowPerItemAndAreAskedOnAgreeing) {
  engine::Application::Facts().platform = engine::RuntimePlatform::Android;
  Pop_PermissionsRequest* pop = OpenWith({kWrite, "android.permission.CAMERA", kRead, kPhone});
  // The unknown name is dropped; the two storage names share a row.
  EXPECT_EQ(pop->waiteRequest, (std::vector<std::string>{kWrite, kRead, kPhone}));
  // An ASSERT, because the next two lines index rows 0 and 1 and would read past the end if there
  // were fewer.
  ASSERT_EQ(pop->solPermissionCells.size(), 2u);
  EXPECT_EQ(pop->solPermissionCells[0]->name->text(), "存储");
  EXPECT_EQ(pop->solPermissionCells[1]->name->text(), "设备信息");
  EXPECT_TRUE(pop->Tran_Permission->gameObject()->activeSelf());
  EXPECT_FALSE(pop->Tran_Empty->gameObject()->activeSelf());
  EXPECT_FALSE(pop->Sol_PermissionCell->gameObject()->activeSelf());

  pop->Btn_Permissions->Press();
  // Keeps the arguments of the last requestPermissions call. The names travel as one string joined
  // by commas, so three permissions give a vector with a single element, in the order of
  // waiteRequest.
  std::vector<std::string> asked;
  for (auto& call : platform::JavaLayer::Get().Calls())
    if (call.method == "requestPermissions") asked = call.args;
  EXPECT_EQ(asked, (std::vector<std::string>{std::string(kWrite) + "," + kRead + "," + kPhone}));
  Frames(2);
  EXPECT_EQ(Pop(), nullptr);
  EXPECT_EQ(closed_, 1);
}

// Plays the platform's part by calling the callbacks by hand. Each answer settles one of the three
// waiting names whatever its kind, and the third one closes the pop-up.
TEST_F(ConsentPop, PermissionAnswersCloseThePopUpOnceNoneIsLeft) {
  Pop_PermissionsRequest* pop = OpenWith({kWrite, kPhone, kRead});
  ASSERT_TRUE(pop->permissionCallbacks);
  const PermissionCallbacks& platformSide = *pop->permissionCallbacks;
  platformSide.onPermissionGranted(kWrite);
  platformSide.onPermissionDenied(kPhone);
  EXPECT_EQ(closed_, 0);
  // den gathers the refused names in the order of the answers; the granted kWrite is not among
  // them.
  EXPECT_EQ(pop->den, (std::vector<std::string>{kPhone}));
  platformSide.onPermissionDeniedAndDontAskAgain(kRead);
  EXPECT_EQ(closed_, 1);
  // den is read before the next frames run, because after them the pop-up is gone and pop must not
  // be used any more.
  EXPECT_EQ(pop->den, (std::vector<std::string>{kPhone, kRead}));
  Frames(2);
  EXPECT_EQ(Pop(), nullptr);
}

// Only PermissionDenied is set, so the "don't ask again" answer has to fall back to it and pass
// the same name on.
TEST_F(ConsentPop, ADeniedAndDontAskAgainWithoutItsHandlerCountsAsDenied) {
  PermissionCallbacks callbacks;
  std::vector<std::string> denied;
  callbacks.PermissionDenied = [&](const std::string& n) { denied.push_back(n); };
  callbacks.onPermissionDeniedAndDontAskAgain("x");
  callbacks.onPermissionGranted("y");  // no handler: nothing
  EXPECT_EQ(denied, std::vector<std::string>{"x"});
}

TEST_F(ConsentPop, NoListedPermissionShowsTheWelcomeAndTheLogTapsWrap) {
  Pop_PermissionsRequest* pop = OpenWith({});
  EXPECT_TRUE(pop->Tran_Empty->gameObject()->activeSelf());
  EXPECT_FALSE(pop->Tran_Permission->gameObject()->activeSelf());
  std::vector<int> counts;
  // The counter runs in a cycle of five: four taps count up to 4, the fifth brings it back to 0
  // and the sixth starts again at 1.
  for (int i = 0; i < 6; ++i) {
    pop->Btn_OpenLog();
    counts.push_back(pop->touchCount);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 0, 1}));
}

// Runs the link components against page addresses of its own, read from a BuildSet.json in a
// temporary folder, so the project's real settings do not matter here.
class LinkButtons : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before ReLoad reads it. The order of file, root and reload must stay as it is.
    std::ofstream(res_.File("BuildSet.json"))
        << R"({"privacyUrl": "https://zelkor.example/privacy", "termsUrl": "https://zelkor.example/terms"})";
    engine::Resources::SetRoot(res_.path());
    Zelkor::Core::BuildSetting::ReLoad();
    engine::Application::Facts().isEditor = true;  // pages open in the browser
  }
  void TearDown() override {
    // The settings and the resource root are shared by the whole process. They go back to the
    // project's own content here, while res_ still exists, so that later tests do not read the
    // temporary addresses.
    engine::Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/content/resources");
    Zelkor::Core::BuildSetting::ReLoad();
    RuntimeTest::TearDown();
  }
  static engine::Button* NewButton(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Button>();
  }
  testing_support::TempDir res_;
};

TEST_F(LinkButtons, EachButtonOpensItsPageWhileEnabled) {
  engine::Button* terms = NewButton("Terms");
  engine::Button* privacy = NewButton("Privacy");
  auto* links = engine::GameObject::Create("Links");
  // The host stays inactive while its components are added and their buttons assigned. Switching
  // it on afterwards lets them hook buttons that are already in place.
  links->SetActive(false);
  auto* user = links->AddComponent<UserPermissionRequest>();
  user->m_Button1 = engine::Ref<engine::Button>(terms);
  user->m_Button2 = engine::Ref<engine::Button>(privacy);
  auto* nonage = links->AddComponent<NonageRequest>();
  engine::Button* notice1 = NewButton("N1");
  engine::Button* notice2 = NewButton("N2");
  // Only the first address is set, yet both notice buttons are expected to open it, which is why
  // the minors page appears twice below.
  nonage->m_Url1 = "https://zelkor.example/minors";
  nonage->m_Button1 = engine::Ref<engine::Button>(notice1);
  nonage->m_Button2 = engine::Ref<engine::Button>(notice2);
  links->SetActive(true);

  for (engine::Button* b : {terms, privacy, notice1, notice2}) b->Press();
  EXPECT_EQ(
      engine::Application::OpenedUrls(),
      (std::vector<std::string>{"https://zelkor.example/terms", "https://zelkor.example/privacy",
                                "https://zelkor.example/minors", "https://zelkor.example/minors"}));
  EXPECT_EQ(CountLogs("点击 用户协议 按钮"), 1);
  EXPECT_EQ(CountLogs("点击 隐私政策 按钮"), 1);
  EXPECT_EQ(CountLogs("点击 未成年通知 按钮"), 2);

  // Switching the host off must unhook the buttons: one press for each of the two components
  // leaves the count at the four pages opened before.
  links->SetActive(false);
  terms->Press();
  notice1->Press();
  EXPECT_EQ(engine::Application::OpenedUrls().size(), 4u);
}

class ScreenFit : public testing_support::RuntimeTest {
 protected:
  void TearDown() override {
    // IsPad is static and would carry the last case's answer into other tests.
    ScreenAdaptCtrl::IsPad = false;
    RuntimeTest::TearDown();
  }
};

TEST_F(ScreenFit, TheCanvasMatchesByAspectAndPadsAreToldApart) {
  struct Case {
    int width, height;
    engine::ScreenOrientation orientation;
    const char* model;
    bool pad;
    float match;
    engine::Vector3 scale, size;
  };
  const auto L = engine::ScreenOrientation::LandscapeLeft;
  const auto P = engine::ScreenOrientation::Portrait;
  // Fitting the 1136x640 reference to a height of 1080 scales it by 1.6875 and gives a width of
  // 1917. A screen 2400 wide needs 2400 / 1917, about 1.252 times more, to be filled; for 2160 the
  // factor is about 1.127.
  const float b = 2400.f / (1080.f / 640.f * 1136.f);
  const float b2 = 2160.f / (1080.f / 640.f * 1136.f);
  // The reference aspect is 1136 / 640 = 1.775. Narrower screens match by width (0) and keep scale
  // 1; the 2:1 and 2400x1080 ones match by height (1) and grow by the factors above. A 4:3 or 3:4
  // shape makes a pad even when the model does not say iPad.
  const std::vector<Case> cases = {
      {1024, 768, L, "Galaxy Tab", true, 0, {1, 1, 1}, {1136, 640, 0}},           // 4:3
      {2160, 1080, L, "Pixel", false, 1, {b2, b2, 1}, {1136 * b2, 640 * b2, 0}},  // 2:1
      {2400, 1080, L, "Pixel 7", false, 1, {b, b, 1}, {1136 * b, 640 * b, 0}},
      {768, 1024, P, "iPad8,1", true, 0, {1, 1, 1}, {1136, 640, 0}},
      {1080, 2160, P, "iPad mini", false, 0, {1, 1, 1}, {1136, 640, 0}},  // the model alone is not
                                                                          // enough
  };
  for (const Case& c : cases) {
    // The facts are process-wide and must be set before Adapt runs, since it takes the screen's
    // size from them.
    auto& facts = engine::Application::Facts();
    facts.screenWidth = c.width;
    facts.screenHeight = c.height;
    facts.orientation = c.orientation;
    facts.deviceModel = c.model;
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->set_referenceResolution({1136, 640});
    auto* fit = canvas->AddComponent<ScreenAdaptCtrl>();
    fit->Adapt();
    EXPECT_EQ(ScreenAdaptCtrl::IsPad, c.pad) << c.width << "x" << c.height;
    // Plain width over height, not turned for portrait: 768x1024 gives 0.75.
    EXPECT_FLOAT_EQ(ScreenAdaptCtrl::ScreenAspect, static_cast<float>(c.width) / c.height);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
    EXPECT_NEAR(ScreenAdaptCtrl::FullScreenScale.x, c.scale.x, 1e-4);
    // The tolerance is wider than for the scale because floats near 1400 are already about 0.0001
    // apart.
    EXPECT_NEAR(ScreenAdaptCtrl::FullScreenSize.x, c.size.x, 1e-2);
    EXPECT_NEAR(ScreenAdaptCtrl::FullScreenSize.y, c.size.y, 1e-2);
    // Destroyed at once, so the next case does not start with this canvas still around.
    engine::DestroyImmediate(canvas);
  }
  // Two of the five cases are pads, 1024x768 and 768x1024, and each logs both lines once.
  EXPECT_EQ(CountLogs("Screen adapt IPad"), 2);
  EXPECT_EQ(CountLogs("适配 is ipad True"), 2);
}

}  // namespace
