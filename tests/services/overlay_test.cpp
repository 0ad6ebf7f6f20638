// The SDK pop-up overlay: its mask, its visibility, the loading overlay,
// toasts and the overlay's own input event system.
#include <gtest/gtest.h>

#include "compliance_fixture.h"
#include "engine/application.h"
#include "engine/button.h"
#include "engine/event_system.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "services/authentication_settings.h"
#include "services/pop_age_tip.h"
#include "services/pop_authentication.h"
#include "services/pop_content_tip.h"
#include "services/pop_exit_account_tip.h"
#include "services/zv_floating_toast.h"
#include "services/zv_loading.h"

namespace {

using compliance_testing::ComplianceTest;

class OverlayTest : public ComplianceTest {
 protected:
  // The transform is read after the RectTransform has been added, so the pointer is the one the
  // finished object uses. The object starts without a parent; AddChild places it.
  static engine::Transform* NewPop(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::RectTransform>();
    return object->transform();
  }
};

// Creating the root and showing it are separate steps: the root can be found by name while still
// hidden, and the first AddChild reveals it.
TEST_F(OverlayTest, TheOverlayStartsHiddenAndShowsWithItsFirstPopUp) {
  Authentication_Flow::CreateRootTransform();
  ASSERT_NE(Authentication_Flow::Root(), nullptr);
  EXPECT_NE(engine::GameObject::Find("AuthenticationRoot"), nullptr);
  EXPECT_FALSE(OverlayShown());
  Authentication_Flow::AddChild(NewPop("A"), true);
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(MaskShown());
}

// ZvLoading::Show needs no CreateRootTransform before it, unlike ShowMsg, which drops its message
// while there is no root.
TEST_F(OverlayTest, TwoLoadingShowsLeaveOneOverlayWithTheSecondMessage) {
  ZvLoading::Show("first");
  ZvLoading::Show("second");
  // The frames let any object discarded by the second Show go away before the count and the text
  // are read.
  Frames(2);
  ASSERT_EQ(Authentication_Flow::ChildList().size(), 1u);
  engine::GameObject* loading = Authentication_Flow::GetChildByName("ZvLoading");
  ASSERT_NE(loading, nullptr);
  auto* text = loading->FindDescendant("Text")->GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), "second");
  EXPECT_TRUE(text->enabled());
  ZvLoading::Hide();
  // No frame runs between Hide and these checks, so the child must leave the list, and the overlay
  // must hide, at once.
  EXPECT_EQ(Authentication_Flow::GetChildByName("ZvLoading"), nullptr);
  EXPECT_FALSE(OverlayShown());
  ZvLoading::Hide();  // nothing to hide
}

// A toast does not lift the mask of a pop-up that blocks the game: an
// unverified player must not reach the game through it.
TEST_F(OverlayTest, AToastKeepsTheMaskOfABlockingPopUp) {
  engine::Transform* blocking = NewPop("Blocking");
  Authentication_Flow::AddChild(blocking, true);
  Authentication_Flow::ShowMsg("hello");
  Frames(1);
  EXPECT_EQ(Authentication_Flow::ChildList().size(), 2u);
  // The toast was added last and asks for no mask, so the mask cannot simply follow the newest
  // child; the blocking one still listed keeps it up.
  EXPECT_TRUE(MaskShown());
  // With the blocking pop-up gone, the toast alone leaves the game usable.
  Authentication_Flow::RemoveChild(blocking);
  // The mask is worked out again inside RemoveChild, without waiting for a frame.
  EXPECT_TRUE(OverlayShown());
  EXPECT_FALSE(MaskShown());
}

TEST_F(OverlayTest, RemovingTheLastChildHidesTheOverlayAndTheNextAddFollowsItsOwnMask) {
  engine::Transform* a = NewPop("A");
  Authentication_Flow::AddChild(a, true);
  Authentication_Flow::RemoveChild(a);
  // The list changes at once, but the object itself is destroyed with the frame, so the lookup by
  // name has to come after it.
  Frames(1);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(engine::GameObject::Find("A"), nullptr);  // destroyed
  Authentication_Flow::AddChild(NewPop("B"), false);
  EXPECT_TRUE(OverlayShown());
  // The mask flag of A must not carry over: B was added with false and decides alone.
  EXPECT_FALSE(MaskShown());
}

TEST_F(OverlayTest, NullAndDuplicateChildrenAreIgnoredAndAnUnlistedOneIsStillDestroyed) {
  engine::Transform* a = NewPop("A");
  Authentication_Flow::AddChild(nullptr, true);
  Authentication_Flow::AddChild(a, true);
  // The second add of the same child is dropped together with its flag. If only the flag were
  // taken over, the mask would go out and the game behind a blocking pop-up would become
  // reachable.
  Authentication_Flow::AddChild(a, false);
  EXPECT_EQ(Authentication_Flow::ChildList().size(), 1u);
  EXPECT_TRUE(MaskShown());
  engine::Transform* stray = NewPop("Stray");
  // RemoveChild destroys what it is given even if it was not listed, yet leaves the list alone: A
  // stays, and so does the overlay.
  Authentication_Flow::RemoveChild(stray);
  Authentication_Flow::RemoveChild(nullptr);
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("Stray"), nullptr);
  EXPECT_EQ(Authentication_Flow::ChildList().size(), 1u);
  EXPECT_TRUE(OverlayShown());
}

