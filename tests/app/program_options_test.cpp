/*
 * Feeds argument lists to the command line parser and checks the record it returns, without
 * starting the game. An empty exit_code means that the program should go on with the parsed
 * options. Code 0 comes with text in output, for help and version, and code 2 comes with a reason
 * in error.
 */
#include <gtest/gtest.h>

#include "app/program_options.h"

namespace {

using app::ParseCommandLine;

// Puts the program's name in front, where argv[0] would be, so that the tests list only the
// arguments after it.
app::CommandLineResult Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "detective");
  return ParseCommandLine(args);
}

TEST(ProgramOptions, DefaultsAreWhatAPlayerNeeds) {
  auto r = Parse({});
  ASSERT_FALSE(r.exit_code) << r.error;
  const auto& g = r.options.game;
  EXPECT_EQ(g.data_folder, app::DefaultDataFolder());
  EXPECT_NE(g.data_folder.find("detective"), std::string::npos);
  EXPECT_EQ(g.content_folder, app::DefaultContentFolder());
  EXPECT_EQ(g.bundles_folder, app::DefaultBundlesFolder());
  EXPECT_EQ(g.screen_width, 1280);
  EXPECT_EQ(g.screen_height, 720);
  EXPECT_FALSE(g.headless);
  EXPECT_TRUE(g.channel.empty());
  EXPECT_TRUE(g.hosts.web.empty());
  // No frame count is a state of its own, different from a count of zero.
  EXPECT_FALSE(r.options.frames);
}

TEST(ProgramOptions, EveryOptionReachesTheRecord) {
  // The values differ from the defaults, so an option that was dropped would show. --headless
  // takes no value, which shifts the pairs after it by one: 30 belongs to --frames and 42 to
  // --seed.
  auto r = Parse({"--data",      "/tmp/d",
                  "--content",   "/tmp/c",
                  "--bundles",   "/tmp/b",
                  "--channel",   "TapTap",
                  "--language",  "ja",
                  "--screen",    "1920x1080",
                  "--web-host",  "http://127.0.0.1:1",
                  "--ntp-host",  "127.0.0.1:123",
                  "--mail-host", "127.0.0.1:25",
                  "--headless",  "--frames",
                  "30",          "--seed",
                  "42",          "--mute"});
  ASSERT_FALSE(r.exit_code) << r.error;
  const auto& g = r.options.game;
  EXPECT_EQ(g.data_folder, "/tmp/d");
  EXPECT_EQ(g.content_folder, "/tmp/c");
  EXPECT_EQ(g.bundles_folder, "/tmp/b");
  EXPECT_EQ(g.channel, "TapTap");
  EXPECT_EQ(g.language, "ja");
  EXPECT_EQ(g.screen_width, 1920);
  EXPECT_EQ(g.screen_height, 1080);
  EXPECT_EQ(g.hosts.web, "http://127.0.0.1:1");
  EXPECT_EQ(g.hosts.ntp, "127.0.0.1:123");
  EXPECT_EQ(g.hosts.mail, "127.0.0.1:25");
  EXPECT_TRUE(g.headless);
  EXPECT_EQ(r.options.frames, 30);
  EXPECT_EQ(g.seed, 42u);
  EXPECT_TRUE(r.options.mute);
}

TEST(ProgramOptions, ServicesFillOnlyTheHostsNotGivenOneByOne) {
  // --time-host wins over --services for its own host. The slash at the end of the services
  // address is dropped, and the ntp and mail hosts are not filled from it.
  auto r = Parse({"--services", "http://127.0.0.1:8700/", "--time-host", "http://127.0.0.1:9"});
  ASSERT_FALSE(r.exit_code) << r.error;
  const auto& h = r.options.game.hosts;
  EXPECT_EQ(h.web, "http://127.0.0.1:8700");
  EXPECT_EQ(h.storage, "http://127.0.0.1:8700");
  EXPECT_EQ(h.time, "http://127.0.0.1:9");
  EXPECT_TRUE(h.ntp.empty());
  EXPECT_TRUE(h.mail.empty());
}

