/*
 * Runs short scripts through the parser and the driver against a live runtime, then checks the
 * result, the printed text and the state of clock and scene. The driver reaches the screen through
 * hooks, which the tests fill with lambdas that answer or record, so no window is needed. Each run
 * gets a new driver, while the runtime, the hooks and the output stream last for the whole test.
 * Frame counts and printed text therefore add up when a test runs several scripts.
 */
#include <gtest/gtest.h>

#include <regex>

#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

#include "app/script_driver.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "support/runtime_fixture.h"

namespace {

// Records what the runtime tells a component.
class Probe : public engine::Behaviour {
  ZK_COMPONENT(Probe, engine::Behaviour)
 public:
  std::vector<bool> pauses;
  int escape_frames = 0;
  // A negative frame switches the quitting off, so tests that only watch the other callbacks can
  // use the same component.
  long quit_at_frame = -1;
  void Update() override {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ++escape_frames;
    if (quit_at_frame >= 0 && engine::Time::frameCount() >= quit_at_frame)
      engine::Application::Quit();
  }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};
ZK_REGISTER_COMPONENT(Probe);

class ScriptDriverTest : public testing_support::RuntimeTest {
 protected:
  // Hands the parsed script on even when it holds an error, so parse errors come back in the same
  // kind of result as errors while running. The hooks and the limit must be set before the call.
  app::ScriptResult Run(const std::string& source) {
    app::ScriptDriver driver(hooks, out);
    driver.SetFrameLimit(limit);
    return driver.Run(app::ParseScript(source));
  }
  app::ScriptHooks hooks;
  std::ostringstream out;
  std::optional<long> limit;
};

TEST_F(ScriptDriverTest, FramesAndWaitStepTheClockExactly) {
  auto r = Run("frames 3\nwait 0.5\nwait 0.01\n");
  ASSERT_TRUE(r.ok) << r.message;
  // 3 frames, 30 frames of 1/60 s, then one shorter frame of 0.01 s.
  EXPECT_EQ(rt().frameCount(), 34);
  EXPECT_EQ(r.frames, 34);
  // The sum is 0.05 + 0.5 + 0.01 = 0.56 s. Stretching the last wait to a whole frame would give 34
  // / 60, about 0.567 s, and miss the tolerance.
  EXPECT_NEAR(rt().unscaledTime(), 3.0 / 60 + 0.5 + 0.01, 1e-9);
}

TEST_F(ScriptDriverTest, WaitOfAFractionOfAFrameStepsOneShortFrame) {
  auto r = Run("wait 0.004");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(rt().frameCount(), 1);
  // A frame is 1/60 s, about 0.0167 s, so this wait must neither vanish nor grow into a full
  // frame.
  EXPECT_NEAR(rt().unscaledTime(), 0.004, 1e-12);
}

TEST_F(ScriptDriverTest, PauseAndResumeReachTheComponents) {
  auto* probe = engine::GameObject::Create("Root")->AddComponent<Probe>();
  auto r = Run("pause\nresume\n");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
  EXPECT_FALSE(rt().isPaused());
}

TEST_F(ScriptDriverTest, KeyIsDownForExactlyOneFrame) {
  auto* probe = engine::GameObject::Create("Root")->AddComponent<Probe>();
  auto r = Run("key Escape\nframes 3\n");
  ASSERT_TRUE(r.ok) << r.message;
  // GetKeyDown is true only in the frame where the key goes down, so this counts presses; the next
  // check shows that the key was let go.
  EXPECT_EQ(probe->escape_frames, 1);
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Escape));
}

TEST_F(ScriptDriverTest, QuitStopsBeforeTheRestOfTheScript) {
  auto r = Run("frames 2\nquit\nframes 100\n");
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(rt().frameCount(), 2);
}

TEST_F(ScriptDriverTest, TheGameAskingToQuitEndsTheRun) {
  auto* probe = engine::GameObject::Create("Root")->AddComponent<Probe>();
  probe->quit_at_frame = 5;
  // The expect line could not pass, as no such object exists, so a good result shows that the
  // script ended before reaching it.
  auto r = Run("frames 100\nexpect Nothing here\n");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_TRUE(r.quit);
  // One more frame may pass after the one in which the probe asks to quit.
  EXPECT_LE(rt().frameCount(), 6);
}

