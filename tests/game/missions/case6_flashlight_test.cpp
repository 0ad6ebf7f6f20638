// The ultraviolet lamp: shown by its button in the lower right, dragged by
// the pointer inside the design area from where it was grabbed, and a find
// only when the mark lies strictly inside the spot of light, once for good.
#include <string>

#include "case6_fixture.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/rect_transform.h"
#include "engine/rect_transform_utility.h"
#include "game/missions/mission6/m6_flashlight.h"
#include "game/missions/mission6/m6_panel_base.h"
#include "game/shell/ui_root.h"

namespace investigation_testing {
namespace {

// A room with its lamp, as the case's rooms carry it: the mark, the dark
// that follows the lamp, the spot and the lamp.
constexpr const char* kRoom = R"({
  "layout": "LampRoom",
  "root": {"name": "LampRoom", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
   "children": [
    {"name": "Room", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "components": [{"type": "M6PanelBase", "m_OperationName": "M6LampRoom",
                     "m_FlashlightObj": "Room/Flashlight"}],
     "children": [
      {"name": "Flashlight", "active": false,
       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
       "children": [
        {"name": "Mark", "rect": {"position": [0, 0], "size": [60, 40]},
         "components": [{"type": "Image", "raycastTarget": false}]},
        {"name": "Dark", "rect": {"position": [426, -235], "size": [10, 10]}},
        {"name": "Spot", "rect": {"position": [285, -166], "size": [140, 140]}},
        {"name": "Lamp", "rect": {"position": [426, -235], "size": [200, 160]},
         "components": [{"type": "Image"},
          {"type": "M6Flashlight", "m_rootObj": "Room/Flashlight", "image2": "Room/Flashlight",
           "img": "Room/Flashlight/Dark", "m_Blood": "Room/Flashlight/Mark",
           "m_Lens": "Room/Flashlight/Spot", "m_checkImage": "Room/Flashlight/Spot",
           "m_ClueId": "1612", "m_ChatID": "SLamp"}]}]}]}]}
})";

class Case6FlashlightTest : public Case6Test {
 protected:
  void SetUp() override {
    Case6Test::SetUp();
    Build();
  }
  void Build() {
    BuildScene(kRoom, "LampRoom");
    room = root->FindChild("Room")->GetComponent<M6PanelBase>();
    lamp = root->FindChild("Room/Flashlight/Lamp")->GetComponent<M6Flashlight>();
    room->Open();
    Frames(1);
  }
  engine::RectTransform* Rect(const std::string& path) const {
    return engine::RectTransform::Of(root->FindChild("Room/Flashlight/" + path));
  }
  engine::Vector2 At(const std::string& path) const { return Rect(path)->anchoredPosition(); }
  static engine::RectTransform* CanvasRect() {
    return engine::RectTransform::Of(UIRoot::Instance()->m_Canvas->gameObject());
  }
  // The screen point of a point of the design canvas.
  static engine::Vector2 Screen(engine::Vector2 canvas) {
    return engine::RectTransformUtility::LocalPointToScreenPoint(CanvasRect(), canvas);
  }
  static engine::PointerEventData Pointer(engine::Vector2 canvas) {
    engine::PointerEventData e;
    e.position = Screen(canvas);
    return e;
  }
  // The spot put at `spot` and the find test run, as a drag step does.
  bool FoundWithSpotAt(engine::Vector2 spot) {
    Rect("Spot")->set_anchoredPosition(spot);
    lamp->CheckGet();
    return lamp->IsGet();
  }
  static bool Held(const char* id) {
    return GameDataManager::Instance().GetMissionClue(id) != nullptr;
  }
  static bool SavedFound() { return GameDataManager::GetOperationData("GetClue1612"); }
  // A finger's drag through the runtime: down, moved in steps, up.
  void FingerDrag(engine::Vector2 from, engine::Vector2 to, int steps = 12) {
    engine::Input::SetPointer(Screen(from), true);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      const float f = static_cast<float>(i) / steps;
      engine::Input::SetPointer(Screen(from + (to - from) * f), true);
      Frames(1);
    }
    engine::Input::SetPointer(Screen(to), false);
    Frames(1);
  }

  M6PanelBase* room = nullptr;
  M6Flashlight* lamp = nullptr;
};

