// Case 7's grave: refused without the shovel, dug with it (the shovel's
// strike, then the open pit fades in), and shown open at every later load.
#include <algorithm>
#include <cmath>
#include <string>

#include "case7_fixture.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "game/missions/mission7/m7_grave_panel.h"

namespace investigation_testing {
namespace {

constexpr const char* kGrave = R"({
  "layout": "Case7Grave",
  "root": {"name": "Case7Grave", "children": [
    {"name": "GravePanel", "active": false, "components": [{"type": "M7GravePanel",
      "m_OperationName": "M7GravePanel", "m_imge": "GravePanel/Mound:Image",
      "m_CanvasGroupOpen": "GravePanel/Open:CanvasGroup", "m_Shovel": "GravePanel/Shovel:Image"}],
     "children": [
      {"name": "Open", "components": [{"type": "Image"}, {"type": "CanvasGroup", "alpha": 0}]},
      {"name": "Mound", "components": [{"type": "Image", "color": "#00000000"}]},
      {"name": "Shovel", "active": false, "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
        "position": [330, -170], "size": [96, 290]}, "components": [{"type": "Image"}]}]}]}
})";

class Case7GraveTest : public Case7Test {
 protected:
  void Load() {
    BuildScene(kGrave, "Case7Grave");
    grave = At("GravePanel")->GetComponent<M7GravePanel>();
    grave->Open();
  }
  bool Tappable() const { return grave->m_imge->raycastTarget; }
  float OpenAlpha() const { return grave->m_CanvasGroupOpen->alpha; }
  bool ShovelShown() const { return grave->m_Shovel->gameObject()->activeSelf(); }
  engine::RectTransform* ShovelRect() const {
    return engine::RectTransform::Of(grave->m_Shovel->gameObject());
  }
  // The shovel's tilt in [0, 360).
  float Tilt() const {
    return std::fmod(std::fmod(ShovelRect()->rotationZ(), 360.f) + 360.f, 360.f);
  }

  M7GravePanel* grave = nullptr;
};

TEST_F(Case7GraveTest, WithoutTheShovelTheGraveOnlySaysWhyAndStaysClosed) {
  Load();
  for (int tap = 0; tap < 2; ++tap) {
    SCOPED_TRACE(tap);
    grave->Btn_Open1728();
    EXPECT_EQ(PlayOne(), "S8017");
    Seconds(3);
    EXPECT_FALSE(ChatOpen()) << "nothing follows the refusal";
    EXPECT_TRUE(Tappable());
    EXPECT_EQ(OpenAlpha(), 0);
    EXPECT_FALSE(ShovelShown());
    EXPECT_FALSE(Watched("S8010"));
  }
}

TEST_F(Case7GraveTest, TheShovelStrikesAndRocksThenThePitFadesIn) {
  Hold("1714");
  Load();
  grave->Btn_Open1728();
  EXPECT_FALSE(Tappable()) << "no second dig while the first one talks";
  EXPECT_EQ(PlayOne(), "S8010");
  EXPECT_TRUE(ShovelShown());
  // Half a second to the mound, then four rocks of 0.3 s; only then the pit.
  Seconds(0.52);
  EXPECT_NEAR(ShovelRect()->anchoredPosition().x, 95.74637f, 0.01f);
  EXPECT_NEAR(ShovelRect()->anchoredPosition().y, -329.1297f, 0.01f);
  float most = 0, least = 0;
  for (int frame = 0; frame < 70; ++frame) {
    const float tilt = Tilt() > 180 ? Tilt() - 360 : Tilt();
    most = std::max(most, tilt);
    least = std::min(least, tilt);
    EXPECT_EQ(OpenAlpha(), 0) << "the pit waits for the rocking, frame " << frame;
    Frames(1);
  }
  EXPECT_NEAR(most, 13, 0.5f);
  EXPECT_NEAR(least, -13, 0.5f);
  // Rocked out: the shovel fades while the pit fades in.
  Seconds(0.35);
  EXPECT_LT(grave->m_Shovel->alpha(), 0.05f);
  EXPECT_GT(OpenAlpha(), 0.3f);
  EXPECT_FALSE(Tappable());
  Seconds(0.3);
  EXPECT_EQ(OpenAlpha(), 1);
  EXPECT_FALSE(ShovelShown());
  EXPECT_FALSE(Tappable());
}

TEST_F(Case7GraveTest, AGraveDugInAnEarlierRunShowsOpenWithoutTheShovel) {
  Hold("1714");
  Load();
  grave->Btn_Open1728();
  PlayOne();
  // The game stops in the middle of the dig; the next load of the case.
  GameDataManager::SaveData("M7GravePanel", "1");
  Load();
  EXPECT_EQ(OpenAlpha(), 1);
  EXPECT_FALSE(ShovelShown());
  EXPECT_FALSE(Tappable());
  Seconds(3);
  EXPECT_FALSE(ChatOpen());
}

}  // namespace
}  // namespace investigation_testing
