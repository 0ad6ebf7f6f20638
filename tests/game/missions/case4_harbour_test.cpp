// The harbour's shooting game: the two lines' sweep and its bounds, the
// taps an attempt counts, the shot (both lines on the head hit, one misses),
// the retry pop-up with its paid skip, and the chapter's end that a hit and
// a skip reach alike.
#include <algorithm>
#include <cmath>
#include <string>

#include "case4_scene_fixture.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "game/missions/mission4/m4_crosshair_sweep.h"
#include "game/missions/mission4/m4_game_filed.h"
#include "game/missions/mission4/m4_head_image_collider.h"
#include "game/missions/mission4/m4_port_panel.h"
#include "game/shell/mission_manager.h"
#include "game/shell/window_cw.h"
#include "game/shell/window_manager.h"

namespace investigation_testing {
namespace {

// The head sits at (200, 100), 80 x 80: line H crosses it for y in
// [60, 140], line V for x in [160, 240].
constexpr const char* kHarbour = R"({
  "layout": "Harbour",
  "root": {"name": "Harbour", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
   "children": [
    {"name": "M4PortPanel", "active": false,
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "components": [{"type": "M4PortPanel", "m_OperationName": "M4PortPanel",
       "m_ImageH_Tran": "M4PortPanel/ImageH", "m_ImageV_Tran": "M4PortPanel/ImageV",
       "m_Collider": "M4PortPanel/Murderer/Head", "m_videoGoPop": "M4PortPanel/GameFiled",
       "m_MurdererObj": "M4PortPanel/Murderer", "m_GunAnim": "M4PortPanel/Gun"}],
     "children": [
      {"name": "Murderer", "active": false, "rect": {"position": [200, 60], "size": [120, 240]},
       "children": [{"name": "Head", "rect": {"position": [0, 40], "size": [80, 80]},
         "components": [{"type": "BoxCollider2D", "isTrigger": true},
                        {"type": "M4HeadImageCollider"}]}]},
      {"name": "ImageH", "rect": {"position": [0, -300], "size": [1136, 4]},
       "components": [{"type": "BoxCollider2D"}]},
      {"name": "ImageV", "rect": {"position": [-560, 0], "size": [4, 640]},
       "components": [{"type": "BoxCollider2D"}]},
      {"name": "Other", "rect": {"position": [200, 100], "size": [20, 20]},
       "components": [{"type": "BoxCollider2D"}]},
      {"name": "Gun", "active": false, "components": [
        {"type": "Animation", "clip": "Fire", "playAutomatically": false,
         "clips": [{"name": "Fire", "length": 0.5,
                    "events": [{"time": 0.5, "method": "AnimEnd", "arg": ""}]}]},
        {"type": "M4GunAnim", "m_Animation": "M4PortPanel/Gun:Animation"}]},
      {"name": "GameFiled", "active": false, "components": [{"type": "M4GameFiled"}]}]}]}
})";

