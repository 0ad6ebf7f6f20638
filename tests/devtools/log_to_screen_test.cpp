/*
 * Checks the on-screen log console, first with lines handed straight to HandleLog, then with lines
 * that arrive through engine::Debug. What the console stores is read with Logs, and what it would
 * draw with VisibleEntries, which gives indices into that log. The last test logs from several
 * threads while the console is read and destroyed.
 */
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "dev_fixture.h"
#include "devtools/log_to_screen.h"
#include "engine/game_object.h"

using Type = LogToScreen::LogType;

namespace {

class LogToScreenTest : public DevPanelTest {
 protected:
  // Makes a new object and component at each call, so a table row starts with an empty log.
  // Consoles of earlier rows are not destroyed here, but HandleLog is called on one instance and
  // does not involve them.
  LogToScreen& Console() {
    auto* go = engine::GameObject::Create("console");
    return *go->template AddComponent<LogToScreen>();
  }
  // Turns the visible indices into messages. The log is copied before the indices are fetched by a
  // second call, so the two match only while no other thread is logging.
  static std::vector<std::string> Shown(const LogToScreen& c) {
    std::vector<std::string> out;
    auto logs = c.Logs();
    for (size_t i : c.VisibleEntries()) out.push_back(logs[i].message);
    return out;
  }
};

}  // namespace

// A line is compared with its direct predecessor, not with the whole log: in a, a, b, b, a the
// last a stays because b stands before it.
TEST_F(LogToScreenTest, CollapseHidesOnlyARepeatOfTheLineJustBefore) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> collapsed;
  } cases[] = {
      {{"w", "w", "w"}, {"w"}},
      {{"w", "x", "w"}, {"w", "x", "w"}},
      {{"a", "a", "b", "b", "a"}, {"a", "b", "a"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    auto& console = Console();
    for (auto& l : c.lines) console.HandleLog(l, "", Type::Warning);
    EXPECT_EQ(Shown(console), c.lines) << "collapse off shows every line";
    // The lines are already stored when the flag changes, so collapsing is a filter applied on
    // reading and drops nothing from the log.
    console.collapse = true;
    EXPECT_EQ(Shown(console), c.collapsed);
    console.Clear();
    EXPECT_TRUE(console.Logs().empty());
  }
}

TEST_F(LogToScreenTest, AHiddenConsoleOpensOnErrorsAndExceptionsOnly) {
  struct Case {
    Type type;
    bool opens;
  } cases[] = {{Type::Warning, false},
               {Type::Log, false},
               {Type::Assert, false},
               {Type::Exception, true},
               {Type::Error, true}};
  for (const auto& c : cases) {
    auto& console = Console();
    // The window is closed by hand for each row, so an open window afterwards can only come from
    // the line just handled.
    console.m_DrawWindow = false;
    console.HandleLog("m", "", c.type);
    EXPECT_EQ(console.m_DrawWindow, c.opens) << static_cast<int>(c.type);
    EXPECT_EQ(console.Logs().size(), 1u) << "every line is kept";
  }
}

TEST_F(LogToScreenTest, OnlyAnErrorShowsItsStackTrace) {
  EXPECT_EQ(LogToScreen::EntryText({"boom", "at f()", Type::Error}), "boom\nat f()");
  // An exception opens the console as an error does, yet its trace is left out of the text.
  EXPECT_EQ(LogToScreen::EntryText({"boom", "at f()", Type::Exception}), "boom");
  EXPECT_EQ(LogToScreen::EntryText({"w", "at f()", Type::Warning}), "w");
  auto yellow = LogToScreen::ColorOf(Type::Warning);
  // The expected green is 235 / 255.
  EXPECT_FLOAT_EQ(yellow.g, 0.92156863f);
  EXPECT_FLOAT_EQ(LogToScreen::ColorOf(Type::Exception).g, 0);
}

TEST_F(LogToScreenTest, CollectsTheProgramsLogAndTakesTheTopQuarter) {
  // The screen size is set before the console is made, so the rectangle read below belongs to this
  // screen. 803 / 4 is 200.75, and the height is cut to 200.
  SetScreen(1000, 803);
  auto& console = Console();
  EXPECT_FLOAT_EQ(LogToScreen::windowRect.width, 1000);
  EXPECT_FLOAT_EQ(LogToScreen::windowRect.height, 200);  // whole-number quarter
  console.m_DrawWindow = false;
  engine::Debug::LogWarning("first");
  EXPECT_FALSE(console.m_DrawWindow);
  engine::Debug::LogException(std::string("second"));
  EXPECT_TRUE(console.m_DrawWindow);
  auto logs = console.Logs();
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0].type, Type::Warning);
  // The logged text need only contain the message, so this holds even if the exception line
  // carries more around it.
  EXPECT_NE(logs[1].message.find("second"), std::string::npos);
  EXPECT_EQ(logs[1].type, Type::Exception);

  // Destroyed, it hears nothing more.
  engine::DestroyImmediate(console.gameObject());
  engine::Debug::LogWarning("after");  // must not reach a freed console
}

// Lines logged by worker threads while the console is read and then goes away.
TEST_F(LogToScreenTest, LogToScreenThreadLinesFromWorkersWhileTheConsoleGoesAway) {
  auto& console = Console();
  std::atomic<bool> go{false};
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&go, t] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < 200; ++i) engine::Debug::Log("worker " + std::to_string(t));
    });
  go = true;
  size_t seen = 0;
  for (int i = 0; i < 50; ++i) seen = std::max(seen, console.VisibleEntries().size());
  // Destroying the console before the joins is the point of the test: lines may still be arriving
  // while it goes away.
  engine::DestroyImmediate(console.gameObject());
  for (auto& w : workers) w.join();
  // Four workers with 200 lines each give at most 800. There is no lower limit, because the reads
  // may run before a worker has logged anything.
  EXPECT_LE(seen, 800u);
}
