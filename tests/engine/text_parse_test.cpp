/*
 * Checks the small text readers: path splitting, hex colours and single hex digits. The colour
 * cases share one parameterized test, which first compares success and then the channels.
 */
#include "engine/text_parse.h"

#include <gmock/gmock.h>

namespace {

TEST(TextParseTest, PathPartsSkipEmptyOnes) {
  EXPECT_THAT(engine::SplitPath("Z_SDK/TimeMgr"), testing::ElementsAre("Z_SDK", "TimeMgr"));
  EXPECT_THAT(engine::SplitPath("/a//b/"), testing::ElementsAre("a", "b"));
  EXPECT_TRUE(engine::SplitPath("").empty());
}

struct ColorCase {
  const char* text;
  bool ok;
  engine::Color color;
};

class HexColorTest : public testing::TestWithParam<ColorCase> {};

TEST_P(HexColorTest, Reads) {
  auto c = engine::ParseHexColor(GetParam().text);
  ASSERT_EQ(c.has_value(), GetParam().ok) << GetParam().text;
  // A text that was rightly refused has no channels to compare.
  if (!c) return;
  EXPECT_FLOAT_EQ(c->r, GetParam().color.r);
  EXPECT_FLOAT_EQ(c->g, GetParam().color.g);
  EXPECT_FLOAT_EQ(c->b, GetParam().color.b);
  EXPECT_FLOAT_EQ(c->a, GetParam().color.a);
}

// Six digits give alpha 1, and a fourth pair sets it: 00 gives 0. Hex 80 is 128, hence 128 / 255.
// A missing #, a wrong length or a non-hex digit is refused.
INSTANTIATE_TEST_SUITE_P(Cases, HexColorTest,
                         testing::Values(ColorCase{"#FF0080", true, {1, 0, 128 / 255.0f, 1}},
                                         ColorCase{"#ff008000", true, {1, 0, 128 / 255.0f, 0}},
                                         ColorCase{"FF0080", false, {}}, ColorCase{"#FF008", false, {}},
                                         ColorCase{"#GG0080", false, {}}, ColorCase{"", false, {}}));

TEST(TextParseTest, HexDigitsOfEitherCase) {
  EXPECT_EQ(engine::HexDigit('0'), 0);
  EXPECT_EQ(engine::HexDigit('f'), 15);
  EXPECT_EQ(engine::HexDigit('F'), 15);
  // Zero is a real digit value, so -1 marks a character that isn't one.
  EXPECT_EQ(engine::HexDigit('g'), -1);
}

}  // namespace
