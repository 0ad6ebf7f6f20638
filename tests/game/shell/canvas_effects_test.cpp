// The canvas root's fly-in effects and its pointing hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "game/investigation/game_factory.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/get_clue_effect.h"
#include "game/state/clues_data.h"
#include "game/state/language_manager.h"
#include "shell_fixture.h"

namespace {

// Each test starts on the title screen and drives the effects through calls on the canvas root.
// Copies are found by scanning the scene, so the tests see what is really there.
class CanvasEffectsTest : public shell_testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    BootToTitle();
  }
  // The copies beside the template, in sibling order.
  std::vector<GetClueEffect*> Copies() const {
    // The list is rebuilt on every call, so a pointer taken from it must not be kept across
    // Seconds(), during which a copy may remove itself.
    std::vector<GetClueEffect*> out;
    engine::GameObject* parent = root().m_GetClueEffect->gameObject()->parent();
    for (int i = 0; i < parent->childCount(); ++i)
      if (auto* e = parent->GetChild(i)->GetComponent<GetClueEffect>()) out.push_back(e);
    return out;
  }
  // One flag per live copy, in the order of Copies(). Once a copy is gone the later ones move down
  // an index, so the tests read this only while the whole group is still there.
  std::vector<bool> Playing() const {
    std::vector<bool> out;
    for (auto* e : Copies()) out.push_back(e->IsAnim);
    return out;
  }
  // Fills in only the two fields the effect tests use: the id, and the text key from which the
  // banner's name is looked up.
  std::shared_ptr<Clue> MakeClue(const std::string& id, const std::string& nameId) {
    auto c = std::make_shared<Clue>();
    c->ID = id;
    c->NameID = nameId;
    return c;
  }
};

TEST_F(CanvasEffectsTest, ThreeIdsMakeThreeCopiesAtOnceThatStartOneAfterAnother) {
  root().ShowGetClueEffect(std::vector<std::string>{"C1001", "C1002", "C1003"});
  ASSERT_EQ(Copies().size(), 3u);
  // No time has passed yet: all three copies exist, but only the first is flying.
  EXPECT_EQ(Playing(), (std::vector<bool>{true, false, false}));
  Seconds(0.13);
  EXPECT_EQ(Playing(), (std::vector<bool>{true, false, false}));
  Seconds(0.04);
  // The waits add up: the second copy is still idle at 0.13 s and flies at 0.17 s, so its start
  // lies between the two.
  EXPECT_EQ(Playing(), (std::vector<bool>{true, true, false}));
  Seconds(0.15);
  // At 0.32 s in total the third copy must have started, while the first must not have finished
  // and removed itself.
  EXPECT_EQ(Playing(), (std::vector<bool>{true, true, true}));
  // Each copy removes itself once it has flown; the template stays hidden.
  Seconds(2);
  EXPECT_TRUE(Copies().empty());
  EXPECT_TRUE(root().m_GetClueEffect);
  EXPECT_FALSE(root().m_GetClueEffect->gameObject()->activeSelf());
}

TEST_F(CanvasEffectsTest, GainedCluesFlyInAThirdOfASecondApartWithTheirNamesOnTheBanner) {
  root().ShowGetClueEffect(
      std::vector<std::shared_ptr<Clue>>{MakeClue("C1001", "SYS1074"), MakeClue("C1002", "NT001")});
  // The banner is this prefix followed directly by the clue's own name, both taken from the
  // current language.
  const std::string gained = LanguageManager::GetText(std::string("SYS1021"));
  ASSERT_EQ(Copies().size(), 2u);
  // The banner carries the first clue's name before any time has passed.
  EXPECT_EQ(root().m_TopText->text(), gained + LanguageManager::GetText(std::string("SYS1074")));
  // The first clue starts from the middle of the screen.
  auto pos = engine::RectTransform::Of(Copies()[0]->gameObject())->anchoredPosition();
  EXPECT_FLOAT_EQ(pos.x, 0);
  EXPECT_FLOAT_EQ(pos.y, 0);
  Seconds(0.28);
  // Clues given as objects start further apart than plain ids: the second is idle at 0.28 s and
  // flies at 0.32 s.
  EXPECT_EQ(Playing(), (std::vector<bool>{true, false}));
  Seconds(0.04);
  EXPECT_EQ(Playing(), (std::vector<bool>{true, true}));
  // The banner changes along with the second start, not when the copies are made.
  EXPECT_EQ(root().m_TopText->text(), gained + LanguageManager::GetText(std::string("NT001")));
}