// AddChild overwrites the pose the pop-up came with, so a position or scale set beforehand is
// lost. Set it after adding if it has to last.
TEST_F(OverlayTest, AChildGoesUnderTheContentAtZeroWithScaleOne) {
  engine::Transform* a = NewPop("A");
  a->set_localPosition({30, 40, 0});
  a->set_localScale({2, 2, 2});
  Authentication_Flow::AddChild(a, true);
  EXPECT_EQ(a->parent(), Authentication_Flow::Root()->m_Content.get());
  EXPECT_EQ(a->localPosition().x, 0);
  EXPECT_EQ(a->localScale().x, 1);
}

TEST_F(OverlayTest, AToastsBackgroundIs50UnitsLargerThanItsTextAndItLeavesAtItsEnd) {
  // The root has to exist first, or ShowMsg drops the message.
  Authentication_Flow::CreateRootTransform();
  Authentication_Flow::ShowMsg("实名认证失败,请检查您的网络");
  Frames(2);
  ASSERT_EQ(Authentication_Flow::ChildList().size(), 1u);
  auto* toast = Authentication_Flow::ChildList()[0]->gameObject()->GetComponent<ZvFloatingToast>();
  ASSERT_NE(toast, nullptr);
  const auto size = toast->m_FloatingTrans->sizeDelta();
  // The 50 is the total for both sides, so 25 units remain at either edge if the text is centred.
  // The size is read after two frames, when the toast has had time to measure its text.
  EXPECT_FLOAT_EQ(size.x, toast->m_FloatingText->preferredWidth() + 50);
  EXPECT_FLOAT_EQ(size.y, toast->m_FloatingText->preferredHeight() + 50);
  EXPECT_EQ(toast->m_FloatingText->text(), "实名认证失败,请检查您的网络");
  // With the two frames above this makes 152, about two and a half seconds at 60 frames a second.
  // A longer animation needs a larger number here.
  Frames(150);  // the animation's last frame removes it
  EXPECT_TRUE(Authentication_Flow::ChildList().empty());
  EXPECT_FALSE(OverlayShown());
}

TEST_F(OverlayTest, AToastBeforeTheOverlayExistsIsDropped) {
  Authentication_Flow::ShowMsg("early");
  EXPECT_EQ(Authentication_Flow::Root(), nullptr);
}

// The overlay brings its own event system for scenes that have none and must give way when the
// game adds one. Two paths do this: a check on each frame, and one when the root is shown.
TEST_F(OverlayTest, ASecondEventSystemSwitchesTheOverlaysOwnOff) {
  Authentication_Flow::CreateRootTransform();
  engine::GameObject* own = Authentication_Flow::Root()->_eventSystem->gameObject();
  EXPECT_TRUE(own->activeSelf());  // none in the scene before
  engine::GameObject::Create("GameEvents")->AddComponent<engine::EventSystem>();
  Frames(1);  // the per-frame check
  EXPECT_FALSE(own->activeSelf());

  // Showing the root again checks too.
  own->SetActive(true);
  Authentication_Flow::AddChild(NewPop("A"), true);
  EXPECT_FALSE(own->activeSelf());
}

// The third moment of the same rule: the check already runs during creation, before any frame.
TEST_F(OverlayTest, AnEventSystemAlreadyInTheSceneKeepsTheOverlaysOwnOff) {
  engine::GameObject::Create("GameEvents")->AddComponent<engine::EventSystem>();
  Authentication_Flow::CreateRootTransform();
  EXPECT_FALSE(Authentication_Flow::Root()->_eventSystem->gameObject()->activeSelf());
}

TEST_F(OverlayTest, TheAgeTipTakesAGivenTextAndClosesWithItsButton) {
  // An empty text selects the pop-up's built-in one; a text that is not empty replaces it, as
  // "12+" does below.
  Authentication_Flow::OpenAgeTip("");
  Frames(1);
  ASSERT_NE(Pop_AgeTip::instance(), nullptr);
  // Copied, because the pop-up that holds the text is gone after the button press.
  const std::string defaultText = Pop_AgeTip::instance()->m_Text->text();
  EXPECT_FALSE(defaultText.empty());
  Pop_AgeTip::instance()->Btn_Know->Press();
  Frames(1);
  EXPECT_EQ(Pop_AgeTip::instance(), nullptr);
  EXPECT_FALSE(OverlayShown());

  Authentication_Flow::OpenAgeTip("12+");
  Frames(1);
  EXPECT_EQ(Pop_AgeTip::instance()->m_Text->text(), "12+");
}

}  // namespace

