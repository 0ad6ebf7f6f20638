/*
 * Feeds script text to ParseScript and checks the commands or the error that come back; no command
 * is run here. One table holds single lines that must parse, the other holds scripts that must
 * fail, and each row becomes a test of its own with a name built by NameOf. A few separate tests
 * cover line counting, empty scripts and an embedded NUL.
 */
#include <gtest/gtest.h>

#include "app/script.h"

namespace {

using app::ParseScript;
using app::ScriptOp;

// Rows are filled by position, so a row lists members only up to the last one its command uses.
// The defaults are the values a command must hold for arguments it does not take; reordering the
// members would change the meaning of the rows.
struct GoodLine {
  const char* line;
  ScriptOp op;
  long count = 0;
  double seconds = 0;
  float x = 0, y = 0;
  engine::KeyCode key = engine::KeyCode::None;
  const char* path = "";
  const char* text = "";
};

// Test names from the script line: letters and digits only.
std::string NameOf(std::string_view source, size_t index) {
  // Non-ASCII characters vanish as well, since their UTF-8 bytes lie outside the three ranges.
  std::string name;
  for (char c : source)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) name += c;
  // Shortened before the index is added, so a long script never loses the part that makes its name
  // unique.
  if (name.size() > 40) name.resize(40);
  // Three of the bad scripts, tap "a"b, tap "a" b and tap a "b", shrink to the same tapab; only
  // the index keeps their test names distinct, as GoogleTest requires.
  return name + "_" + std::to_string(index);
}

// GoogleTest finds this overload through the argument's namespace and prints the script line
// instead of the raw bytes of the struct.
void PrintTo(const GoodLine& g, std::ostream* os) {
  *os << g.line;
}

class GoodLines : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodLines, ParseIntoTheirCommand) {
  const GoodLine& g = GetParam();
  auto parsed = ParseScript(g.line);
  ASSERT_FALSE(parsed.error) << g.line << ": " << parsed.error->message;
  // Both checks above the field comparisons are fatal: without them a failed parse would lead to
  // indexing an empty list.
  ASSERT_EQ(parsed.commands.size(), 1u);
  const auto& c = parsed.commands[0];
  EXPECT_EQ(c.op, g.op);
  EXPECT_EQ(c.line, 1);
  EXPECT_EQ(c.count, g.count);
  EXPECT_DOUBLE_EQ(c.seconds, g.seconds);
  EXPECT_FLOAT_EQ(c.x, g.x);
  EXPECT_FLOAT_EQ(c.y, g.y);
  EXPECT_EQ(c.key, g.key);
  EXPECT_EQ(c.path, g.path);
  EXPECT_EQ(c.text, g.text);
}