TEST_F(Case6FlashlightTest, TheButtonShowsTheLampInTheLowerRightWithItsSpotAheadAndHidesItAgain) {
  lamp->Btn_ShowFlashLight();
  ASSERT_TRUE(Active("Room/Flashlight"));
  EXPECT_EQ(At("Lamp"), (engine::Vector2{426, -235}));
  EXPECT_EQ(At("Spot"), (engine::Vector2{285, -166}));
  EXPECT_EQ(At("Dark"), (engine::Vector2{426, -235}));
  // Put away somewhere else, the lamp comes back to its corner with its spot.
  FingerDrag({426, -235}, {100, 0});
  ASSERT_EQ(At("Lamp"), (engine::Vector2{100, 0}));
  lamp->Btn_ShowFlashLight();
  EXPECT_FALSE(Active("Room/Flashlight"));
  UIRoot::Instance()->ShowRightBottomText("SYS1136");
  lamp->Btn_ShowFlashLight();
  EXPECT_EQ(At("Lamp"), (engine::Vector2{426, -235}));
  EXPECT_EQ(At("Spot"), (engine::Vector2{285, -166}));
  lamp->Btn_ShowFlashLight();
  EXPECT_FALSE(Active("Room/Flashlight"));
  EXPECT_FALSE(UIRoot::Instance()->m_RightBottomText->gameObject()->activeInHierarchy());
}

TEST_F(Case6FlashlightTest, AMarkIsFoundOnlyWhenItLiesStrictlyInsideTheSpot) {
  // The spot is 140 x 140, the mark 60 x 40 at the origin: the mark spans
  // -30..30 and -20..20, so the spot's centre may move 40 across, 50 up.
  struct Case {
    const char* name;
    engine::Vector2 spot;
    bool found;
  };
  const Case cases[] = {
      {"centred", {0, 0}, true},
      {"one short of the left edge", {39, 0}, true},
      {"touching the left edge", {40, 0}, false},
      {"touching the right edge", {-40, 0}, false},
      {"one short of the right edge", {-39, 0}, true},
      {"touching the bottom edge", {0, 50}, false},
      {"one short of the bottom edge", {0, 49}, true},
      {"touching the top edge", {0, -50}, false},
      {"one short of the top edge", {0, -49}, true},
      {"far away", {300, 200}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::SaveOperationData("GetClue1612", "0");
    Build();
    lamp->Btn_ShowFlashLight();
    EXPECT_EQ(FoundWithSpotAt(c.spot), c.found);
    EXPECT_EQ(SavedFound(), c.found);
  }
}

TEST_F(Case6FlashlightTest, AMarkLargerThanTheSpotIsNeverFound) {
  for (engine::Vector2 size : {engine::Vector2{141, 40}, engine::Vector2{60, 141}}) {
    SCOPED_TRACE(size.x);
    Build();
    lamp->Btn_ShowFlashLight();
    Rect("Mark")->set_sizeDelta(size);
    for (float x = -100; x <= 100; x += 2)
      for (float y = -100; y <= 100; y += 2) ASSERT_FALSE(FoundWithSpotAt({x, y})) << x << "," << y;
    EXPECT_FALSE(Held("1612"));
  }
}

TEST_F(Case6FlashlightTest, DraggedOverTheMarkThroughThePointerTheClueIsGainedOnceAndSaved) {
  lamp->Btn_ShowFlashLight();
  UIRoot::Instance()->ShowRightBottomText("SYS1136");
  const int before = static_cast<int>(GameDataManager::Instance().GetMissionClues().size());
  // The lamp goes where its spot covers the mark at the origin.
  FingerDrag({426, -235}, {141, -69});
  EXPECT_EQ(At("Lamp"), (engine::Vector2{141, -69}));
  EXPECT_EQ(At("Spot"), (engine::Vector2{0, 0}));
  EXPECT_EQ(At("Dark"), (engine::Vector2{141, -69}));
  EXPECT_TRUE(lamp->IsGet());
  EXPECT_TRUE(Held("1612"));
  EXPECT_TRUE(SavedFound());
  EXPECT_FALSE(UIRoot::Instance()->m_RightBottomText->gameObject()->activeInHierarchy());
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "SLamp");
  TapToEnd();
  Frames(2);
  // Swept over it again, nothing more.
  FingerDrag({141, -69}, {300, -200});
  FingerDrag({300, -200}, {141, -69});
  EXPECT_FALSE(ChatOpen());
  EXPECT_EQ(static_cast<int>(GameDataManager::Instance().GetMissionClues().size()), before + 1);
}