// Each test starts with the panel active but no attempt running. Start begins an attempt, Shoot
// spends its two taps, and Miss carries a failed shot through to the open pop-up. They build on
// each other in that order: Shoot expects the count to end at 2, and Miss expects the words that
// follow a failed shot.
class HarbourTest : public Case4SceneTest {
 protected:
  void SetUp() override {
    Case4SceneTest::SetUp();
    // S6154 and S61541 are spoken before an attempt, S6155 follows a hit or a skip, and S6175
    // follows a miss.
    EnterCase4({"S6154", "S61541", "S6155", "S6175"});
    BuildScene(kHarbour, "Harbour");
    port = root->FindChild("M4PortPanel")->GetComponent<M4PortPanel>();
    // The layout leaves the panel inactive, so it is switched on here and given one frame before a
    // test touches it.
    port->gameObject()->SetActive(true);
    Frames(1);
  }
  engine::RectTransform* H() { return port->m_ImageH_Tran.get(); }
  engine::RectTransform* V() { return port->m_ImageV_Tran.get(); }
  M4GameFiled* Pop() { return port->m_videoGoPop.get(); }
  // The murderer's two paragraphs, then an attempt whose taps count.
  void Start() {
    port->StartGame();
    TapToEnd();
    Frames(1);
    TapToEnd();
    Frames(1);
    // A fatal assertion inside a helper returns from the helper only; the calling test runs on, so
    // read the first failure first.
    ASSERT_TRUE(port->startgame);
    // Taps at 0.25 s are still ignored and taps at 0.35 s count, so this wait is what makes the
    // taps in Shoot register.
    Seconds(0.35);
  }
  // Freezes line H at y, then fires with line V at x; the gun plays out.
  void Shoot(float y, float x) {
    // The first tap stops line H, so the place given to it afterwards survives the frame that
    // follows.
    port->Btn_GameTouch();
    H()->set_anchoredPosition({0, y});
    Frames(1);
    // Line V is sweeping by now. It is placed immediately before the second tap, with no frame in
    // between, or the sweep would carry it off x.
    V()->set_anchoredPosition({x, 0});
    port->Btn_GameTouch();
    Frames(2);
    EXPECT_EQ(port->touchCount, 2);
    // The Fire clip lasts 0.5 s and reports AnimEnd at its very end, so 0.6 s is enough for the
    // shot's outcome to begin.
    Seconds(0.6);
  }
  void Miss() {
    // y = 100 lies within the head's [60, 140], but x = -400 is far outside [160, 240], so one
    // line alone is on the head.
    Shoot(100, -400);
    ASSERT_TRUE(ChatOpen());
    ASSERT_EQ(Chat()->m_ParagraphId, "S6175");
    TapToEnd();
    Frames(1);
    ASSERT_TRUE(Pop()->gameObject()->activeSelf());
  }
  static int Last() { return GameDataManager::LastMission(); }
  static bool Finished() { return GameDataManager::GetSetttingData("Mission4Finish", false); }

  M4PortPanel* port = nullptr;
};

TEST_F(HarbourTest, TheMurderersWordsComeBeforeTheFirstAttempt) {
  port->StartGame();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6154");
  // The murderer is still hidden during the first paragraph; only its end brings him in.
  EXPECT_FALSE(port->m_MurdererObj->activeSelf());
  TapToEnd();
  Frames(1);
  EXPECT_TRUE(port->m_MurdererObj->activeSelf()) << "he shows himself after his first words";
  EXPECT_EQ(Chat()->m_ParagraphId, "S61541");
  EXPECT_FALSE(port->startgame);
  TapToEnd();
  Frames(1);
  EXPECT_TRUE(port->startgame);
  EXPECT_EQ(port->touchCount, 0);
}

TEST_F(HarbourTest, TapsInTheFirstTenthsOfAnAttemptAreNotCounted) {
  // The opening is played by hand because Start would already have waited out the time under test.
  port->StartGame();
  TapToEnd();
  Frames(1);
  TapToEnd();
  Frames(1);
  Seconds(0.25);
  port->Btn_GameTouch();
  EXPECT_EQ(port->touchCount, 0) << "0.25 s into the attempt";
  // 0.25 s and 0.1 s add up to 0.35 s, so the ignored tap neither counted nor began the wait
  // again.
  Seconds(0.1);
  port->Btn_GameTouch();
  EXPECT_EQ(port->touchCount, 1) << "0.35 s into the attempt";
  // The first counted tap freezes line H; line V runs now.
  const engine::Vector2 h = H()->anchoredPosition(), v = V()->anchoredPosition();
  // Line H has to match exactly, since a stopped line takes no step at all, while line V only has
  // to have moved.
  Frames(5);
  EXPECT_EQ(H()->anchoredPosition(), h);
  EXPECT_NE(V()->anchoredPosition(), v);
}