// A trailing blank is dropped from an unquoted argument but kept inside quotes. With expect, the
// first word is the path and the rest is the text, so a path with a space, such as Btn
// close/Label, has to be quoted. Inside quotes a backslash escapes a quote or a backslash. A
// quoted empty text is a valid argument of expect, while leaving the text out is an error in the
// other table.
INSTANTIATE_TEST_SUITE_P(
    ScriptParser, GoodLines,
    ::testing::Values(
        GoodLine{"frames 10", ScriptOp::Frames, 10}, GoodLine{"frames 0", ScriptOp::Frames, 0},
        GoodLine{"  frames\t3  ", ScriptOp::Frames, 3},
        GoodLine{"wait 2.5", ScriptOp::Wait, 0, 2.5}, GoodLine{"wait 0", ScriptOp::Wait, 0, 0},
        GoodLine{"wait 1e-2", ScriptOp::Wait, 0, 0.01},
        GoodLine{"tap Canvas/Start", ScriptOp::Tap, 0, 0, 0, 0, engine::KeyCode::None,
                 "Canvas/Start"},
        // Names with spaces need no quotes; quotes keep them exactly.
        GoodLine{"tap Canvas/Btn close ", ScriptOp::Tap, 0, 0, 0, 0, engine::KeyCode::None,
                 "Canvas/Btn close"},
        GoodLine{"tap \" spaced \"", ScriptOp::Tap, 0, 0, 0, 0, engine::KeyCode::None, " spaced "},
        GoodLine{"tap-at 640 360.5", ScriptOp::TapAt, 0, 0, 640, 360.5f},
        GoodLine{"key Escape", ScriptOp::Key, 0, 0, 0, 0, engine::KeyCode::Escape},
        GoodLine{"key back", ScriptOp::Key, 0, 0, 0, 0, engine::KeyCode::Escape},
        GoodLine{"key f5", ScriptOp::Key, 0, 0, 0, 0, engine::KeyCode::F5},
        GoodLine{"type 张小明 x", ScriptOp::Type, 0, 0, 0, 0, engine::KeyCode::None, "",
                 "张小明 x"},
        GoodLine{"pause", ScriptOp::Pause}, GoodLine{"resume", ScriptOp::Resume},
        GoodLine{"quit", ScriptOp::Quit}, GoodLine{"dump", ScriptOp::Dump},
        GoodLine{"dump Canvas/Panel", ScriptOp::Dump, 0, 0, 0, 0, engine::KeyCode::None,
                 "Canvas/Panel"},
        GoodLine{"screenshot shots/title.png", ScriptOp::Screenshot, 0, 0, 0, 0,
                 engine::KeyCode::None, "shots/title.png"},
        GoodLine{"screenshot OUT.PNG", ScriptOp::Screenshot, 0, 0, 0, 0, engine::KeyCode::None,
                 "OUT.PNG"},
        GoodLine{"expect Canvas/Title Hello world", ScriptOp::Expect, 0, 0, 0, 0,
                 engine::KeyCode::None, "Canvas/Title", "Hello world"},
        GoodLine{"expect Title \"\"", ScriptOp::Expect, 0, 0, 0, 0, engine::KeyCode::None, "Title",
                 ""},
        GoodLine{"expect \"Btn close/Label\" \"say \\\"hi\\\" \\\\ \"", ScriptOp::Expect, 0, 0, 0,
                 0, engine::KeyCode::None, "Btn close/Label", "say \"hi\" \\ "},
        GoodLine{"expect Title 侦探 事务所", ScriptOp::Expect, 0, 0, 0, 0, engine::KeyCode::None,
                 "Title", "侦探 事务所"},
        GoodLine{"await 20 Window_Start/StartBanner/StartBtn", ScriptOp::Await, 0, 20, 0, 0,
                 engine::KeyCode::None, "Window_Start/StartBanner/StartBtn"},
        GoodLine{"await 0.5 \"Btn close\"", ScriptOp::Await, 0, 0.5, 0, 0, engine::KeyCode::None,
                 "Btn close"},
        GoodLine{"await-log 30 -----ServerBackInfo 时间", ScriptOp::AwaitLog, 0, 30, 0, 0,
                 engine::KeyCode::None, "", "-----ServerBackInfo 时间"},
        GoodLine{"mark case 2", ScriptOp::Mark, 0, 0, 0, 0, engine::KeyCode::None, "", "case 2"}),
    [](const auto& info) { return NameOf(info.param.line, info.index); });

struct BadScript {
  const char* source;
  // Counted from 1, with blank and comment lines included.
  int line;
  const char* message;  // a part of the error message
};

void PrintTo(const BadScript& b, std::ostream* os) {
  *os << b.source;
}