TEST_F(CanvasEffectsTest, AReasonFliesFromItsPointAndAGuessPlaysItsSound) {
  root().ShowGetReasonEffect("R1001", {-300, 120});
  ASSERT_EQ(Copies().size(), 1u);
  auto pos = engine::RectTransform::Of(Copies()[0]->gameObject())->anchoredPosition();
  // The point passed in comes back unchanged as the copy's anchored position.
  EXPECT_FLOAT_EQ(pos.x, -300);
  EXPECT_FLOAT_EQ(pos.y, 120);
  EXPECT_TRUE(Copies()[0]->IsAnim);
  Seconds(2);
  // The reason's copy has to be gone first, or the count of one below would include it.
  ASSERT_TRUE(Copies().empty());

  root().ShowGetGuessEffect("G1001");
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_TRUE(Copies()[0]->IsAnim);
  // The sound is checked by the name of the last effect requested, not by playback.
  EXPECT_EQ(SoundManager::Instance()->lastEffect, "getGuess_e");
}

TEST_F(CanvasEffectsTest, ThePointingHandGoesToTheCentreOfAnElement) {
  engine::GameObject* region = root().m_RegionResolutionTran->gameObject();
  // The target sits directly under the region, so its anchored position and the expected hand
  // position can be compared by plain addition.
  engine::GameObject* target = engine::GameObject::Create("Target", region);
  auto* rect = engine::RectTransform::Require(*target);
  rect->set_sizeDelta({80, 40});
  rect->set_pivot({0, 0});  // the centre is half the size off its position
  rect->set_anchoredPosition({200, -100});
  root().ShowWeakGuide(target->transform());
  EXPECT_TRUE(root().m_WeakGuide->activeSelf());
  auto hand = engine::RectTransform::Of(root().m_WeakGuide.get())->anchoredPosition();
  // With the pivot in the corner, x is 200 + 80/2 = 240 and y is -100 + 40/2 = -80.
  EXPECT_NEAR(hand.x, 240, 0.01);
  EXPECT_NEAR(hand.y, -80, 0.01);
  // The rules helper converts the same way.
  auto point = GameFactory::UIPointConvert(target->transform());
  EXPECT_NEAR(point.x, 240, 0.01);
  EXPECT_NEAR(point.y, -80, 0.01);
  root().HideWeakGuide();
  EXPECT_FALSE(root().m_WeakGuide->activeSelf());
}

TEST_F(CanvasEffectsTest, AToastShowsAtOnceThenRisesAndFades) {
  engine::Image* bg = root().m_FloatingBg.get();
  engine::Text* text = root().m_FloatingText.get();
  // Nothing shows before the first toast.
  EXPECT_FLOAT_EQ(bg->color().a, 0);
  EXPECT_FLOAT_EQ(text->color().a, 0);
  // The second round shows that a finished fade can be restarted: both alphas must climb from 0
  // back above 0.9.
  for (int round = 0; round < 2; ++round) {
    root().ShowFloatingText("Saved");
    Seconds(0.05);
    EXPECT_GT(bg->color().a, 0.9f) << "round " << round;
    EXPECT_GT(text->color().a, 0.9f) << "round " << round;
    Seconds(3.1);
    // By now 3.15 s have passed since the toast was asked for, and background and text must both
    // have faded out completely.
    EXPECT_FLOAT_EQ(bg->color().a, 0) << "round " << round;
    EXPECT_FLOAT_EQ(text->color().a, 0) << "round " << round;
  }
}

}  // namespace
