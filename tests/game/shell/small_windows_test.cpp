// The settings, link, more-games, pause and end windows, and the end panel.
#include "core/events/notification_center.h"
#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"
#include "game/investigation/game_factory.h"
#include "game/shell/end_panel.h"
#include "game/shell/init_panel.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_end.h"
#include "game/shell/window_link.h"
#include "game/shell/window_more_game.h"
#include "game/shell/window_more_game_item.h"
#include "game/shell/window_pause.h"
#include "game/shell/window_setting.h"
#include "game/shell/window_store.h"
#include "game/state/setting_keys.h"
#include "platform/ad_sdk.h"
#include "platform/java_layer.h"
#include "sdk/ad_manager.h"
#include "sdk/zsdk.h"
#include "store_fixture.h"

namespace shell_testing {
namespace {

// Builds on StoreTest rather than the plain screen fixture because these tests compare labels
// through T() and wait for rewarded videos through VideosLoaded().
class SmallWindowsTest : public StoreTest {
 protected:
  template <class W>
  W* Open(WindowName name) {
    // The check is non-fatal: a window that fails to open is reported by name, and the null
    // pointer still goes back to the caller.
    W* w = WindowManager::Instance()->OpenWindow<W>(name);
    EXPECT_NE(w, nullptr) << WindowNameText(name);
    return w;
  }
};

// The fields of a window are joined with &&, so a failure points at the window and leaves the
// unbound field to be looked up by hand.
TEST_F(SmallWindowsTest, EveryBoundFieldOfTheLayoutsIsThere) {
  auto* s = Open<Window_Setting>(WindowName::Window_Setting);
  EXPECT_TRUE(s->m_TitleText && s->m_LanguageTitleText && s->m_LanguageText &&
              s->m_SoundTitleText && s->m_SoundText && s->m_MaskTrans && s->m_LanguageBgTrans &&
              s->m_MoreGameGo && s->m_LinkGo && s->m_NotfGo && s->m_LanguageObj && s->m_MailObj &&
              s->m_PrivateObj && s->m_NotAword);
  auto* m = Open<Window_MoreGame>(WindowName::Window_MoreGame);
  EXPECT_TRUE(m->m_ItemGooglePlayParent && m->m_ItemTapTapParent && m->m_ItemM3839Parent &&
              m->m_ItemIOSParent && m->m_ItemM4399Parent && m->m_BgImage1 && m->m_BgImage2 &&
              m->m_CursorTran && m->m_DownImage);
  auto* e = Open<Window_End>(WindowName::Window_End);
  EXPECT_TRUE(e->m_Obj1 && e->m_Obj2 && e->m_Obj3 && e->m_Content && e->m_CloseBtn);
  // The close button starts hidden; OpenTyep shows it later, at once for a single page or at the
  // end of the scroll.
  EXPECT_FALSE(e->m_CloseBtn->activeSelf());
  auto* p = Open<Window_Pause>(WindowName::Window_Pause);
  EXPECT_TRUE(p->m_BgTrans);
  EXPECT_NE(Open<Window_Link>(WindowName::Window_Link), nullptr);
}

// The cycle is 1, 2, 6 and back to 1, while a value outside it, such as 3, maps to itself.
// Starting from 2, one click must therefore leave 6.
TEST_F(SmallWindowsTest, LanguageButtonCyclesAndReloads) {
  EXPECT_EQ(Window_Setting::NextLanguage(1), 2);
  EXPECT_EQ(Window_Setting::NextLanguage(2), 6);
  EXPECT_EQ(Window_Setting::NextLanguage(6), 1);
  EXPECT_EQ(Window_Setting::NextLanguage(3), 3);
  int posted = 0;
  // The lambda holds a reference to the local counter, so the observer has to be removed under the
  // same owner, this, before the test returns; a later notification would otherwise write to a
  // dead variable.
  NotificationCenter::Instance().addObserver([&](const std::any&) { ++posted; }, this,
                                             NotificationName::RefreshLanguage);
  GameDataManager::set_Language(2);
  auto* s = Window_Setting::OpenWindow();
  s->Btn_LanguageClick();
  EXPECT_EQ(GameDataManager::Language(), 6);
  EXPECT_EQ(s->m_TitleText->text(), T("101"));
  // The button's background follows its label: the width is the preferred width of the new
  // language name plus 50, so it has to be set after the text changes.
  EXPECT_EQ(s->m_LanguageBgTrans->sizeDelta().x, s->m_LanguageText->preferredWidth() + 50);
  // A language outside the cycle stays, but the tables reload and the
  // notification still goes out.
  GameDataManager::set_Language(3);
  s->Btn_LanguageClick();
  EXPECT_EQ(GameDataManager::Language(), 3);
  // One notification comes from the click 2 to 6 and one from the click that stays at 3. The
  // direct set_Language calls and the opening run with the observer in place, so a total of 2 also
  // shows that they post nothing.
  EXPECT_EQ(posted, 2);
  NotificationCenter::Instance().RemoveObserver(this);
}

// The marker text "kept" survives closing and reopening just when the window skips rewriting its
// labels for an unchanged language.
TEST_F(SmallWindowsTest, OpeningAgainWithoutALanguageChangeKeepsTheTexts) {
  auto* s = Window_Setting::OpenWindow();
  s->m_TitleText->set_text("kept");
  s->Close();
  s = Window_Setting::OpenWindow();
  EXPECT_EQ(s->m_TitleText->text(), "kept");
}

// Text 218 is the label while sound is on, the state the test starts in, and 219 the label while
// it is off. Two clicks must return both the setting and the label to where they began.
TEST_F(SmallWindowsTest, SoundSwitchAndItsLabel) {
  auto* s = Window_Setting::OpenWindow();
  EXPECT_EQ(s->m_SoundText->text(), T("218"));
  s->Btn_SoundClick();
  EXPECT_FALSE(GameDataManager::IsOpenSound());
  EXPECT_EQ(s->m_SoundText->text(), T("219"));
  s->Btn_SoundClick();
  EXPECT_TRUE(GameDataManager::IsOpenSound());
  EXPECT_EQ(s->m_SoundText->text(), T("218"));
}

// Two conditions are told apart here. The reward mark m_NotAword goes away once the reward is
// saved, whereas the entry m_NotfGo also needs notifications to be on before it hides. With the
// reward saved, the answer true hides both and the answer false brings back the entry without the
// mark.
TEST_F(SmallWindowsTest, NotificationEntryAfterTheRewardOnlyWhileNotificationsAreOff) {
  auto* s = Window_Setting::OpenWindow();
  EXPECT_TRUE(s->m_NotfGo->activeSelf());
  EXPECT_TRUE(s->m_NotAword->activeSelf());
  GameDataManager::SaveSetting(SettingKeys::NotitficaionAward, "1");
  engine::Application::Facts().platform = engine::RuntimePlatform::Android;
  platform::JavaLayer::Get().SetAnswer("IsNotificationOpen", true);
  // Calling Open() on the window that is already open runs its visibility rules again with the new
  // answer.
  s->Open();
  EXPECT_FALSE(s->m_NotfGo->activeSelf());
  EXPECT_FALSE(s->m_NotAword->activeSelf());
  platform::JavaLayer::Get().SetAnswer("IsNotificationOpen", false);
  s->Open();
  EXPECT_TRUE(s->m_NotfGo->activeSelf());
  EXPECT_FALSE(s->m_NotAword->activeSelf());
}

// Each of the three buttons closes the settings window, so it is opened again before the next tap.
// The store has to come up on tab 0.
TEST_F(SmallWindowsTest, SettingButtonsOpenTheirWindowAndClose) {
  auto* s = Window_Setting::OpenWindow();
  s->Btn_Store();
  EXPECT_FALSE(s->IsOpen);
  ASSERT_NE(Window_Store::GetWindow(), nullptr);
  EXPECT_TRUE(Window_Store::GetWindow()->IsOpen);
  EXPECT_EQ(Window_Store::GetWindow()->toggleIndex, 0);
  s = Window_Setting::OpenWindow();
  s->Btn_Like();
  EXPECT_FALSE(s->IsOpen);
  EXPECT_TRUE(WindowManager::Instance()->FindWindow(WindowName::Window_Link)->IsOpen);
  s = Window_Setting::OpenWindow();
  s->Btn_OpenNotification();
  EXPECT_FALSE(s->IsOpen);
  EXPECT_TRUE(WindowManager::Instance()->FindWindow(WindowName::Window_Notification)->IsOpen);
}

// OpenWindow returns null by design here: the call opens a web page and no window gets registered.
// The records are cleared first so that the list of opened addresses holds just what this call
// added.
TEST_F(SmallWindowsTest, MoreGamesOpensThePageNotTheCarousel) {
  engine::Application::ClearRecords();
  EXPECT_EQ(Window_MoreGame::OpenWindow(), nullptr);
  EXPECT_EQ(WindowManager::Instance()->FindWindow(WindowName::Window_MoreGame), nullptr);
  const std::string url = GameFactory::MoreGameUrl(ZSDK::ChannelName());
  // The expectation follows the channel the test runs under: an empty address means an empty list,
  // otherwise exactly one entry.
  EXPECT_EQ(engine::Application::OpenedUrls(),
            url.empty() ? std::vector<std::string>{} : std::vector<std::string>{url});
  // The addresses by channel; a channel without one opens nothing.
  EXPECT_FALSE(GameFactory::MoreGameUrl("GooglePlay").empty());
  EXPECT_FALSE(GameFactory::LinkUrl("IOS_Free").empty());
  EXPECT_TRUE(GameFactory::MoreGameUrl("M4399").empty());
  EXPECT_TRUE(GameFactory::LinkUrl("Xiaomi").empty());
}

// Timing is checked by sampling the index. Four samples 3.5 s apart give 1, 2, 0, 1, the wrap from
// 2 to 0 coming from the three entries. After the tap the index is still 0 at 3.4 s and is 1 at
// 3.6 s, so the wait runs from the tap and not from the last turn.
TEST_F(SmallWindowsTest, CarouselTurnsEveryThreeSecondsAndATapRestartsTheWait) {
  auto* m = Open<Window_MoreGame>(WindowName::Window_MoreGame);
  // The entries are collected during the first frame, so the list is read after it.
  Frames(1);
  ASSERT_EQ(m->items.size(), 3u);
  EXPECT_EQ(m->m_BgImage2->sprite(), m->items[0]->m_BigSprite);
  EXPECT_FALSE(m->m_ItemGooglePlayParent->gameObject()->activeSelf());
  EXPECT_TRUE(m->m_ItemIOSParent->gameObject()->activeSelf());
  std::vector<int> order;
  for (int step = 0; step < 4; ++step) {
    Seconds(3.5);
    order.push_back(m->m_Index);
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1}));
  // Entry 1 tapped while the next picture fades in: the wait starts again from it.
  Seconds(3.2);
  m->items[0]->OnClick();
  EXPECT_EQ(m->m_Index, 0);
  Seconds(3.4);
  EXPECT_EQ(m->m_Index, 0);
  Seconds(0.2);
  EXPECT_EQ(m->m_Index, 1);
  Seconds(0.6);
  // For index 1 the cursor rests at 222.5263 - 64 = 158.5263. The extra 0.6 s lets it arrive
  // before the exact comparison.
  EXPECT_EQ(m->m_CursorTran->anchoredPosition().y, 1 * -64.0f + 222.5263f);
}

