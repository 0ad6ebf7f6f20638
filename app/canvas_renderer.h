#pragma once
// Draws the live canvas with an SDL renderer: the same code for the window
// and for off-screen screenshots.
struct SDL_Renderer;

namespace app {

class FontLibrary;

class CanvasRenderer {
 public:
  CanvasRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
  // Clears the target and draws every active canvas of the scene, in screen
  // pixels of `width` x `height`.
  void Draw(int width, int height);

 private:
  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
};

}  // namespace app