TEST(ProgramOptions, AScriptMakesTheRunHeadless) {
  std::string script = std::string(ZK_SOURCE_DIR) + "/tests/app/scripts/demo.txt";
  // The script has to be a real file, because the parser refuses one that does not exist.
  auto r = Parse({"--script", script});
  ASSERT_FALSE(r.exit_code) << r.error;
  EXPECT_TRUE(r.options.game.headless);
  EXPECT_EQ(r.options.script, script);
}

TEST(ProgramOptions, AKillFrameGoesWithAScript) {
  std::string script = std::string(ZK_SOURCE_DIR) + "/tests/app/scripts/demo.txt";
  auto r = Parse({"--script", script, "--kill-at-frame", "120"});
  ASSERT_FALSE(r.exit_code) << r.error;
  EXPECT_EQ(r.options.kill_at_frame, 120);
  // The same script without the option leaves the kill frame empty, so --script alone does not set
  // one.
  EXPECT_FALSE(Parse({"--script", script}).options.kill_at_frame);
}

TEST(ProgramOptions, HelpAndVersionExitAtOnceWithSuccess) {
  auto help = Parse({"--help"});
  ASSERT_TRUE(help.exit_code);
  EXPECT_EQ(*help.exit_code, 0);
  // A selection of the options, not the full list, so a new option does not break this test.
  for (const char* option : {"--data", "--content", "--channel", "--language", "--screen",
                             "--services", "--headless", "--script", "--frames", "--seed"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;

  auto version = Parse({"--version"});
  ASSERT_TRUE(version.exit_code);
  EXPECT_EQ(*version.exit_code, 0);
  EXPECT_EQ(version.output, "detective " + app::ProgramVersion() + "\n");
}

// One argument list that must be refused. The message is only a part of the expected error, so the
// words around it can change freely.
struct BadCommandLine {
  std::vector<std::string> args;
  const char* message;
};

// GoogleTest finds this function through the parameter's namespace and uses it to show a case in
// its output; without it a case would appear as raw bytes.
void PrintTo(const BadCommandLine& b, std::ostream* os) {
  for (const auto& a : b.args) *os << a << ' ';
}

class BadCommandLines : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLines, FailWithCodeTwoAndSayWhy) {
  auto r = Parse(GetParam().args);
  ASSERT_TRUE(r.exit_code);
  EXPECT_EQ(*r.exit_code, 2);
  EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
}

// 10x10 has the right form and fails on the range, while 99999x720 is already refused for its
// form. The kill frame of 0 comes with an existing script, so the complaint must be about the
// number and not about a missing --script. Test names are built from the index because the
// arguments hold characters that a test name may not contain; a case put in the middle therefore
// renames those after it.
INSTANTIATE_TEST_SUITE_P(
    ProgramOptions, BadCommandLines,
    ::testing::Values(BadCommandLine{{"--screen", "1280"}, "WIDTHxHEIGHT"},
                      BadCommandLine{{"--screen", "x720"}, "WIDTHxHEIGHT"},
                      BadCommandLine{{"--screen", "10x10"}, "64 to 16384"},
                      BadCommandLine{{"--screen", "1280x-720"}, "WIDTHxHEIGHT"},
                      BadCommandLine{{"--screen", "99999x720"}, "WIDTHxHEIGHT"},
                      BadCommandLine{{"--language", "klingon"}, "unknown language 'klingon'"},
                      BadCommandLine{{"--channel", "Tap Tap"}, "channel name"},
                      BadCommandLine{{"--channel", "../x"}, "channel name"},
                      BadCommandLine{{"--frames", "-1"}, "--frames"},
                      BadCommandLine{{"--frames", "ten"}, "--frames"},
                      BadCommandLine{{"--script", "/no/such/script.txt"}, "does not exist"},
                      BadCommandLine{{"--kill-at-frame", "5"}, "requires --script"},
                      BadCommandLine{{"--kill-at-frame", "0", "--script",
                                      ZK_SOURCE_DIR "/tests/app/scripts/demo.txt"},
                                     "--kill-at-frame"},
                      BadCommandLine{{"--speed", "2"}, "--speed"},
                      BadCommandLine{{"stray"}, "stray"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