TEST_F(SmallWindowsTest, ACarouselWithoutEntriesSetsNothingUp) {
  auto* m = Open<Window_MoreGame>(WindowName::Window_MoreGame);
  // The entries must go before the first frame, which is when the window collects them.
  // DestroyImmediate is needed because the loop waits for childCount to fall; a deferred destroy
  // would leave the count unchanged and the loop would not end.
  engine::GameObject* list = m->m_ItemIOSParent->gameObject();
  while (list->childCount() > 0) engine::DestroyImmediate(list->GetChild(0));
  auto before = m->m_BgImage2->sprite();
  Frames(1);
  EXPECT_TRUE(m->items.empty());
  // Neither a direct call nor 4 s of waiting, longer than one turn, may move the index or touch
  // the picture when there are no entries to wrap around.
  m->NextGame();
  Seconds(4);
  EXPECT_EQ(m->m_Index, 0);
  EXPECT_EQ(m->m_BgImage2->sprite(), before);
}

TEST_F(SmallWindowsTest, ChangeImageSpriteReadsCommtexAndLogsAMissingImage) {
  auto* m = Open<Window_MoreGame>(WindowName::Window_MoreGame);
  // The first argument names a place that is not used: game2 is found even though "elsewhere" is
  // passed.
  Window_MoreGame::ChangeImageSprite("elsewhere", m->m_BgImage1.get(), "game2");
  ASSERT_TRUE(m->m_BgImage1->sprite());
  EXPECT_EQ(m->m_BgImage1->sprite()->name, "game2");
  // A null target is reported as one error and the call returns without touching an image.
  Window_MoreGame::ChangeImageSprite("commtex", nullptr, "game2");
  EXPECT_EQ(CountLogs(engine::LogType::Error, "srcImage is null"), 1);
}

