/*
 * Builds the program's options from its arguments with CLI11. ParseCommandLine binds most options
 * straight to fields of the result, so the defaults have to be in place before the options are
 * registered. Values that need more work go through local variables and are copied over after a
 * successful parse. Checks run during the parse, and whatever stops it comes back as an exit code
 * with text, so nothing is printed here and the process does not exit here.
 */
#include "app/program_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "app/language_names.h"

#ifndef DETECTIVE_VERSION
// A build that defines this macro, or the two below, overrides the value given here. The fallback
// folders are relative to the working directory.
#define DETECTIVE_VERSION "0.0.0"
#endif
#ifndef DETECTIVE_CONTENT_DIR
#define DETECTIVE_CONTENT_DIR "content"
#endif
#ifndef DETECTIVE_BUNDLES_DIR
#define DETECTIVE_BUNDLES_DIR "bundles"
#endif

namespace app {

namespace {

// "1280x720" into width and height; both between 64 and 16384.
bool ParseScreenSize(const std::string& text, int& width, int& height) {
  // Splits at the first x. A second one lands in the height and fails the digit test, as in
  // "800x600x2".
  auto x = text.find_first_of("xX");
  if (x == std::string::npos || x == 0 || x + 1 == text.size()) return false;
  auto number = [](const std::string& s, int& out) {
    // Five characters are enough for 16384 and keep std::stoi from overflowing; the digit test
    // below keeps it from throwing and rules out signs and spaces.
    if (s.empty() || s.size() > 5) return false;
    for (char c : s)
      if (c < '0' || c > '9') return false;
    out = std::stoi(s);
    return out >= 64 && out <= 16384;
  };
  // On false `width` may already be changed: "800x10" stores 800 before the height is refused.
  return number(text.substr(0, x), width) && number(text.substr(x + 1), height);
}

// Accepts 1 to 64 ASCII letters, digits and underscores. The explicit ranges keep the answer
// independent of the locale.
bool IsChannelName(const std::string& text) {
  if (text.empty() || text.size() > 64) return false;
  for (char c : text) {
    bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::string ProgramVersion() {
  return DETECTIVE_VERSION;
}

std::string DefaultDataFolder() {
  // A variable that is set but empty counts as unset, for otherwise the folder would start at the
  // file system's root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/detective";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/detective";
  return "detective-data";
}

std::string DefaultContentFolder() {
  return DETECTIVE_CONTENT_DIR;
}
std::string DefaultBundlesFolder() {
  return DETECTIVE_BUNDLES_DIR;
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  // References into `result`, so what CLI11 writes through them is what gets returned.
  ProgramOptions& o = result.options;
  GameOptions& g = o.game;
  g.data_folder = DefaultDataFolder();
  g.content_folder = DefaultContentFolder();
  g.bundles_folder = DefaultBundlesFolder();

  CLI::App cli{
      "The detective game. Opens a window when a display is there; --headless runs "
      "without one, and --script drives a headless run line by line.",
      args.empty() ? "detective" : args[0]};
  cli.set_version_flag("--version", "detective " + ProgramVersion());

  cli.add_option("--data", g.data_folder, "Folder for saves and preferences")
      ->type_name("DIR")
      ->capture_default_str();
  cli.add_option("--content", g.content_folder, "Folder of the game's content")
      ->type_name("DIR")
      ->capture_default_str();
  cli.add_option("--bundles", g.bundles_folder,
                 "Folder of the asset bundles built from the content")
      ->type_name("DIR")
      ->capture_default_str();
  cli.add_option("--channel", g.channel, "Distribution channel to play as (default: the build's)")
      ->type_name("NAME")
      ->check([](const std::string& v) {
        // CLI11 takes an empty string from a check as valid and other text as the error message.
        return IsChannelName(v) ? std::string() : "a channel name is letters, digits and _";
      });
  cli.add_option("--language", g.language,
                 "Language: en, zh, ja or a language name (default: system)")
      ->type_name("LANG")
      ->check([](const std::string& v) {
        return LanguageFromName(v) ? std::string() : "unknown language '" + v + "'";
      });
  // The default is written in the option's own format so that the help can show it and the same
  // parser can read it back below.
  std::string screen = std::to_string(g.screen_width) + "x" + std::to_string(g.screen_height);
  cli.add_option("--screen", screen, "Screen size of the game in pixels, WIDTHxHEIGHT")
      ->type_name("WxH")
      ->capture_default_str()
      ->check([](const std::string& v) {
        int w = 0, h = 0;
        return ParseScreenSize(v, w, h) ? std::string() : "expected WIDTHxHEIGHT, each 64 to 16384";
      });

  std::string services;
  cli.add_option("--services", services,
                 "Base address of one server answering for the maker's web, time and "
                 "storage services (the stand-in), e.g. http://127.0.0.1:8700")
      ->type_name("URL");
  cli.add_option("--web-host", g.hosts.web, "The maker's web services")->type_name("URL");
  cli.add_option("--time-host", g.hosts.time, "The maker's time service")->type_name("URL");
  cli.add_option("--ntp-host", g.hosts.ntp, "NTP server")->type_name("HOST[:PORT]");
  cli.add_option("--storage-host", g.hosts.storage, "Object storage for cloud saves")
      ->type_name("URL");
  cli.add_option("--mail-host", g.hosts.mail, "Mail server for feedback")->type_name("HOST[:PORT]");

  cli.add_flag("--headless", g.headless, "Run without a window");
  auto* script_opt =
      cli.add_option("--script", o.script, "Drive a headless run with the commands in FILE")
          ->type_name("FILE")
          ->check(CLI::ExistingFile.description(""));
  long frames = 0;
  auto* frames_opt = cli.add_option("--frames", frames,
                                    "Without a script: stop after N frames. With one: fail the "
                                    "run if the script steps more than N frames")
                         ->type_name("N")
                         ->check(CLI::Range(0L, 100000000L).description(""));
  long kill_at = 0;
  // `needs` makes this option without --script a parse error.
  auto* kill_opt =
      cli.add_option("--kill-at-frame", kill_at,
                     "With a script: kill the program with SIGKILL right after frame N, "
                     "with nothing saved or closed (for crash tests)")
          ->type_name("N")
          ->check(CLI::Range(1L, 100000000L).description(""))
          ->needs(script_opt);
  cli.add_option("--seed", g.seed, "Seed of the game's random numbers")->type_name("N");
  cli.add_option("--font", o.font, "Font file for texts (default: a CJK font of the system)")
      ->type_name("FILE");
  cli.add_flag("--mute", o.mute, "Play no sound");
  cli.add_flag("--demo", o.demo, "Show the runtime's demo layout instead of the game");

  // With an empty `args` both iterators are the end, which gives an empty list instead of stepping
  // past it.
  std::vector<std::string> rest(args.size() > 1 ? args.begin() + 1 : args.end(), args.end());
  std::reverse(rest.begin(), rest.end());  // CLI11 takes the arguments last first
  std::ostringstream out, err;
  try {
    cli.parse(rest);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports help and version by exception too, with code 0. Its various error codes all
    // become 2, and the text goes to the two streams instead of the console.
    int code = cli.exit(e, out, err);
    result.exit_code = code == 0 ? 0 : 2;  // the usual code for a bad command line
    result.output = out.str();
    result.error = err.str();
    return result;
  }
  // The result can be ignored for a given --screen, since its check has already accepted the same
  // text.
  ParseScreenSize(screen, g.screen_width, g.screen_height);
  // The option converts to true when it appeared on the command line, so "--frames 0" stays
  // distinct from no --frames at all.
  if (*frames_opt) o.frames = frames;
  if (*kill_opt) o.kill_at_frame = kill_at;
  // Trailing slashes are dropped first, so "host//" is stored as "host".
  if (!services.empty()) {
    while (!services.empty() && services.back() == '/') services.pop_back();
    // Explicit hosts win over the shared stand-in. NTP and mail speak their
    // own protocols on their own ports, so they are only set one by one.
    if (g.hosts.web.empty()) g.hosts.web = services;
    if (g.hosts.time.empty()) g.hosts.time = services;
    if (g.hosts.storage.empty()) g.hosts.storage = services;
  }
  // A script forces a headless run even when --headless was not given.
  if (!o.script.empty()) g.headless = true;
  return result;
}

}  // namespace app