TEST_F(ScriptDriverTest, FrameLimitFailsARunawayScript) {
  limit = 10;
  auto r = Run("frames 5\nwait 1\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, 2);
  EXPECT_NE(r.message.find("limit of 10 frames"), std::string::npos) << r.message;
  EXPECT_EQ(rt().frameCount(), 10);
}

TEST_F(ScriptDriverTest, AParseErrorRunsNothing) {
  auto r = Run("frames 5\nbogus\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, 2);
  // The valid first line must not run either: an error on any line stops the script before its
  // first step.
  EXPECT_EQ(rt().frameCount(), 0);
}

TEST_F(ScriptDriverTest, ExpectComparesTheTextUnderThePath) {
  auto* canvas = engine::GameObject::Create("Canvas");
  engine::GameObject::Create("Title", canvas);
  // An empty answer means that the object has no text, which the driver reports differently from a
  // text that does not match.
  hooks.text_under = [](engine::GameObject& o) -> std::optional<std::string> {
    if (o.name() == "Title") return std::string("Case 1");
    return std::nullopt;
  };
  // Only the first word is the path; all that follows, with its space, is the expected text.
  EXPECT_TRUE(Run("expect Canvas/Title Case 1").ok);

  auto wrong = Run("frames 1\nexpect Canvas/Title Case 2");
  EXPECT_FALSE(wrong.ok);
  EXPECT_EQ(wrong.line, 2);
  EXPECT_EQ(wrong.message, "expect: 'Canvas/Title' reads \"Case 1\", expected \"Case 2\"");

  auto missing = Run("expect Canvas/Nope x");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message, "expect: no object 'Canvas/Nope'");

  auto no_text = Run("expect Canvas x");
  EXPECT_FALSE(no_text.ok);
  EXPECT_EQ(no_text.message, "expect: 'Canvas' has no text");
}

TEST_F(ScriptDriverTest, TapPressesAndReleasesAtTheObjectsCentre) {
  auto* canvas = engine::GameObject::Create("Canvas");
  auto* button = engine::GameObject::Create("Button", canvas);
  hooks.screen_size = [] { return engine::Vector2f{100, 50}; };
  hooks.screen_centre = [](engine::GameObject&) -> std::optional<engine::Vector2f> {
    return engine::Vector2f{20, 10};
  };
  // The frame is recorded with each event, so the test can check the gap between press and release
  // as well as their order.
  struct Press {
    float x, y;
    bool down;
    long frame;
  };
  std::vector<Press> presses;
  hooks.pointer = [&](engine::Vector2f p, bool down) {
    presses.push_back({p.x, p.y, down, rt().frameCount()});
  };

  ASSERT_TRUE(Run("tap Button").ok);
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_TRUE(presses[0].down);
  EXPECT_FALSE(presses[1].down);
  EXPECT_EQ(presses[1].frame, presses[0].frame + 1);  // a frame between down and up
  EXPECT_FLOAT_EQ(presses[0].x, 20);
  EXPECT_FLOAT_EQ(presses[0].y, 10);

  button->SetActive(false);
  // An inactive object is still found by its path, so the tap can say what is wrong instead of
  // reporting that there is no such object.
  auto hidden = Run("tap Canvas/Button");
  EXPECT_FALSE(hidden.ok);
  EXPECT_EQ(hidden.message, "tap: 'Canvas/Button' is inactive");

  // A coordinate equal to the size is already outside: with a width of 100, x has to stay below
  // 100.
  auto outside = Run("tap-at 100 10");
  EXPECT_FALSE(outside.ok);
  EXPECT_NE(outside.message.find("outside the 100x50 screen"), std::string::npos)
      << outside.message;
}

TEST_F(ScriptDriverTest, DragHoldsThePointerDownWhileItMovesAndLiftsAtTheEnd) {
  hooks.screen_size = [] { return engine::Vector2f{100, 50}; };
  std::vector<std::pair<engine::Vector2f, bool>> events;
  hooks.pointer = [&](engine::Vector2f p, bool down) { events.push_back({p, down}); };
  // Parsed apart from the run to check that the second pair of numbers lands in x2 and y2 as the
  // end point.
  auto parsed = app::ParseScript("drag 10 40 10 4");
  ASSERT_FALSE(parsed.error);
  EXPECT_FLOAT_EQ(parsed.commands[0].x2, 10);
  EXPECT_FLOAT_EQ(parsed.commands[0].y2, 4);

  ASSERT_TRUE(Run("drag 10 40 10 4").ok);
  // A press, at least one move and the lift. The number of moves is left open, and the loop checks
  // only that each one is held down and does not go back.
  ASSERT_GE(events.size(), 3u);
  EXPECT_TRUE(events.front().second);
  EXPECT_FLOAT_EQ(events.front().first.y, 40);
  for (size_t i = 0; i + 1 < events.size(); ++i) {
    EXPECT_TRUE(events[i].second) << "lifted early at event " << i;
    if (i > 0) {
      EXPECT_LE(events[i].first.y, events[i - 1].first.y);  // always towards the end
    }
  }
  EXPECT_FALSE(events.back().second);
  EXPECT_FLOAT_EQ(events.back().first.y, 4);

  // The start lies on the screen and the end does not, since 60 is beyond the height of 50, so
  // both points have to be checked.
  auto outside = Run("drag 10 40 10 60");
  EXPECT_FALSE(outside.ok);
  EXPECT_NE(outside.message.find("10,60 is outside the 100x50 screen"), std::string::npos)
      << outside.message;
}

TEST_F(ScriptDriverTest, ScreenshotReportsWhereAndFailures) {
  std::string written;
  // The hook returns the reason for a failure, or nothing when the file was written.
  hooks.screenshot = [&](const std::string& file) -> std::optional<std::string> {
    if (file == "bad.png") return std::string("disk full");
    written = file;
    return std::nullopt;
  };
  ASSERT_TRUE(Run("screenshot shot.png").ok);
  EXPECT_EQ(written, "shot.png");
  EXPECT_NE(out.str().find("screenshot saved to shot.png"), std::string::npos);
  auto r = Run("screenshot bad.png");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "screenshot: bad.png: disk full");
}