// A page is 640 high, so page 1 rests at 640 and page 2 at 1280. Type 5, past the last page, also
// lands on 1280.
TEST_F(SmallWindowsTest, EndPagesOpenAtTheirPageOrScrollThroughAll) {
  struct Case {
    int type;
    float y;
  };
  for (const Case& c : {Case{1, 640}, Case{2, 1280}, Case{5, 1280}}) {
    auto* e = Window_End::OpenWindow();
    e->OpenTyep(c.type);
    EXPECT_EQ(e->m_Content->anchoredPosition().y, c.y) << c.type;
    EXPECT_TRUE(e->m_CloseBtn->activeSelf());
    EXPECT_TRUE(e->m_Obj1->activeSelf() && e->m_Obj2->activeSelf() && e->m_Obj3->activeSelf());
    e->Btn_Close();
    // Closing removes this window altogether, unlike the settings window, which stays findable
    // with IsOpen false. The next case therefore starts from a new window with its button hidden
    // again.
    EXPECT_EQ(WindowManager::Instance()->FindWindow(WindowName::Window_End), nullptr);
  }
  auto* e = Window_End::OpenWindow();
  // Type 0 scrolls from the top through all pages. It stands near 640 after 13.1 s, still hides
  // the button at 24.6 s, and has reached 1280 with the button shown at 25.2 s.
  e->OpenTyep(0);
  EXPECT_EQ(e->m_Content->anchoredPosition().y, 0);
  Seconds(13.1);
  EXPECT_NEAR(e->m_Content->anchoredPosition().y, 640, 1);
  Seconds(11.5);
  EXPECT_FALSE(e->m_CloseBtn->activeSelf());
  Seconds(0.6);
  EXPECT_EQ(e->m_Content->anchoredPosition().y, 1280);
  EXPECT_TRUE(e->m_CloseBtn->activeSelf());
}