TEST_F(HarbourTest, OnlyBothLinesOnTheHeadHit) {
  struct Case {
    const char* name;
    float y, x;
    bool hit;
  };
  // The hit comes last on purpose: it raises the last mission to 4, and the two misses before it
  // must still read 3.
  const Case cases[] = {
      {"line H alone on the head", 100, -400, false},
      {"line V alone on the head", -250, 200, false},
      {"both lines on the head", 100, 200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    Shoot(c.y, c.x);
    ASSERT_TRUE(ChatOpen());
    EXPECT_EQ(Chat()->m_ParagraphId, c.hit ? "S6155" : "S6175");
    EXPECT_EQ(port->m_MurdererObj->activeSelf(), !c.hit) << "the murderer falls on a hit";
    TapToEnd();
    Frames(2);
    EXPECT_EQ(Pop()->gameObject()->activeSelf(), !c.hit) << "a miss offers the retry";
    EXPECT_EQ(Last(), c.hit ? 4 : 3);
    // Retry closes the pop-up and begins a new attempt, which the next round's Start replaces by
    // calling StartGame again.
    if (Pop()->gameObject()->activeSelf()) Pop()->Btn_Retry();
    Frames(1);
  }
}

TEST_F(HarbourTest, ARetryStartsFromTheLayoutsPlacesAndKeepsTheDirections) {
  // Read before any attempt, these are the layout's own places: (0, -300) for line H and (-560, 0)
  // for line V.
  const engine::Vector2 h0 = H()->anchoredPosition(), v0 = V()->anchoredPosition();
  Start();
  Miss();
  const bool up = port->lines.isH_Up, right = port->lines.isV_Up;
  Pop()->Btn_Retry();
  Frames(1);
  EXPECT_FALSE(Pop()->gameObject()->activeSelf());
  EXPECT_TRUE(port->startgame);
  EXPECT_EQ(port->touchCount, 0);
  EXPECT_EQ(port->lines.isH_Up, up);
  EXPECT_EQ(port->lines.isV_Up, right);
  // Only line V is compared here. Line H is already sweeping again after the one frame, while line
  // V waits for the first counted tap.
  EXPECT_NEAR(V()->anchoredPosition().x, v0.x, 1e-3) << "line V is back and waits";
  // Entered again with line H mid-sweep: its start is still the layout's.
  Seconds(0.5);
  // Without this guard the comparison at the end would prove nothing, as line H might never have
  // left its start.
  ASSERT_NE(H()->anchoredPosition(), h0);
  port->StartGame();
  TapToEnd();
  Frames(1);
  TapToEnd();
  // No Frames call separates the last tap from these comparisons, because a running attempt would
  // move line H off its start.
  EXPECT_EQ(H()->anchoredPosition(), h0);
  EXPECT_EQ(V()->anchoredPosition(), v0);
}

TEST_F(HarbourTest, TheSkipCostsFourGoldAndIsRefusedWithThree) {
  Start();
  Miss();
  GameDataManager::set_Gold(3);
  Pop()->Btn_Skip();
  Frames(1);
  auto* box = WindowManager::Instance()->FindWindow(WindowName::Window_CW);
  EXPECT_TRUE(box && box->IsOpen) << "the gold-shortage box";
  EXPECT_TRUE(Pop()->gameObject()->activeSelf()) << "the pop-up stays";
  EXPECT_EQ(GameDataManager::Gold(), 3);
  EXPECT_EQ(Last(), 3);
  EXPECT_FALSE(ChatOpen());

  // The refused skip left the pop-up open, so the same miss serves for the second try once the box
  // is closed. Four gold then pays the price exactly: 4 - 4 = 0.
  WindowManager::Instance()->CloseWindow(WindowName::Window_CW);
  GameDataManager::set_Gold(4);
  Pop()->Btn_Skip();
  Frames(1);
  EXPECT_EQ(GameDataManager::Gold(), 0);
  EXPECT_FALSE(Pop()->gameObject()->activeSelf());
  EXPECT_FALSE(port->m_MurdererObj->activeSelf());
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6155");
  TapToEnd();
  Frames(1);
  EXPECT_EQ(Last(), 4);
}

TEST_F(HarbourTest, AHitAndASkipEndTheChapterOnceTheSameWay) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skip" : "hit");
    // The first round leaves the mission at 4 and finished. Without this reset the skip's round
    // would pass even if the skip ended nothing.
    GameDataManager::set_LastMission(3);
    GameDataManager::SaveSetting("Mission4Finish", "0");
    GameDataManager::set_Gold(10);
    Start();
    if (skip) {
      Miss();
      Pop()->Btn_Skip();
      Frames(1);
    } else {
      Shoot(100, 200);
    }
    ASSERT_TRUE(ChatOpen());
    ASSERT_EQ(Chat()->m_ParagraphId, "S6155");
    TapToEnd();
    Frames(1);
    EXPECT_EQ(Last(), 4);
    EXPECT_TRUE(Finished());
    // Nothing later raises it again: more taps, the loading curtain, back to
    // the room.
    port->Btn_GameTouch();
    port->Btn_GameTouch();
    Seconds(6);
    EXPECT_EQ(Last(), 4);
    // An ending raised a second time could run on into the next chapter, so that chapter's flag is
    // checked as well.
    EXPECT_FALSE(GameDataManager::GetSetttingData("Mission5Finish", false));
    EXPECT_FALSE(port->startgame);
  }
}

