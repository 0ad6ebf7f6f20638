#include "app/canvas_renderer.h"

#include <SDL.h>

#include "app/font_library.h"

namespace app {

void CanvasRenderer::Draw(int width, int height) {
  (void)width;
  (void)height;
  (void)fonts_;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

}  // namespace app
