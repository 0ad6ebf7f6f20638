#pragma once
// Draws the live canvas with an SDL renderer: the same code for the window
// and for off-screen screenshots. Root canvases are drawn by sorting order,
// each tree depth first: images (sprite pixels, or the sprite's placeholder
// colour; nine-slice for sliced sprites with a border), texts, canvas group
// alpha and rect masks. Filled images show their strip or fan.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/draw_primitives.h"

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
struct Vector3;
}  // namespace engine

typedef struct _TTF_Font TTF_Font;

namespace app {

class FontLibrary;

class CanvasRenderer {
 public:
  CanvasRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // Clears the target and draws every active canvas of the scene into a
  // target of `width` x `height` pixels showing the whole screen.
  void Draw(int width, int height);

 private:
  struct Batch {
    int order;
    const engine::GameObject* root;
  };
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    long used = 0;
  };

  void CollectBatches(const engine::GameObject& object, bool in_canvas, std::vector<Batch>& out);
  void DrawTree(const engine::GameObject& object, bool is_batch_root, SDL_Rect clip, bool clipped);
  void DrawImage(const engine::Image& image);
  void DrawText(const engine::Text& text);
  SDL_FPoint ToScreen(const engine::Vector3& world) const;
  CachedTexture* SpriteTexture(const std::shared_ptr<engine::Sprite>& sprite);
  CachedTexture* LineTexture(TTF_Font* font, int size, const std::string& line);
  TTF_Font* FontFor(const engine::Text& text, int pixel_size);
  void Evict();

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  int width_ = 0, height_ = 0;
  float scale_x_ = 1, scale_y_ = 1;  // target pixels per screen pixel
  long frame_ = 0;
  std::map<const engine::Sprite*, std::pair<std::weak_ptr<engine::Sprite>, CachedTexture>> sprites_;
  std::map<std::pair<TTF_Font*, std::string>, CachedTexture> lines_;
};

}  // namespace app
