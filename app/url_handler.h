#pragma once
// What the program does with a link the game opens: in the window it opens
// in the desktop's browser, where there is one; every link's address is
// written to the log, which is all a headless run does with it.
#include "engine/application.h"

namespace app {

engine::Application::UrlHandler MakeUrlHandler(bool window);

}  // namespace app