TEST_F(ScriptDriverTest, MarkPrintsTheFrameTheSecondsAndThePeakMemory) {
  ASSERT_TRUE(Run("frames 3\nmark first\nframes 2\nmark second").ok);
  // Time and memory differ from run to run, so only their form is fixed: two decimals and whole
  // kilobytes. The frames are exact and count from the start of the runtime, 3 and then 3 + 2 = 5.
  std::regex lap(R"(mark first: frame 3, \d+\.\d\d s, peak \d+ KB\n)"
                 R"(mark second: frame 5, \d+\.\d\d s, peak \d+ KB\n)");
  EXPECT_TRUE(std::regex_search(out.str(), lap)) << out.str();
}

TEST_F(ScriptDriverTest, DumpPrintsTheTreeWithInactiveFlags) {
  auto* canvas = engine::GameObject::Create("Canvas");
  auto* panel = engine::GameObject::Create("Panel", canvas);
  panel->AddComponent<Probe>();
  engine::GameObject::Create("Hidden", panel)->SetActive(false);
  engine::GameObject::Create("Other");
  ASSERT_TRUE(Run("dump").ok);
  // Each level is indented by two spaces, component names follow the object's name, and a second
  // root starts again at the margin.
  EXPECT_EQ(out.str(), "Canvas\n  Panel  Probe\n    Hidden [inactive]\nOther\n");
  // The stream keeps what earlier runs printed, so it is emptied before the next exact comparison.
  out.str("");
  // With a path, the named object becomes the top of the printed tree and loses its indentation.
  ASSERT_TRUE(Run("dump Canvas/Panel").ok);
  EXPECT_EQ(out.str(), "Panel  Probe\n  Hidden [inactive]\n");
  auto r = Run("dump Canvas/Nope");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "dump: no object 'Canvas/Nope'");
}

}  // namespace

// Shows its child, or writes a log line, from another thread after a delay
// of real time, as an answer from outside would come.
class LateAnswer : public engine::Behaviour {
  ZK_COMPONENT(LateAnswer, engine::Behaviour)
 public:
  // Set by the worker and read in Update, hence atomic. The worker does not touch the scene
  // itself; the child is shown from Update.
  std::atomic<bool> answered{false};
  std::thread worker;
  void Start() override {
    worker = std::thread([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // Logged before the flag is set, so the line is already written by the time the child can
      // appear.
      engine::Debug::Log("answer arrived");
      answered = true;
    });
  }
  void Update() override {
    if (answered && gameObject()->childCount() > 0) gameObject()->GetChild(0)->SetActive(true);
  }
  // The worker uses this object, and destroying a std::thread that is still joinable ends the
  // program, so it is joined here. If Start did not run there is nothing to join.
  ~LateAnswer() override {
    if (worker.joinable()) worker.join();
  }
};
ZK_REGISTER_COMPONENT(LateAnswer);

TEST_F(ScriptDriverTest, AwaitStepsFramesUntilTheAnswerFromOutsideShows) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  engine::GameObject::Create("Shown", root)->SetActive(false);
  root->AddComponent<LateAnswer>();
  // The second command starts only after the child is shown, so await-log must also find a line
  // written before it began. The limits of 10 s of real time leave ample room for the delay of 50
  // ms.
  auto r = Run("await 10 Root/Shown\nawait-log 10 answer arrived\n");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_GT(r.frames, 1);
}

TEST_F(ScriptDriverTest, AwaitFailsAfterItsRealTimeLimit) {
  // The object exists but is inactive, so await has to run out: being found is not enough, it must
  // be shown.
  engine::GameObject::Create("Root")->SetActive(false);
  auto r = Run("await 0.05 Root");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "await: no 'Root' shown within 0.05 s");
  auto l = Run("await-log 0.05 never written");
  EXPECT_FALSE(l.ok);
  EXPECT_EQ(l.message, "await-log: no log line holding \"never written\" within 0.05 s");
}
