// The detective program. For now it boots the runtime headless, runs a few
// frames and exits.
#include <cstdio>

#include "engine/application.h"
#include "engine/runtime.h"

int main() {
  auto& runtime = engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  engine::Application::set_targetFrameRate(60);
  runtime.StepFrames(10);
  std::printf("detective: ran %ld frames headless\n", runtime.frameCount());
  return 0;
}
