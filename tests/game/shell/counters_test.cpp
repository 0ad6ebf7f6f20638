// The four counters: their labels follow the state store's notifications,
// the stamina countdown, and a tap leads to the store.
#include "core/events/notification_center.h"
#include "core/zelkor_tools_time.h"
#include "engine/button.h"
#include "game/shell/counters/gold_item.h"
#include "game/shell/counters/hp_item.h"
#include "game/shell/counters/tickets_item.h"
#include "game/shell/counters/tip_item.h"
#include "game/shell/window_common.h"
#include "game/shell/window_store.h"
#include "screen_fixture.h"

namespace shell_testing {
namespace {

// The text a fully bought counter shows in place of a number, kept as escaped UTF-8 bytes so that
// the comparison does not depend on the source file's encoding.
const std::string kInf = "\xE2\x88\x9E";

// Opens the common window on a fixed clock and reads the counters by their paths in it, such as
// "Counters/Gold/Value".
class CountersTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The clock is set before the line below copies it, so both times agree when the window opens.
    SetNow(2'000'000);
    GameDataManager::set_OutGameTime(Now());  // no offline catch-up between steps
    hud = Window_Common::OpenWindow();
    ASSERT_NE(hud, nullptr);
    Frames(1);
  }
  std::string Label(const char* counter) {
    return TextAt(hud->gameObject(), std::string("Counters/") + counter + "/Value");
  }
  engine::GameObject* HpTime() { return hud->gameObject()->FindChild("Counters/HP/Time"); }
  Window_Common* hud = nullptr;
};

TEST_F(CountersTest, LabelsFollowTheirNotifications) {
  // Pairs a counter's setter with the text its label should then show. HP differs from the rest:
  // for 7 it reads "7/" followed by the maximum.
  struct Case {
    const char* counter;
    std::function<void(int)> set;
    std::function<std::string(int)> label;
  };
  std::vector<Case> cases = {
      {"Gold", [](int v) { GameDataManager::set_Gold(v); },
       [](int v) { return std::to_string(v); }},
      {"Tips", [](int v) { GameDataManager::set_TipNum(v); },
       [](int v) { return std::to_string(v); }},
      {"Tickets", [](int v) { GameDataManager::set_Tickets(v); },
       [](int v) { return std::to_string(v); }},
      {"HP", [](int v) { GameDataManager::set_HP(v); },
       [](int v) { return std::to_string(v) + "/" + std::to_string(GameDataManager::maxHp); }},
  };
  for (auto& c : cases)
    for (int v : {0, 7, 42}) {
      SCOPED_TRACE(std::string(c.counter) + " " + std::to_string(v));
      c.set(v);
      // No frame runs between the set and this read, so the label has to be updated within the
      // setter's own call.
      EXPECT_EQ(Label(c.counter), c.label(v));
    }
}

TEST_F(CountersTest, EverythingBoughtReadsInfinity) {
  // The flags are saved first, because the setters after them send the notifications on which the
  // labels refresh.
  GameDataManager::SaveSetting("BuyAllHP", "1");
  GameDataManager::SaveSetting("BuyAllTip", "1");
  GameDataManager::SaveSetting("BuyAllTickets", "1");
  GameDataManager::set_HP(3);
  GameDataManager::set_TipNum(3);
  GameDataManager::set_Tickets(3);
  // The stored value is 3 in each case, so a label that ignored its flag would read a number.
  EXPECT_EQ(Label("HP"), kInf);
  EXPECT_EQ(Label("Tips"), kInf);
  EXPECT_EQ(Label("Tickets"), kInf);
  // The countdown is hidden by the frame update, so one frame has to run before it is checked.
  Frames(1);
  EXPECT_FALSE(HpTime()->activeSelf());
}

TEST_F(CountersTest, TheStaminaCountdownShowsWhilePointsAreMissing) {
  GameDataManager::set_HP(GameDataManager::maxHp);
  Frames(61);
  EXPECT_FALSE(HpTime()->activeSelf());

  GameDataManager::set_HP(GameDataManager::maxHp - 1);
  // The deadline is an absolute time, here 125 s ahead of the test clock.
  GameDataManager::mfOverTime = Now() + 125;
  Frames(61);
  ASSERT_TRUE(HpTime()->activeSelf());
  std::string first = TextAt(hud->gameObject(), "Counters/HP/Time/Text");
  // The expected text is worked out from the clock as it stands now, which allows for the time the
  // frames above have used.
  EXPECT_EQ(first, Zelkor::SDK::Tools::FormatTime(GameDataManager::mfOverTime - Now()));
  Frames(121);
  // Only a change is required, so the check does not depend on the exact second reached.
  EXPECT_NE(TextAt(hud->gameObject(), "Counters/HP/Time/Text"), first);

  // Nothing pending: the clock reads zero.
  GameDataManager::mfOverTime = 0;
  Frames(61);
  EXPECT_EQ(TextAt(hud->gameObject(), "Counters/HP/Time/Text"), "00:00");

  GameDataManager::set_HP(GameDataManager::maxHp);
  Frames(61);
  EXPECT_FALSE(HpTime()->activeSelf());
}

TEST_F(CountersTest, ATapOpensTheStoreOnTheCountersTab) {
  struct Case {
    const char* counter;
    int tab;
  };
  // The counters map to store tabs 0 to 3 in this order, which is not the order used in the label
  // test.
  for (Case c : {Case{"HP", 0}, Case{"Gold", 1}, Case{"Tips", 2}, Case{"Tickets", 3}}) {
    Press(hud->gameObject(), std::string("Counters/") + c.counter);
    Window_Store* store = Window_Store::GetWindow();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->IsOpen);
    EXPECT_EQ(store->toggleIndex, c.tab) << c.counter;
    // Closing the store each time means the next IsOpen check proves a new opening and not one
    // left from the previous tap.
    store->Close();
  }
}

TEST_F(CountersTest, ACounterWithoutAButtonOnlyShowsItsNumberAndADestroyedOneHearsNothing) {
  auto* o = engine::GameObject::Create("Loose");
  auto* label = engine::GameObject::Create("Text", o)->AddComponent<engine::Text>();
  // The object stays inactive while the component is added and given its label, so it first
  // becomes active with m_GlodText already set.
  o->SetActive(false);
  auto* gold = o->AddComponent<GoldItem>();
  gold->m_GlodText = label;
  o->SetActive(true);
  Frames(1);
  GameDataManager::set_Gold(5);
  EXPECT_EQ(label->text(), "5");
  // The count is taken as a baseline, since the open window's own gold counter may be listening
  // too.
  size_t before = NotificationCenter::Instance().Count(NotificationName::RefreshGlod);
  engine::DestroyImmediate(o);
  // Destroying the object must remove exactly one listener, at once and without waiting for a
  // frame.
  EXPECT_EQ(NotificationCenter::Instance().Count(NotificationName::RefreshGlod), before - 1);
  GameDataManager::set_Gold(6);  // must not reach the destroyed label
}

}  // namespace
}  // namespace shell_testing