// The panel's button passes no reward step of its own, so the step handed to the earlier video
// runs again and the count goes from 1 to 2. Adding ok counts successful videos alone.
TEST_F(SmallWindowsTest, EndPanelVideoReplaysTheRewardStepFromBefore) {
  VideosLoaded();
  int steps = 0;
  AdManager::ShowRewardAdConfig([&](bool ok) { steps += ok; });
  // The result arrives on the ad SDK's thread and is run on the next frame, so both the wait and
  // the frame are needed before the step has happened.
  platform::AdSdk::Get().WaitIdle();
  Frames(1);
  engine::GameObject* o = engine::GameObject::Create("EndPanel");
  auto* panel = o->AddComponent<EndPanel>();
  panel->Btn_LockVideo();
  platform::AdSdk::Get().WaitIdle();
  Frames(1);
  EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace shell_testing

namespace shell_testing {
namespace {

TEST_F(SmallWindowsTest, HomeLeavesTheReplayAndGoesToTheRoomWithTheTitleGone) {
  // The title window has to exist first; without this wait, finding it gone at the end would prove
  // nothing.
  ASSERT_TRUE(StepUntil(
      [] { return WindowManager::Instance()->FindWindow(WindowName::Window_Start) != nullptr; }));
  GameDataManager::set_IsNarrativeOk(true);
  // Set to true beforehand so that the check after the tap can see Home clear it.
  GameDataManager::Instance().isCaseBackGame = true;
  auto* s = Window_Setting::OpenWindow();
  s->Btn_Home();
  EXPECT_FALSE(s->IsOpen);
  EXPECT_FALSE(GameDataManager::Instance().isCaseBackGame);
  // The change to the room takes several frames, hence the stepping; the title window and the mask
  // are checked once the panel is open.
  ASSERT_TRUE(StepUntil([] { return InitPanel::Instance()->m_DetectivePanel->IsOpen; }));
  EXPECT_EQ(WindowManager::Instance()->FindWindow(WindowName::Window_Start), nullptr);
  EXPECT_FALSE(root().m_AllMaskImage->gameObject()->activeSelf());
}

}  // namespace
}  // namespace shell_testing

namespace shell_testing {
namespace {

// The same window is opened under two channels. On the first the more-games entry shows and mail
// does not; after the switch to Xiaomi the second Open() has to reverse this.
TEST_F(SmallWindowsTest, HardCoreChannelsShowMailAndPrivacyInsteadOfTheStoreLinks) {
  GameDataManager::ServerBackInfo = true;
  GameDataManager::IsShowAd = true;
  auto* s = Window_Setting::OpenWindow();
  EXPECT_TRUE(s->m_MoreGameGo->activeSelf());
  EXPECT_FALSE(s->m_MailObj->activeSelf());
  Z_SDK::Tools::SetChannelID(Z_SDK::ChannelID::Xiaomi);
  s->Open();
  // The loop takes the addresses of the five fields, which the braced list allows because they
  // share one type. Two of them, the notification entry and its reward mark, would show on the
  // first channel since no reward is saved, so the channel rule has to win over the notification
  // rule.
  for (auto* hidden :
       {&s->m_NotfGo, &s->m_NotAword, &s->m_MoreGameGo, &s->m_LinkGo, &s->m_LanguageObj})
    EXPECT_FALSE((*hidden)->activeSelf());
  EXPECT_TRUE(s->m_MailObj->activeSelf());
  EXPECT_TRUE(s->m_PrivateObj->activeSelf());
  engine::Application::ClearRecords();
  s->Btn_Privacy();
  s->Btn_Terms();
  EXPECT_EQ(engine::Application::OpenedUrls().size(), 2u);
}

}  // namespace
}  // namespace shell_testing
