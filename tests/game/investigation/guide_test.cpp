// The tutorial spotlight: its circle, the one tap it lets through to the
// tagged element, the saved step flag and the guard outside the first case.
#include "game/investigation/guide.h"
#include "chat_fixture.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/rect_transform_utility.h"
#include "game/investigation/game_factory.h"
#include "game/shell/ui_root.h"

namespace investigation_testing {
namespace {

// Hands screen points straight to the overlay's click handler, then watches which callbacks and
// buttons the guide sets off in answer.
class GuideTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    guide = Guide::Instance();
    ASSERT_NE(guide, nullptr);
    ASSERT_FALSE(guide->gameObject()->activeSelf()) << "hidden after set-up";
  }
  // A button under the overlay, centred on the overlay's point (x, y).
  engine::Button* ButtonAt(float x, float y, std::vector<std::string> steps) {
    auto* o =
        engine::GameObject::Create("Target", UIRoot::Instance()->m_MissionPanel->gameObject());
    auto* rect = engine::RectTransform::Require(*o);
    rect->set_sizeDelta({80, 80});
    // The same (x, y) is used for the button and for the spotlight, which relies on the panel and
    // the overlay sharing their centre and scale.
    rect->set_anchoredPosition({x, y});
    o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<engine::Button>();
    // An empty list leaves the GuideStep off altogether, which is how a test gets an untagged
    // button.
    if (!steps.empty()) o->AddComponent<GuideStep>()->StepID = std::move(steps);
    return button;
  }
  // The screen point of a point of the overlay.
  engine::Vector2 Screen(float x, float y) const {
    return engine::RectTransformUtility::LocalPointToScreenPoint(guide->m_Trans.get(), {x, y});
  }
  // A tap that the overlay receives.
  void TapAt(float x, float y) {
    engine::PointerEventData data;
    data.position = Screen(x, y);
    guide->OnPointerClick(data);
  }
  bool Shown() const { return guide->gameObject()->activeInHierarchy(); }
  Guide* guide = nullptr;
};

TEST_F(GuideTest, TheCircleIncludesItsRim) {
  guide->InitClick2(100, 50, 60, "step", nullptr, 0);
  struct Case {
    float x, y;
    bool in;
  };
  // The radius is 60 around (100, 50). (160, 50) lies exactly 60 away and counts as inside. (142,
  // 92) is 42 off on both axes, about 59.4 away, so inside; (142.5, 92.5) is about 60.1 away, so
  // outside.
  const Case cases[] = {{100, 50, true},     {160, 50, true},        {100, -10, true},
                        {160.5f, 50, false}, {142.5f, 92.5f, false}, {142, 92, true}};
  for (const Case& c : cases)
    EXPECT_EQ(guide->ChargeEventIn(Screen(c.x, c.y)), c.in) << c.x << "," << c.y;
}

TEST_F(GuideTest, OnlyATapOnTheTaggedElementPassesAndItsFlagIsSavedBeforeItArrives) {
  std::vector<std::string> events;
  // Placed on the same spot as the tagged button created later, so the guide has to choose by tag
  // and not by position alone.
  engine::Button* untagged = ButtonAt(100, 50, {});
  untagged->onClick.AddListener([&] { events.push_back("untagged"); });
  guide->InitClick(
      100, 50, 60, "guide13", [&] { events.push_back("finish"); }, 0);
  ASSERT_TRUE(Shown());

  // Neither tap may end the step: no callback runs, the spotlight stays and the flag remains
  // unsaved.
  TapAt(100, 50);  // inside, but nothing there is tagged
  TapAt(300, 50);  // outside the circle
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(GameDataManager::GetGuideData("guide13", false));

  // An element can serve several steps; the current step's name only has to be among its ids.
  engine::Button* tagged = ButtonAt(100, 50, {"other", "guide13"});
  tagged->onClick.AddListener([&] {
    // The flag is read at the moment the click arrives, so the recorded text reveals whether
    // saving came first.
    events.push_back(GameDataManager::GetGuideData("guide13", false) ? "click after save"
                                                                     : "click before save");
  });
  // The point is 30 and 10 off the centre, about 31.6 away: inside the circle of 60 and within the
  // button's half side of 40.
  TapAt(130, 60);
  EXPECT_EQ(events, (std::vector<std::string>{"finish", "click after save"}));
  EXPECT_FALSE(Shown());

  // The same element serves its other step; the untagged one behind it
  // never gets a tap.
  guide->InitClick(
      100, 50, 60, "other", [&] { events.push_back("finish other"); }, 0);
  TapAt(100, 50);
  EXPECT_EQ(events.back(), "click after save");
  // Entries 0 and 1 come from the first step, so 2 is this step's callback and 3 the click after
  // it. The click's text still reports the guide13 flag.
  EXPECT_EQ(events[2], "finish other");
  EXPECT_TRUE(GameDataManager::GetGuideData("other", false));
}