TEST_F(Case6FlashlightTest, AStepOutsideTheDesignAreaLeavesTheLampAndDraggingBackKeepsTheGrab) {
  lamp->Btn_ShowFlashLight();
  // Grabbed 20 right of and 10 above its centre.
  auto down = Pointer({446, -225});
  lamp->OnPointerDown(down);
  auto step = Pointer({300, -100});
  lamp->OnDrag(step);
  EXPECT_EQ(At("Lamp"), (engine::Vector2{280, -110}));
  for (engine::Vector2 outside : {engine::Vector2{569, 0}, engine::Vector2{-569, 0},
                                  engine::Vector2{0, 321}, engine::Vector2{0, -321}}) {
    auto away = Pointer(outside);
    lamp->OnDrag(away);
    EXPECT_EQ(At("Lamp"), (engine::Vector2{280, -110})) << outside.x << "," << outside.y;
  }
  auto back = Pointer({100, 50});
  lamp->OnDrag(back);
  EXPECT_EQ(At("Lamp"), (engine::Vector2{80, 40}));
  // The very edges of the area still count.
  auto edge = Pointer({568, 320});
  lamp->OnDrag(edge);
  EXPECT_EQ(At("Lamp"), (engine::Vector2{548, 310}));
  // Let go, the grab is forgotten.
  lamp->OnPointerUp(back);
  lamp->OnDrag(back);
  EXPECT_EQ(At("Lamp"), (engine::Vector2{100, 50}));
}

TEST_F(Case6FlashlightTest, AMarkFoundInAnEarlierRunIsHiddenAndGivesNothing) {
  GameDataManager::SaveOperationData("GetClue1612", "1");
  Build();
  lamp->Btn_ShowFlashLight();
  EXPECT_FALSE(Active("Room/Flashlight/Mark"));
  EXPECT_TRUE(lamp->IsGet());
  FingerDrag({426, -235}, {141, -69});
  EXPECT_FALSE(Held("1612"));
  EXPECT_FALSE(ChatOpen());
}

TEST_F(Case6FlashlightTest, ASavedFindIsNeverGainedAgainWhateverTheOrderOfShowingAndDragging) {
  // The lamp's layer was shown without its button, then the find is saved
  // (by another lamp of the same clue): a drag over the mark gains nothing.
  root->FindChild("Room/Flashlight")->SetActive(true);
  Frames(1);
  GameDataManager::SaveOperationData("GetClue1612", "1");
  FingerDrag({426, -235}, {141, -69});
  EXPECT_EQ(At("Spot"), (engine::Vector2{0, 0}));
  EXPECT_FALSE(Held("1612"));
  EXPECT_FALSE(ChatOpen());
  EXPECT_TRUE(lamp->IsGet());
}

TEST_F(Case6FlashlightTest, AFindWithoutAParagraphPlaysNothing) {
  lamp->m_ChatID.clear();
  lamp->Btn_ShowFlashLight();
  EXPECT_TRUE(FoundWithSpotAt({0, 0}));
  EXPECT_TRUE(Held("1612"));
  Frames(2);
  EXPECT_FALSE(ChatOpen());
}

TEST_F(Case6FlashlightTest, TheLampShrinksUnderThePointerAndGrowsBackWhenLeft) {
  lamp->Btn_ShowFlashLight();
  auto* rect = Rect("Lamp");
  engine::Input::SetPointer(Screen({426, -235}), true);
  Frames(1);
  EXPECT_FLOAT_EQ(rect->localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(rect->localScale().y, 0.8f);
  engine::Input::SetPointer(Screen({426, -235}), false);
  Frames(1);
  EXPECT_FLOAT_EQ(rect->localScale().x, 1);
}

TEST_F(Case6FlashlightTest, ClosingTheRoomPutsTheLampAndItsHintAway) {
  lamp->Btn_ShowFlashLight();
  UIRoot::Instance()->ShowRightBottomText("SYS1136");
  room->Close();
  EXPECT_FALSE(root->FindChild("Room/Flashlight")->activeSelf());
  EXPECT_FALSE(UIRoot::Instance()->m_RightBottomText->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace investigation_testing
