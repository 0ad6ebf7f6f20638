/*
 * Checks how a screen's width and height become the canvas scaling, first as a plain calculation
 * and then on a booted canvas root. The table passes screen sizes to ComputeCanvasFit() and
 * compares the result. The fixture tests put the screen size into Application::Facts() before
 * Boot(), wait for isInitDone(), and then try to switch the edge mask, which a pad keeps on and a
 * wide screen lets the case change.
 */
#include "game/shell/canvas_fit.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/canvas_scaler.h"
#include "engine/rect_mask_2d.h"
#include "game/shell/ui_root.h"
#include "shell_fixture.h"

namespace {

// The rows below fill these fields by position, so a reordered field silently changes what each
// row means. The size is the design's 1136x640 multiplied by the scale.
struct FitCase {
  int width, height;
  float match;
  float scale;
  float sizeW, sizeH;
  bool pad, showAll, clipMask;
};

class CanvasFitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFitTable, MatchesTheScreenShape) {
  const FitCase& c = GetParam();
  CanvasFit fit = ComputeCanvasFit(c.width, c.height);
  EXPECT_FLOAT_EQ(fit.matchWidthOrHeight, c.match);
  // Both axes share one scale, so the picture keeps its proportions.
  EXPECT_NEAR(fit.fullScreenScale.x, c.scale, 1e-3);
  EXPECT_NEAR(fit.fullScreenScale.y, c.scale, 1e-3);
  EXPECT_FLOAT_EQ(fit.fullScreenScale.z, 1);
  EXPECT_NEAR(fit.fullScreenSize.x, c.sizeW, 0.1);
  EXPECT_NEAR(fit.fullScreenSize.y, c.sizeH, 0.1);
  EXPECT_EQ(fit.isPad, c.pad);
  EXPECT_EQ(fit.isShowAllImage, c.showAll);
  EXPECT_EQ(fit.uiClipMaskEnabled, c.clipMask);
}

// When height is matched, the scale is the screen's ratio over the design's: 2340/1080 = 2.1667,
// and 2.1667/1.775 = 1.2207, which turns 1136x640 into 1386.7x781.2.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasFitTable,
                         ::testing::Values(
                             // Wider than 1.8: height matched, the full image shown, no edge clip.
                             FitCase{2340, 1080, 1, 1.2207f, 1386.7f, 781.2f, false, true, false},
                             // Just wider than the design's 1.775: height matched, edges clipped.
                             FitCase{1920, 1080, 1, 1.0016f, 1137.8f, 641.0f, false, false, true},
                             // A pad: width matched at the design size.
                             FitCase{2048, 1536, 0, 1, 1136, 640, true, false, true},
                             // Exactly 1.8 is not wider than 1.8.
                             FitCase{1800, 1000, 1, 1.0141f, 1152.0f, 649.0f, false, false, true}));

class CanvasRootFitTest : public shell_testing::ShellTest {};

TEST_F(CanvasRootFitTest, PadKeepsTheEdgeMaskWhateverTheCaseAsks) {
  // The screen size has to be in place before Boot() so that the root starts with it.
  engine::Application::Facts().screenWidth = 2048;
  engine::Application::Facts().screenHeight = 1536;
  Boot();
  ASSERT_TRUE(StepUntil([this] { return root().isInitDone(); }));
  EXPECT_TRUE(root().IsPad);
  EXPECT_FALSE(root().m_IsShowAllImage);
  EXPECT_TRUE(root().m_UIClipMask->enabled());
  root().SetUIClipMaskEnabled(false);
  // The request to turn the mask off has no effect on a pad.
  EXPECT_TRUE(root().m_UIClipMask->enabled());
  // The second name of the same switch.
  root().SetUIRectMask2DEnabled(false);
  EXPECT_TRUE(root().m_UIRectMask2D->enabled());
  EXPECT_FLOAT_EQ(root().gameObject()->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(),
                  0);
}

TEST_F(CanvasRootFitTest, WideScreenTurnsTheEdgeMaskOffAndTheCaseCanTurnItOn) {
  engine::Application::Facts().screenWidth = 2340;
  engine::Application::Facts().screenHeight = 1080;
  Boot();
  ASSERT_TRUE(StepUntil([this] { return root().isInitDone(); }));
  EXPECT_TRUE(root().m_IsShowAllImage);
  // The mask starts off here because the full image is shown, yet both requests below are obeyed.
  EXPECT_FALSE(root().m_UIClipMask->enabled());
  root().SetUIClipMaskEnabled(true);
  EXPECT_TRUE(root().m_UIClipMask->enabled());
  root().SetUIClipMaskEnabled(false);
  EXPECT_FALSE(root().m_UIClipMask->enabled());
  // The black overlay covers the whole screen.
  EXPECT_NEAR(root().m_FullScreenSize.x, 1386.7, 0.1);
}

}  // namespace