TEST_F(HarbourTest, ALineOvershootsABoundByAtMostOneFramesStep) {
  // The allowed overshoot grows with the frame: a frame of 1/20 s permits three times the step of
  // one of 1/60 s. Each loop below covers about six seconds at either length.
  for (double dt : {1.0 / 60, 1.0 / 20}) {
    SCOPED_TRACE(dt);
    Start();
    float maxY = 0, maxX = 0;
    for (int i = 0; i < static_cast<int>(6 / dt); ++i) {
      Frames(1, dt);
      maxY = std::max(maxY, std::fabs(H()->anchoredPosition().y));
    }
    const float stepH = crosshair_sweep::kSpeedH * static_cast<float>(dt);
    // The comparison is strict because a line turns only after stepping past its bound. The 1e-3
    // in the next check absorbs float rounding.
    EXPECT_GT(maxY, crosshair_sweep::kBoundH) << "it reaches the bound";
    EXPECT_LE(maxY, crosshair_sweep::kBoundH + stepH + 1e-3);
    // This one tap stops line H and sets line V going, so the second loop measures line V alone.
    port->Btn_GameTouch();
    for (int i = 0; i < static_cast<int>(6 / dt); ++i) {
      Frames(1, dt);
      maxX = std::max(maxX, std::fabs(V()->anchoredPosition().x));
    }
    const float stepV = crosshair_sweep::kSpeedV * static_cast<float>(dt);
    EXPECT_GT(maxX, crosshair_sweep::kBoundV);
    EXPECT_LE(maxX, crosshair_sweep::kBoundV + stepV + 1e-3);
    EXPECT_FLOAT_EQ(port->lines.ShootSpeed, crosshair_sweep::kSpeedV);
    // No second tap was made, so the attempt is still open. Clearing the flag by hand keeps the
    // next Start from finding it already true.
    port->startgame = false;
  }
}

TEST_F(HarbourTest, TheHeadHearsOnlyTheTwoLines) {
  auto* head = root->FindChild("M4PortPanel/Murderer/Head")->GetComponent<M4HeadImageCollider>();
  // No attempt is started here, so the lines stay wherever they are put. The object Other sits on
  // the head's centre, (200, 60) + (0, 40) = (200, 100), from the beginning.
  port->m_MurdererObj->SetActive(true);
  Frames(2);
  EXPECT_FALSE(head->IsImageHCollider || head->IsImageVCollider) << "another collider on it";
  H()->set_anchoredPosition({0, 100});
  Frames(2);
  EXPECT_TRUE(head->IsImageHCollider);
  EXPECT_FALSE(head->IsShotOk());
  V()->set_anchoredPosition({200, 0});
  Frames(2);
  EXPECT_TRUE(head->IsShotOk());
  H()->set_anchoredPosition({0, -300});
  Frames(2);
  EXPECT_FALSE(head->IsImageHCollider) << "leaving clears it";
  // Line V is still on the head, so its flag can only have been dropped by Clear, not by the line
  // leaving.
  head->Clear();
  EXPECT_FALSE(head->IsImageVCollider);
}

}  // namespace
}  // namespace investigation_testing
