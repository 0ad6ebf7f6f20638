// Case 10's finale: the four stages of choices and their paragraphs, the
// rash first choice that always ends in the retry and a start again from
// Qin's first words, the buttons that answer only to the choices they show
// (not while they slide away), the portrait that comes for Qin's lines, and
// the shot, which wins in either of the two areas and starts the finale
// again when it misses.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "case10_scene_fixture.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/layout.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "game/missions/mission10/m10_end_panel.h"
#include "game/missions/mission4/m4_game_filed.h"
#include "game/missions/mission4/m4_head_image_collider.h"
#include "game/shell/mission_manager.h"
#include "game/shell/window_base.h"
#include "game/shell/window_common.h"
#include "game/shell/window_manager.h"
#include "game/state/language_manager.h"

namespace investigation_testing {
namespace {

// The gun hand sits at (100, -50), the chandelier's chain at (300, 150),
// both 40 x 40.
constexpr const char* kFinale = R"({
  "layout": "Finale",
  "root": {"name": "Finale", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
   "children": [
    {"name": "M10EndPanel", "active": false,
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "components": [{"type": "M10EndPanel", "m_OperationName": "M10EndPanel",
       "m_ImageH_Tran": "M10EndPanel/ImageH", "m_ImageV_Tran": "M10EndPanel/ImageV",
       "m_Collider": "M10EndPanel/Murderer/GunHand", "m_Collider2": "M10EndPanel/Chain",
       "m_videoGoPop": "M10EndPanel/GameFiled", "m_GunAnim": "M10EndPanel/Gun",
       "m_MurdererObj": "M10EndPanel/Murderer", "m_BigHead": "M10EndPanel/BigHead",
       "m_Btns": ["M10EndPanel/Btn0", "M10EndPanel/Btn1", "M10EndPanel/Btn2"],
       "m_Texts": ["M10EndPanel/Btn0/Text", "M10EndPanel/Btn1/Text", "M10EndPanel/Btn2/Text"]}],
     "children": [
      {"name": "Murderer", "rect": {"position": [100, 0], "size": [100, 200]},
       "children": [{"name": "GunHand", "rect": {"position": [0, -50], "size": [40, 40]},
         "components": [{"type": "BoxCollider2D", "isTrigger": true},
                        {"type": "M4HeadImageCollider"}]}]},
      {"name": "Chain", "rect": {"position": [300, 150], "size": [40, 40]},
       "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "M4HeadImageCollider"}]},
      {"name": "BigHead", "rect": {"position": [1145, 1000], "size": [360, 520]}},
      {"name": "ImageH", "active": false, "rect": {"position": [0, -200], "size": [1136, 4]},
       "components": [{"type": "BoxCollider2D"}]},
      {"name": "ImageV", "active": false, "rect": {"position": [-560, 0], "size": [4, 640]},
       "components": [{"type": "BoxCollider2D"}]},
      {"name": "Btn0", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [-1000, 100]},
       "components": [{"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
      {"name": "Btn1", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [-1000, 0]},
       "components": [{"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
      {"name": "Btn2", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [-1000, -100]},
       "components": [{"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
      {"name": "Gun", "active": false, "components": [
        {"type": "Animation", "clip": "Fire", "playAutomatically": false,
         "clips": [{"name": "Fire", "length": 0.5,
                    "events": [{"time": 0.5, "method": "AnimEnd", "arg": ""}]}]},
        {"type": "M4GunAnim", "m_Animation": "M10EndPanel/Gun:Animation"}]},
      {"name": "GameFiled", "active": false, "components": [{"type": "M4GameFiled"}]}]}]}
})";

// The tests call the panel's own handlers instead of tapping the screen, and time moves only when
// a test steps it. The helpers that look at the panel go through end, so a test that builds the
// scene again must fetch end again first.
class Case10FinaleTest : public Case10SceneTest {
 protected:
  void SetUp() override {
    Case10SceneTest::SetUp();
    // The finale's paragraphs as the shipped tables have them: their lines
    // say whose turn it is.
    BuildScene(kFinale, "Finale");
    end = root->FindChild("M10EndPanel")->GetComponent<M10EndPanel>();
    end->gameObject()->SetActive(true);
    // The HUD has to be open from the start: the tests watch it close when the finale is lost and
    // come back on the retry, which would prove nothing with a HUD that never opened.
    Window_Common::OpenWindow();
    Frames(1);
  }
  // Both anchors of a button lie on the left edge, so x is counted from there and the resting
  // places 165, 135 and 105 hold for any screen width. The index is cast straight into the array,
  // so it must be 0 to 2; a negative one would wrap to a huge value.
  float ButtonX(int i) {
    return engine::RectTransform::Of(end->m_Btns[static_cast<size_t>(i)]->gameObject())
        ->anchoredPosition()
        .x;
  }
  bool ButtonShown(int i) {
    return end->m_Btns[static_cast<size_t>(i)]->gameObject()->activeSelf();
  }
  std::string Label(int i) { return end->m_Texts[static_cast<size_t>(i)]->text(); }
  engine::Vector2 Head() { return end->m_BigHead->anchoredPosition(); }
  M4GameFiled* Pop() { return end->m_videoGoPop.get(); }
  bool HudOpen() {
    WindowBase* hud = WindowManager::Instance()->FindWindow(WindowName::Window_Common);
    return hud && hud->IsOpen;
  }
  // Qin's first words, then the first stage slides in.
  void Begin() {
    end->StartGame();
    // A failed ASSERT leaves only this helper and the calling test runs on, so the first failure
    // reported is the one to read.
    ASSERT_EQ(Heard(), "SA10025");
    Seconds(1.2);
  }
  // Choices "C2001" and then one of each later stage by its button index;
  // the shooting starts after the fourth stage's paragraph.
  void ToTheShot(int second = 0, int third = 0, int fourth = 0) {
    Begin();
    // Button 1 is the choice that leads on; button 0 would end in the retry. No paragraph stands
    // between the first two stages, so nothing has to be heard before the wait.
    end->Btn_OnTouch(1);
    Seconds(1.2);
    for (int index : {second, third, fourth}) {
      end->Btn_OnTouch(index);
      Frames(1);
      Heard();
      Seconds(1.2);
    }
    ASSERT_TRUE(end->startgame);
    // Taps are not counted in the first tenths of a second of the shot, so Shoot may be called
    // only when that time is over.
    Seconds(0.35);
  }
  // Freezes line H at y, then fires with line V at x; the gun plays out.
  void Shoot(float y, float x) {
    // Line H is placed after the tap that stops it. Line V is placed right before its tap with no
    // frame between, so it cannot move on before the shot. The hit then depends on the arguments
    // alone and not on how far the lines had swept.
    end->Btn_GameTouch();
    end->m_ImageH_Tran->set_anchoredPosition({0, y});
    Frames(1);
    end->m_ImageV_Tran->set_anchoredPosition({x, 0});
    end->Btn_GameTouch();
    // Together these waits outlast the Fire clip, whose AnimEnd event comes at 0.5 s, so the gun
    // has finished when Shoot returns.
    Frames(2);
    Seconds(0.6);
  }
  static int Last() { return GameDataManager::LastMission(); }

  M10EndPanel* end = nullptr;
};

TEST_F(Case10FinaleTest, QinsFirstWordsThenTheFirstStageSlidesInOneButtonAfterTheOther) {
  end->StartGame();
  EXPECT_EQ(Playing(), "SA10025");
  Seconds(0.6);
  EXPECT_FLOAT_EQ(Head().x, M10EndPanel::kHeadIn) << "he speaks first";
  Heard();
  EXPECT_TRUE(ButtonShown(0));
  EXPECT_TRUE(ButtonShown(1));
  EXPECT_FALSE(ButtonShown(2));
  EXPECT_EQ(Label(0), LanguageManager::GetText("C2002"));
  EXPECT_EQ(Label(1), LanguageManager::GetText("C2001"));
  // If the lookup simply handed back the key, the comparison with C2002 above would hold all the
  // same; this one rules that out.
  EXPECT_NE(Label(0), "C2002") << "a label of the tables";
  // At this moment the first slide is over and the second has not begun, which pins the order of
  // the slides and not only where they end. Another 0.3 s brings the second button home, 30 units
  // short of the first.
  Seconds(0.45);
  EXPECT_FLOAT_EQ(Head().y, 0);
  EXPECT_FLOAT_EQ(ButtonX(0), 165) << "the first button arrives";
  EXPECT_FLOAT_EQ(ButtonX(1), M10EndPanel::kButtonsAway) << "the second waits its turn";
  Seconds(0.3);
  EXPECT_FLOAT_EQ(ButtonX(1), 135);
}

TEST_F(Case10FinaleTest, EachChoiceLeadsToItsParagraphAndTheNextStage) {
  struct Case {
    int second, third, fourth;
    std::vector<std::string> heard;
  };
  // The paragraph follows from stage and button: S10032 plus the second choice, S10035 plus the
  // third, S10038 plus the fourth. So {2, 0, 1} hears S10034, S10035 and S10039. The mixed row
  // shows that a stage does not depend on the button chosen in the one before.
  const Case cases[] = {
      {0, 0, 0, {"S10032", "S10035", "S10038"}},
      {1, 1, 1, {"S10033", "S10036", "S10039"}},
      {2, 2, 2, {"S10034", "S10037", "S10040"}},
      {2, 0, 1, {"S10034", "S10035", "S10039"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heard.front() + " " + c.heard.back());
    Begin();
    end->Btn_OnTouch(1);  // "C2001": talk to him
    EXPECT_FALSE(ChatOpen()) << "the second stage comes at once";
    // No frame has passed since the choice, so the call itself puts the old buttons away and the
    // new stage slides in from outside.
    EXPECT_FLOAT_EQ(ButtonX(0), M10EndPanel::kButtonsAway) << "cleared at once";
    Seconds(1.2);
    const int stages[] = {c.second, c.third, c.fourth};
    for (int stage = 0; stage < 3; ++stage) {
      for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ButtonShown(i));
        // Here stage 0 is the finale's second, and each stage takes the next three ids: stage 2
        // with button 1 asks for ChoiceId(10).
        EXPECT_EQ(Label(i), LanguageManager::GetText(M10EndPanel::ChoiceId(3 + 3 * stage + i)));
      }
      EXPECT_FLOAT_EQ(ButtonX(2), 105);
      EXPECT_FALSE(end->startgame);
      end->Btn_OnTouch(stages[stage]);
      Frames(1);
      EXPECT_EQ(Heard(), c.heard[static_cast<size_t>(stage)]);
      Seconds(1.2);
    }
    EXPECT_TRUE(end->startgame) << "the shot's turn";
    EXPECT_FLOAT_EQ(Head().y, M10EndPanel::kHeadUp) << "the portrait makes way";
    EXPECT_TRUE(end->m_ImageH_Tran->gameObject()->activeSelf());
    EXPECT_TRUE(end->m_ImageV_Tran->gameObject()->activeSelf());
    // The rows share one scene, so the next one begins on top of a shot already under way.
    // StartGame has to clear that by itself.
    end->StartGame();  // entered again: the finale from its start
    EXPECT_FALSE(end->startgame);
  }
}

TEST_F(Case10FinaleTest, TheRashChoiceAlwaysEndsInTheRetryAndAStartAgainFromQinsFirstWords) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // Only the first round starts the finale; the later ones find it started again by the retry
    // that closed the round before.
    if (round == 0) Begin();
    end->Btn_OnTouch(0);  // "C2002": lunge for the revolver
    Frames(3);
    // Taps on the buttons while they slide away are not choices.
    end->Btn_OnTouch(1);
    end->Btn_OnTouch(0);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ButtonX(1), M10EndPanel::kButtonsAway);
    EXPECT_FLOAT_EQ(Head().y, M10EndPanel::kHeadUp);
    Seconds(0.6);
    EXPECT_EQ(Heard(), "SA10026");
    EXPECT_TRUE(Pop()->gameObject()->activeSelf());
    EXPECT_FALSE(HudOpen());
    EXPECT_FALSE(end->startgame);
    const int gold = GameDataManager::Gold();
    Pop()->Btn_Retry();
    EXPECT_TRUE(HudOpen());
    EXPECT_EQ(GameDataManager::Gold(), gold);
    EXPECT_EQ(Heard(), "SA10025") << "from the start";
    Seconds(1.2);
    EXPECT_EQ(end->m_Dic.at(0), "C2002");
    EXPECT_EQ(end->m_Dic.at(1), "C2001");
  }
  EXPECT_EQ(Last(), 9);
}

TEST_F(Case10FinaleTest, AButtonThatOffersNoChoiceDoesNothing) {
  Begin();
  // Index 2 is a real button that the first stage keeps hidden, while 3, -1 and 99 lie outside the
  // three buttons. Both kinds must be turned down before anything slides, which the unchanged 165
  // and 135 show.
  for (int index : {2, 3, -1, 99}) {
    end->Btn_OnTouch(index);
    Frames(2);
    EXPECT_FALSE(ChatOpen()) << index;
    EXPECT_FLOAT_EQ(ButtonX(0), 165) << index;
    EXPECT_FLOAT_EQ(ButtonX(1), 135) << index;
  }
  end->SelBtn("C2099");
  end->SelBtn("S10032");
  Frames(2);
  EXPECT_FALSE(ChatOpen());
  EXPECT_FALSE(Pop()->gameObject()->activeSelf());
}

TEST_F(Case10FinaleTest, QinsPortraitComesForHisLinesAndGoesForTheOthers) {
  struct Case {
    const char* line;
    float x;
  };
  // Qin's lines and others alternate, so from the second row on the portrait has to move each time
  // and cannot pass by standing still. An empty id counts as not his and sends it out.
  for (const Case& c : {Case{"C16001", M10EndPanel::kHeadIn}, Case{"C16002", M10EndPanel::kHeadOut},
                        Case{"C16033", M10EndPanel::kHeadIn}, Case{"C16034", M10EndPanel::kHeadOut},
                        Case{"C16012", M10EndPanel::kHeadIn}, Case{"", M10EndPanel::kHeadOut}}) {
    SCOPED_TRACE(c.line);
    end->ShowHead(c.line);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Head().x, c.x);
  }
  // Called by name, as from an animation event.
  root->FindChild("M10EndPanel")->SendMessage("ShowHead", "C16024");
  Seconds(0.6);
  EXPECT_FLOAT_EQ(Head().x, M10EndPanel::kHeadIn);
}

TEST_F(Case10FinaleTest, TapsInTheFirstTenthsOfTheShotAreNotCounted) {
  ToTheShot();
  // ToTheShot has already waited past the time in which taps are ignored, so the finale is played
  // once more by hand to stop right at the end of the fourth paragraph.
  end->StartGame();
  Heard();
  Seconds(1.2);
  end->Btn_OnTouch(1);
  Seconds(1.2);
  for (int stage = 0; stage < 3; ++stage) {
    end->Btn_OnTouch(0);
    Frames(1);
    Heard();
    // There is no wait after the last stage, since 1.2 s would use up the very moment this test is
    // about.
    if (stage < 2) Seconds(1.2);
  }
  // The last paragraph ends on its tap; the lines are out since then.
  ASSERT_TRUE(end->startgame);
  end->Btn_GameTouch();
  EXPECT_EQ(end->touchCount, 0);
  Seconds(0.35);
  end->Btn_GameTouch();
  EXPECT_EQ(end->touchCount, 1);
}

TEST_F(Case10FinaleTest, AShotWinsInEitherAreaTheRevolverFirst) {
  struct Case {
    const char* name;
    float y, x;
    bool windowsClosed;
  };
  // The two wins differ in the HUD: it closes when the revolver is hit and stays open when the
  // chain is. Otherwise both rows must pass the same checks.
  const Case cases[] = {
      {"the revolver in his hand", -50, 100, true},
      {"the chandelier's chain", 150, 300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row before has saved its win, so the progress and the finish flag are put back;
    // otherwise the checks for them below would pass without a hit.
    GameDataManager::set_LastMission(9);
    GameDataManager::SaveSetting("Mission10Finish", "0");
    BuildScene(kFinale, "Finale");
    end = root->FindChild("M10EndPanel")->GetComponent<M10EndPanel>();
    end->gameObject()->SetActive(true);
    Window_Common::OpenWindow();
    Frames(1);
    ToTheShot();
    Shoot(c.y, c.x);
    EXPECT_EQ(Playing(), "SA10027");
    EXPECT_FALSE(end->m_MurdererObj->activeSelf());
    EXPECT_FALSE(end->m_ImageH_Tran->gameObject()->activeSelf());
    EXPECT_EQ(HudOpen(), !c.windowsClosed);
    Heard();
    EXPECT_EQ(Last(), 10) << "the last chapter ends";
    EXPECT_TRUE(GameDataManager::GetSetttingData("Mission10Finish", false));
    // Taps after the shot fire nothing more.
    end->Btn_GameTouch();
    Frames(2);
    EXPECT_FALSE(ChatOpen());
    EXPECT_EQ(Last(), 10);
    // Behind the loading screen the game goes back to the room.
    Seconds(8);
  }
}

TEST_F(Case10FinaleTest, AMissStartsTheFinaleAgain) {
  ToTheShot(1, 2, 0);
  // The height is right and the width wrong: y -50 runs through the gun hand, which spans x 80 to
  // 120, but x -400 lies far to its left. One line on the target is not enough.
  Shoot(-50, -400);
  EXPECT_FALSE(ChatOpen());
  EXPECT_TRUE(Pop()->gameObject()->activeSelf());
  EXPECT_FALSE(HudOpen());
  EXPECT_FALSE(end->startgame);
  EXPECT_EQ(end->touchCount, 0);
  EXPECT_TRUE(end->m_MurdererObj->activeSelf());
  Pop()->Btn_Retry();
  EXPECT_TRUE(HudOpen());
  EXPECT_EQ(Heard(), "SA10025");
  EXPECT_EQ(Last(), 9);
}

// The finale's pop-up in the shipped layout: a retry and no paid skip, so
// no gold is taken for a skip the finale would not honour.
TEST_F(Case10FinaleTest, TheShippedFailurePopUpOffersTheRetryOnly) {
  std::ifstream in(std::string(ZK_SOURCE_DIR) + "/content/bundles/mission10prefabs/Mission10.json");
  std::stringstream text;
  text << in.rdbuf();
  // This scene takes the place of the small layout from SetUp. The pointer end still belongs to
  // that one and is not to be used below.
  BuildScene(text.str(), "Mission10");
  auto* pop = root->FindChild("M10EndPanel/GameFiled");
  ASSERT_NE(pop, nullptr);
  int retries = 0, skips = 0;
  std::vector<engine::GameObject*> stack = {pop};
  while (!stack.empty()) {
    engine::GameObject* o = stack.back();
    stack.pop_back();
    if (auto* b = o->GetComponent<engine::Button>())
      for (int i = 0; i < b->onClick.GetPersistentEventCount(); ++i) {
        // Each comparison adds 1 or 0 for every wired call, so a single button wired twice to the
        // retry would also fail the count.
        retries += b->onClick.GetPersistentMethodName(i) == "Btn_Retry";
        skips += b->onClick.GetPersistentMethodName(i) == "Btn_Skip";
      }
    for (int i = 0; i < o->transform()->childCount(); ++i)
      stack.push_back(o->transform()->GetChild(i)->gameObject());
  }
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(skips, 0);
}

}  // namespace
}  // namespace investigation_testing
