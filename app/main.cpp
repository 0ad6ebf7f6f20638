// The detective program: parses the command line and runs the game in a
// window, headless, or driven by a script.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/program_options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  auto parsed = app::ParseCommandLine(args);
  if (parsed.exit_code) {
    std::fputs(parsed.output.c_str(), stdout);
    std::fputs(parsed.error.c_str(), stderr);
    return *parsed.exit_code;
  }
  try {
    return app::RunProgram(parsed.options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "detective: stopped by an error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "detective: stopped by an unknown error\n");
  }
  return 1;
}