class BadScripts : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadScripts, FailWithTheirLineNumber) {
  const BadScript& b = GetParam();
  auto parsed = ParseScript(b.source);
  ASSERT_TRUE(parsed.error) << b.source;
  EXPECT_EQ(parsed.error->line, b.line) << b.source;
  EXPECT_NE(parsed.error->message.find(b.message), std::string::npos) << parsed.error->message;
  // A failure discards the commands before it too: in the script that ends with Frames 2, the
  // valid frames 1 on its first line must not be returned.
  EXPECT_TRUE(parsed.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ScriptParser, BadScripts,
    ::testing::Values(
        BadScript{"jump 3", 1, "unknown command 'jump'"},
        BadScript{"frames 1\n\n# note\nFrames 2", 4, "unknown command 'Frames'"},
        BadScript{"frames", 1, "usage: frames N"}, BadScript{"frames 1 2", 1, "usage: frames N"},
        BadScript{"frames -1", 1, "whole number"}, BadScript{"frames 2.5", 1, "whole number"},
        BadScript{"frames 0x10", 1, "whole number"},
        BadScript{"frames 100000001", 1, "whole number"},
        BadScript{"frames 99999999999999999999999", 1, "whole number"},
        BadScript{"wait", 1, "usage: wait SECONDS"}, BadScript{"wait -0.5", 1, "seconds from 0"},
        BadScript{"wait nan", 1, "seconds from 0"}, BadScript{"wait inf", 1, "seconds from 0"},
        BadScript{"wait 1e400", 1, "seconds from 0"}, BadScript{"wait 86401", 1, "seconds from 0"},
        BadScript{"wait 1s", 1, "seconds from 0"}, BadScript{"tap", 1, "usage: tap PATH"},
        BadScript{"tap \"\"", 1, "usage: tap PATH"},
        BadScript{"tap \"open", 1, "unterminated quote"},
        BadScript{"tap \"a\"b", 1, "followed by a space"},
        BadScript{"tap \"a\" b", 1, "after the quoted argument"},
        BadScript{"tap a \"b\"", 1, "quote the whole argument"},
        BadScript{"tap-at 10", 1, "usage: tap-at X Y"},
        BadScript{"tap-at 10 -1", 1, "pixel coordinates"},
        BadScript{"tap-at x 1", 1, "pixel coordinates"}, BadScript{"key", 1, "usage: key NAME"},
        BadScript{"drag 1 2 3", 1, "usage: drag X1 Y1 X2 Y2"},
        BadScript{"drag 1 2 3 -4", 1, "pixel coordinates"},
        BadScript{"type", 1, "usage: type TEXT"}, BadScript{"key Hyper", 1, "unknown key 'Hyper'"},
        BadScript{"pause now", 1, "usage: pause"}, BadScript{"quit 0", 1, "usage: quit"},
        BadScript{"screenshot", 1, "usage: screenshot FILE.png"},
        BadScript{"mark", 1, "usage: mark NAME"},
        BadScript{"screenshot out.jpg", 1, "must end in .png"},
        BadScript{"screenshot .png", 1, "must end in .png"},
        BadScript{"expect Title", 1, "usage: expect PATH TEXT"},
        BadScript{"expect \"\" x", 1, "usage: expect PATH TEXT"},
        BadScript{"await 5", 1, "usage: await SECONDS PATH"},
        BadScript{"await 0 Title", 1, "await needs real seconds"},
        BadScript{"await soon Title", 1, "await needs real seconds"},
        BadScript{"await-log 5", 1, "usage: await-log SECONDS TEXT"},
        BadScript{"await-log 4000 x", 1, "at most 3600"},
        BadScript{"\"frames\" 1", 1, "cannot be quoted"},
        BadScript{"frames 1\r\nwait x\r\n", 2, "seconds from 0"}),
    [](const auto& info) { return NameOf(info.param.source, info.index); });

TEST(ScriptParser, SkipsBlankAndCommentLinesButCountsThem) {
  // The byte order mark must not hide the comment sign behind it. The lines are 1 comment, 2
  // blank, 3 frames, 4 indented comment, 5 wait and 6 quit, which has no line break after it.
  auto parsed = ParseScript("\xEF\xBB\xBF# demo\n\nframes 2\r\n   # indented note\nwait 1\nquit");
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.commands.size(), 3u);
  EXPECT_EQ(parsed.commands[0].line, 3);
  EXPECT_EQ(parsed.commands[1].line, 5);
  EXPECT_EQ(parsed.commands[2].line, 6);
}

TEST(ScriptParser, EmptyScriptHasNoCommands) {
  for (const char* source : {"", "\n", "# only a note\n"}) {
    auto parsed = ParseScript(source);
    EXPECT_FALSE(parsed.error) << source;
    EXPECT_TRUE(parsed.commands.empty()) << source;
  }
}

TEST(ScriptParser, NulInsideALineIsRefused) {
  // The explicit length carries the text past the NUL; built from the bare literal, the string
  // would end after fr.
  std::string source("frames 1\nfr\0mes 2\n", 19);
  auto parsed = ParseScript(source);
  ASSERT_TRUE(parsed.error);
  EXPECT_EQ(parsed.error->line, 2);
}

}  // namespace