namespace {

class SmallPopUpsTest : public compliance_testing::ComplianceTest {};

TEST_F(SmallPopUpsTest, TheTextViewerShowsThePolicyOrTheAgreement) {
  // Type 1 is the policy and 2 the agreement. The second round also shows that the viewer can be
  // opened again after it was closed.
  for (int type : {1, 2}) {
    Pop_ContentTip* pop = Pop_ContentTip::Open(type);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->m_TextTitle->text(), type == 1 ? "隐私政策" : "用户协议");
    const PrivacyAsset asset = PrivacyAsset::Load();
    EXPECT_EQ(pop->m_TextContent->text(), type == 1 ? asset.PrivacyStr : asset.TemsStr);
    // Without this, an asset that failed to load could pass the policy comparison with two empty
    // strings.
    EXPECT_FALSE(asset.PrivacyStr.empty());
    Frames(1);
    EXPECT_TRUE(pop->m_TextContent->enabled());  // no SDK font to wait for
    pop->Btn_Know->Press();
    Frames(1);
    EXPECT_TRUE(Authentication_Flow::ChildList().empty());
  }
}

TEST_F(SmallPopUpsTest, TheCancellationConfirmsWithAToastAndRunsItsActionOnlyOnOk) {
  int exited = 0;
  Pop_ExitAccountTip* pop = Pop_ExitAccountTip::Open([&] { ++exited; });
  // Cancel closes the pop-up and drops the action, so the test has to open a new one for Ok; the
  // old pointer must not be used again.
  pop->Btn_Cancel();
  Frames(1);
  EXPECT_EQ(exited, 0);
  EXPECT_TRUE(Authentication_Flow::ChildList().empty());
  pop = Pop_ExitAccountTip::Open([&] { ++exited; });
  pop->Btn_Ok();
  Frames(1);
  EXPECT_EQ(exited, 1);
  // One child is left: the pop-up has gone and the toast has taken its place. It can show because
  // opening the pop-up had already created the overlay.
  ASSERT_EQ(Authentication_Flow::ChildList().size(), 1u);  // the toast
  EXPECT_EQ(
      Authentication_Flow::ChildList()[0]->gameObject()->GetComponent<ZvFloatingToast>()->m_msg,
      "注销成功");
}

TEST_F(SmallPopUpsTest, TextsWaitingForTheSdkFontShowOnceItArrives) {
  auto font = std::make_shared<engine::Font>();
  bool ready = false;
  // While the source is set but returns null, the text stays disabled; with no source at all, as
  // in the viewer test above, it shows without waiting.
  Zelkor::SdkPopupFontSource() = [&]() -> std::shared_ptr<engine::Font> {
    return ready ? font : nullptr;
  };
  ZvLoading::Show("wait");
  Frames(3);
  auto* text =
      Authentication_Flow::GetChildByName("ZvLoading")->GetComponent<ZvLoading>()->m_Text.get();
  EXPECT_FALSE(text->enabled());
  ready = true;
  Frames(2);
  EXPECT_TRUE(text->enabled());
  EXPECT_EQ(text->font(), font);
  // The lambda refers to locals of this test, so it is taken out before they end.
  Zelkor::SdkPopupFontSource() = nullptr;
}

}  // namespace

namespace {

struct LanguageCase {
  const char* name;
  engine::SystemLanguage language;
  const char* title;
};
// ComplianceTest already derives from the gtest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class SdkPopUpLanguage : public compliance_testing::ComplianceTest,
                         public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SdkPopUpLanguage, FollowsTheDevice) {
  // Set before the pop-up opens, since its title is read directly afterwards without a frame in
  // between.
  engine::Application::Facts().systemLanguage = GetParam().language;
  Pop_Authentication::IfNeedOpen(nullptr, false);
  ASSERT_NE(Pop_Authentication::instance(), nullptr);
  auto* title = Pop_Authentication::instance()
                    ->gameObject()
                    ->FindDescendant("Title")
                    ->GetComponent<engine::Text>();
  EXPECT_EQ(title->text(), GetParam().title);
}

// Plain Chinese shares the simplified title, traditional has its own, and languages without a row
// of their own, such as Japanese, get the English one.
INSTANTIATE_TEST_SUITE_P(
    Languages, SdkPopUpLanguage,
    ::testing::Values(
        LanguageCase{"Simplified", engine::SystemLanguage::ChineseSimplified, "实名认证"},
        LanguageCase{"Chinese", engine::SystemLanguage::Chinese, "实名认证"},
        LanguageCase{"Traditional", engine::SystemLanguage::ChineseTraditional, "實名認證"},
        LanguageCase{"English", engine::SystemLanguage::English, "Real-name verification"},
        LanguageCase{"Japanese", engine::SystemLanguage::Japanese, "Real-name verification"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
