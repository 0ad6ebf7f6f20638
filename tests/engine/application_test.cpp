/*
 * Checks the application facts, opened links, key input and logging that the engine offers in
 * place of a real device. Facts and requests are static state that a test sets, reads and resets.
 * Opening a link or quitting leaves a record that can be read back.
 */
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/debug.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "support/runtime_fixture.h"

using namespace engine;

namespace {

using ApplicationTest = testing_support::RuntimeTest;

TEST_F(ApplicationTest, FactsAreSettableAndActionsRecorded) {
  Application::Facts().platform = RuntimePlatform::Android;
  Application::Facts().screenWidth = 2340;
  EXPECT_TRUE(Application::isMobilePlatform());
  EXPECT_EQ(Screen::width(), 2340);
  Application::OpenURL("market://details?id=x");
  // Quitting just sets a request, so the test goes on and can read it. ResetFacts then clears that
  // request and puts the platform back.
  Application::Quit();
  EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{"market://details?id=x"});
  EXPECT_TRUE(Application::QuitRequested());
  Application::ResetFacts();
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
}

TEST_F(ApplicationTest, AnOpenedUrlIsRecordedThenHandedToTheFrontEndsHandler) {
  std::vector<std::string> handed;
  Application::SetUrlHandler([&](const std::string& url) {
    // The record already holds it.
    EXPECT_EQ(Application::OpenedUrls().back(), url);
    handed.push_back(url);
  });
  Application::OpenURL("https://a.invalid");
  // A null handler takes the front end out again. The second link is still recorded, though nobody
  // is handed it, so two are stored and one was passed on.
  Application::SetUrlHandler(nullptr);
  Application::OpenURL("https://b.invalid");
  EXPECT_EQ(handed, std::vector<std::string>{"https://a.invalid"});
  EXPECT_EQ(Application::OpenedUrls().size(), 2u);
}

// Update runs three times: once before the press, once in the frame that sees it and once after,
// hence false, true, false. The name "back" stands for Escape here, and an unknown name gives an
// empty optional.
TEST_F(ApplicationTest, APressedKeyIsDownForOneFrame) {
  struct Watch : Behaviour {
    std::vector<bool> downs;
    void Update() override { downs.push_back(Input::GetKeyDown(KeyCode::Escape)); }
  };
  auto* w = GameObject::Create("w")->AddComponent<Watch>();
  rt().Step(0.01);
  Input::PressKey(*KeyCodeFromName("back"));
  rt().StepFrames(2);
  EXPECT_EQ(w->downs, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(KeyCodeFromName("nonsense"), std::nullopt);
}

TEST_F(ApplicationTest, LogHandlersSeeEveryLine) {
  Debug::Log("info line");
  Debug::LogWarning("warn line");
  EXPECT_EQ(CountLogs(LogType::Log, "info line"), 1);
  EXPECT_EQ(CountLogs(LogType::Warning, "warn line"), 1);
}

}  // namespace
