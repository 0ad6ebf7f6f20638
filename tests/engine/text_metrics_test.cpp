// Headless text measuring: code points, wide characters, rich-text tags and
// wrapping inside the rect.
#include <gtest/gtest.h>

#include "engine/canvas.h"
#include "engine/text.h"
#include "engine/text_metrics.h"
#include "support/runtime_fixture.h"

namespace {

using engine::TextMetrics;

struct CountCase {
  const char* text;
  size_t code_points;
};

// GoogleTest finds this overload through the argument's type and uses it to show a failing case as
// text.
void PrintTo(const CountCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class TextCodePointTest : public testing::TestWithParam<CountCase> {};

TEST_P(TextCodePointTest, CountsCodePointsNotBytes) {
  EXPECT_EQ(TextMetrics::CodePointCount(GetParam().text), GetParam().code_points);
}

// Each byte that can't be decoded counts as one code point: the cut sequence E4 BE gives 2, and so
// does the overlong C0 AF. The literal with the stray byte is split because \xFFb would be read as
// a single hex escape.
INSTANTIATE_TEST_SUITE_P(Texts, TextCodePointTest,
                         testing::Values(CountCase{"", 0}, CountCase{"abc", 3},
                                         CountCase{"侦探", 2}, CountCase{"é✓", 2},
                                         CountCase{"\xF0\x9F\x94\x8D!", 2},  // emoji + ascii
                                         CountCase{"a\xFF"
                                                   "b",
                                                   3},                // stray byte
                                         CountCase{"\xE4\xBE", 2},    // cut sequence
                                         CountCase{"\xC0\xAF", 2}));  // overlong form

TEST(TextCodePointTest, PrefixNeverCutsACharacter) {
  // The limit is in code points, so 2 keeps six bytes here. A limit beyond the end returns the
  // whole text.
  EXPECT_EQ(TextMetrics::Prefix("侦探小说", 2), "侦探");
  EXPECT_EQ(TextMetrics::Prefix("ab", 5), "ab");
  // A bad byte decodes to the replacement character, which keeps the decoded length in step with
  // the count above.
  EXPECT_EQ(TextMetrics::Decode("a\xFF")[1], U'\xFFFD');
}

// A wrap of 0 means no wrapping, and width is that of the widest line.
struct MeasureCase {
  const char* text;
  float font_size;
  bool rich;
  float wrap;
  float width;
  int lines;
};

void PrintTo(const MeasureCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" size " << c.font_size << " wrap " << c.wrap;
}

class TextMeasureTest : public testing::TestWithParam<MeasureCase> {};

TEST_P(TextMeasureTest, MeasuresDeterministically) {
  const MeasureCase& c = GetParam();
  auto m = TextMetrics::Lay(c.text, c.font_size, 1, c.rich, c.wrap);
  EXPECT_FLOAT_EQ(m.width, c.width) << c.text;
  EXPECT_EQ(static_cast<int>(m.lines.size()), c.lines) << c.text;
  EXPECT_FLOAT_EQ(m.height, c.lines * c.font_size) << c.text;
}

// A narrow character is half the font size wide and a wide one the full size: "Hello" at 20 is 5 *
// 10 = 50. With rich text off the 26 characters of the colour line all count, 26 * 5 = 130; with
// it on only "red" does, 15.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextMeasureTest,
    testing::Values(MeasureCase{"Hello", 20, true, 0, 50, 1},
                    MeasureCase{"侦探", 20, true, 0, 40, 1},
                    MeasureCase{"ab\n侦探侦探", 10, true, 0, 40, 2},
                    MeasureCase{"<color=#ff0000>red</color>", 10, true, 0, 15, 1},
                    MeasureCase{"<color=#ff0000>red</color>", 10, false, 0, 130, 1},
                    MeasureCase{"<b>x</b><q>", 10, true, 0, 20, 1},  // unknown tag stays
                    // Wraps at the space: "aaaa" (40) fits 45, then "bb".
                    MeasureCase{"aaaa bb", 20, true, 45, 40, 2},
                    // Wide characters break anywhere: 3 per 65-wide line.
                    MeasureCase{"一二三四五六七", 20, true, 65, 60, 3},
                    // A word wider than the line is cut.
                    MeasureCase{"abcdefgh", 10, true, 20, 20, 2}));

class TextPreferredTest : public testing_support::RuntimeTest {};

TEST_F(TextPreferredTest, PreferredHeightWrapsInsideTheRect) {
  auto* text = engine::GameObject::Create("t")->AddComponent<engine::Text>();
  text->fontSize = 20;
  text->set_text("线索已经找到了");  // 7 wide characters, 140 wide
  text->rectTransform()->set_sizeDelta({100, 30});
  // The preferred width ignores the rect. The height doesn't: a 100-wide rect takes five 20-wide
  // characters, so seven need two lines of 20.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 140);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 40);
  // Overflow turns wrapping off, which leaves a single line.
  text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  EXPECT_FLOAT_EQ(text->preferredHeight(), 20);
  // The spacing scales even a single line: 20 * 1.5 = 30.
  text->lineSpacing = 1.5f;
  EXPECT_FLOAT_EQ(text->preferredHeight(), 30);
}

TEST_F(TextPreferredTest, BestFitPicksTheLargestSizeThatFits) {
  auto* text = engine::GameObject::Create("t")->AddComponent<engine::Text>();
  text->set_text("abcdefghij");  // 10 narrow: 5 * size wide
  text->rectTransform()->set_sizeDelta({100, 25});
  text->fontSize = 30;
  EXPECT_EQ(text->EffectiveFontSize(), 30) << "no best fit";
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 8;
  text->resizeTextMaxSize = 40;
  // Size 20 fills the width exactly. At 21 the text is 105 wide and must wrap, and two lines of 21
  // are higher than 25.
  EXPECT_EQ(text->EffectiveFontSize(), 20);  // 100 wide on one line, 20 high
  text->rectTransform()->set_sizeDelta({1, 1});
  EXPECT_EQ(text->EffectiveFontSize(), 8) << "nothing fits: the smallest";
}

}  // namespace
