#pragma once
// SDL's font and image libraries, started once for drawing (on screen or
// off it; neither needs a display).
namespace app {

bool EnsureSdlDrawing();

}  // namespace app