TEST_F(GuideTest, AGuardedStepShowsOnlyWhileTheFirstCaseIsPlayed) {
  int finished = 0;
  ButtonAt(0, 0, {"late"});
  // A last mission of 1 means the first case is no longer being played, so the guarded call shows
  // nothing and the tap below has nothing to finish.
  GameDataManager::set_LastMission(1);
  guide->InitClick(
      0, 0, 60, "late", [&] { ++finished; }, 0);
  EXPECT_FALSE(Shown());
  TapAt(0, 0);
  EXPECT_EQ(finished, 0);

  // InitClick2 skips the guard, so the same step appears under the same saved progress.
  guide->InitClick2(
      0, 0, 60, "late", [&] { ++finished; }, 0);  // unguarded
  EXPECT_TRUE(Shown());
  TapAt(0, 0);
  EXPECT_EQ(finished, 1);

  // Replaying the first case teaches again.
  GameDataManager::Instance().isCaseBackGame = true;
  guide->InitClick(
      0, 0, 60, "late", [&] { ++finished; }, 0);
  // The replay flag outweighs the last mission, and the step shows although it was finished once
  // above.
  EXPECT_TRUE(Shown());
}

TEST_F(GuideTest, AnElementStepCentresOnTheElementWithHalfItsLargerSide) {
  engine::Button* target = ButtonAt(-200, 100, {"el"});
  // The larger side is 120, so the expected radius is 60; the height of 40 plays no part.
  engine::RectTransform::Of(target->gameObject())->set_sizeDelta({120, 40});
  int finished = 0;
  guide->InitClick(target->gameObject()->transform(), "el", [&] { ++finished; });
  EXPECT_NEAR(guide->m_TargetPos.x, -200, 0.01);
  EXPECT_NEAR(guide->m_TargetPos.y, 100, 0.01);
  EXPECT_FLOAT_EQ(guide->m_TargetRadius, 60);
  EXPECT_NEAR(guide->mPos->anchoredPosition().x, -200, 0.01);
  // This is 55 to the right of the centre at -200, so it is inside both the circle and the button,
  // whose half width is 60.
  TapAt(-145, 100);
  EXPECT_EQ(finished, 1);
}

TEST_F(GuideTest, TheStaminaTutorialWalksItsThreeSpotsAndIsRememberedAtTheEnd) {
  struct Step {
    std::string name;
    float x, y;
  };
  const Step steps[] = {{"S5001", -478.2278f, 283.3781f}, {"S5002", 67, 0}, {"S5003", 0, -105}};
  GameFactory::ShowGuideHP();
  // Ends the opening paragraph. The call inside the loop then deals with a paragraph before a
  // later spot and has nothing to do where there is none.
  TapToEnd();  // "S5001"
  for (const Step& s : steps) {
    TapToEnd();  // the paragraph before the spot, when there is one
    ASSERT_TRUE(Shown()) << s.name;
    EXPECT_EQ(guide->m_GuideName, s.name);
    EXPECT_NEAR(guide->m_TargetPos.x, s.x, 1e-3);
    EXPECT_NEAR(guide->m_TargetPos.y, s.y, 1e-3);
    EXPECT_FLOAT_EQ(guide->m_TargetRadius, 60);
    // Checked at each spot before it is completed, so the setting can only be saved after the
    // third one.
    EXPECT_FALSE(GameDataManager::GetSetttingData("ShowGuideHP", false));
    // Completing the step directly spares the test from placing a tagged element at each spot.
    guide->Complete();
  }
  EXPECT_TRUE(GameDataManager::GetSetttingData("ShowGuideHP", false));
  EXPECT_TRUE(GameDataManager::GetGuideData("S5003", false));
}

TEST_F(GuideTest, TheStaminaTutorialIsOnlyMarkedDoneOnTapTapsFreeChannel) {
  // On this channel neither the paragraph nor the spotlight opens, yet the tutorial is saved as
  // done straight away.
  gm().m_GameChannel = GameChannel::TapTap_Free;
  GameFactory::ShowGuideHP();
  EXPECT_FALSE(ChatOpen());
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(GameDataManager::GetSetttingData("ShowGuideHP", false));
}

}  // namespace
}  // namespace investigation_testing
