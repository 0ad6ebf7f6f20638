// The chapter unlock windows: prices by channel, paying and recording the
// unlock, and the artwork of the language.
#include "engine/image.h"
#include "engine/sprite.h"
#include "game/shell/window_cw.h"
#include "game/shell/window_unlock_tip.h"
#include "game/state/language_manager.h"
#include "screen_fixture.h"

namespace shell_testing {
namespace {

class UnlockWindowsTest : public ScreenTest {
 protected:
  // Returns the table held by the data manager itself, so edits made here are what the price
  // lookup reads.
  TicketDataConfig& Table() { return *GameDataManager::Instance().TicketConfig(); }
  // Overwrites both prices of a row that already exists. For a mission without a row it changes
  // nothing and gives no sign of it.
  void SetRow(int missionNumber, int free, int iap) {
    for (auto& r : Table().TicketConfig)
      if (r->ID == missionNumber) {
        r->TicketNum_Free = free;
        r->TicketNum_IAP = iap;
      }
  }
  // A missing image or sprite gives an empty name, so the comparison fails instead of the test
  // crashing.
  static std::string SpriteName(const engine::Ref<engine::Image>& image) {
    return image && image->sprite() ? image->sprite()->name : "";
  }
};

TEST_F(UnlockWindowsTest, ThePriceComesFromTheChannelsColumn) {
  // The two columns differ, so the price alone tells which one was read: 5 for the channels ending
  // in _Free, 2 for the others.
  SetRow(4, 5, 2);
  struct Case {
    GameChannel channel;
    int price;
  };
  for (Case c : {Case{GameChannel::TapTap_Free, 5}, Case{GameChannel::IOS_Free, 5},
                 Case{GameChannel::TapTap_IAP, 2}, Case{GameChannel::GooglePlay, 2},
                 Case{GameChannel::IOS, 2}}) {
    gm().m_GameChannel = c.channel;
    EXPECT_EQ(Window_UnlockTipBase::GetUnlockTicketNum(static_cast<int>(MissionName::Mission4)),
              c.price)
        << static_cast<int>(c.channel);
  }
  // No row for the mission: 3 on every channel.
  std::erase_if(Table().TicketConfig, [](auto& r) { return r->ID == 7; });
  EXPECT_EQ(Window_UnlockTipBase::GetUnlockTicketNum(static_cast<int>(MissionName::Mission7)), 3);
  // The window's label has to show the fallback price too, not just the static lookup.
  auto* w = Window_M7UnlockTip::OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->m_TicketText->text(), "3");
}

TEST_F(UnlockWindowsTest, ExactlyThePriceUnlocksAndLeavesNoTickets) {
  gm().m_GameChannel = GameChannel::GooglePlay;
  // On this channel the price is 4, and exactly 4 tickets are held. This is the boundary: a check
  // that asked for more tickets than the price would refuse here.
  SetRow(5, 9, 4);
  GameDataManager::set_Tickets(4);
  auto* w = Window_M5UnlockTip::OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->m_TicketText->text(), "4");
  int opened = 0;
  w->OnOpenAction = [&] { ++opened; };
  // Without this check, a mission that was open from the start would make the later unlock check
  // pass for nothing.
  ASSERT_FALSE(GameDataManager::IsMissionUnLock(MissionName::Mission5));
  w->Btn_Unlock();
  EXPECT_EQ(GameDataManager::Tickets(), 0);
  // The unlock is recorded as the text "1" under a key of its own, besides being reported by
  // IsMissionUnLock.
  EXPECT_EQ(GameDataManager::GetSetttingData("Mission5Unlock", std::string()), "1");
  EXPECT_TRUE(GameDataManager::IsMissionUnLock(MissionName::Mission5));
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(w->IsOpen);  // the window does not close itself
}

TEST_F(UnlockWindowsTest, ASecondTapOnAnOpenWindowChargesNothing) {
  gm().m_GameChannel = GameChannel::GooglePlay;
  SetRow(4, 2, 2);
  // Five tickets would pay the price of 2 twice and leave 1. The expected 3 therefore shows that
  // the unlocked state stops the second payment, not a lack of tickets. The callback still runs on
  // both taps.
  GameDataManager::set_Tickets(5);
  auto* w = Window_M4UnlockTip::OpenWindow();
  int opened = 0;
  w->OnOpenAction = [&] { ++opened; };
  w->Btn_Unlock();
  w->Btn_Unlock();
  EXPECT_EQ(GameDataManager::Tickets(), 3);
  EXPECT_EQ(opened, 2);
}

TEST_F(UnlockWindowsTest, TooFewTicketsOpenTheBoxAndPayNothing) {
  gm().m_GameChannel = GameChannel::GooglePlay;
  SetRow(8, 2, 2);
  GameDataManager::set_Tickets(1);
  auto* w = Window_M8UnlockTip::OpenWindow();
  int opened = 0;
  w->OnOpenAction = [&] { ++opened; };
  w->Btn_Unlock();
  EXPECT_EQ(GameDataManager::Tickets(), 1);
  EXPECT_FALSE(GameDataManager::IsMissionUnLock(MissionName::Mission8));
  // OnOpenAction belongs to a successful tap only; a refused one must not let the caller go on
  // into the chapter.
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(w->IsOpen);
  Window_CW* box = Window_CW::GetWindow();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->m_CWContent->text(), LanguageManager::GetText("127"));
  // Its button leads to the store's ticket tab.
  box->Btn_CWYes();
  EXPECT_TRUE(WindowManager::Instance()->FindWindow(WindowName::Window_Store)->IsOpen);
}

TEST_F(UnlockWindowsTest, TheArtworkFollowsTheLanguageOfEachOpening) {
  struct Case {
    int language;
    const char* title;
    const char* text;
  };
  // Languages 1 and 6 have artwork of their own here. 2 and 3 both get the English one, so 3
  // covers a language that shares another's images.
  for (Case c :
       {Case{1, "Unlock4CNTitle", "Unlock4CNText"}, Case{6, "Unlock4JPTitle", "Unlock4JPText"},
        Case{2, "Unlock4ENTitle", "Unlock4ENText"}, Case{3, "Unlock4ENTitle", "Unlock4ENText"}}) {
    GameDataManager::set_Language(c.language);
    // Closing first makes each pass a new opening, since the artwork is chosen when the window
    // opens. The same window object would otherwise stay open across the language change.
    Window_M4UnlockTip::CloseWindow();
    auto* w = Window_M4UnlockTip::OpenWindow();
    ASSERT_NE(w, nullptr);
    Frames(1);
    EXPECT_EQ(SpriteName(w->m_TitleImage), c.title) << c.language;
    EXPECT_EQ(SpriteName(w->m_TitleImage2), c.text) << c.language;
    // The expected text is looked up under the language just set, so it changes with each pass as
    // well.
    EXPECT_EQ(w->m_BtnText->text(), LanguageManager::GetText("129"));
  }
  // Mission 6 has a title only; its second image keeps the layout's look.
  GameDataManager::set_Language(2);
  auto* six = Window_M6UnlockTip::OpenWindow();
  Frames(1);
  EXPECT_EQ(SpriteName(six->m_TitleImage), "M6_UlkEN");
  EXPECT_EQ(SpriteName(six->m_TitleImage2), "M6_UlkArt");
  // The spellings of cases 8 to 10.
  auto* ten = Window_M10UnlockTip::OpenWindow();
  Frames(1);
  EXPECT_EQ(SpriteName(ten->m_TitleImage2), "M10_unlocktextEN");
}

}  // namespace
}  // namespace shell_testing
