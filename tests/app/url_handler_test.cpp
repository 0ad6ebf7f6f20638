// Links the game opens: recorded, and in a headless run written to the log.
#include "app/url_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/debug.h"
#include "support/runtime_fixture.h"

namespace {

class UrlHandlerTest : public testing_support::RuntimeTest {};

TEST_F(UrlHandlerTest, AHeadlessRunLogsEveryLinkItOpens) {
  std::vector<std::string> lines;
  const int id = engine::Debug::AddHandler(
      [&](engine::LogType, const std::string& line) { lines.push_back(line); });
  engine::Application::SetUrlHandler(app::MakeUrlHandler(false));
  engine::Application::OpenURL("https://example.invalid/page");
  engine::Debug::RemoveHandler(id);
  EXPECT_EQ(lines, std::vector<std::string>{"open URL: https://example.invalid/page"});
  EXPECT_EQ(engine::Application::OpenedUrls().back(), "https://example.invalid/page");
  // A reset leaves links recorded only.
  engine::Application::ResetFacts();
  lines.clear();
  engine::Application::OpenURL("https://example.invalid/other");
  EXPECT_TRUE(lines.empty());
}

}  // namespace
