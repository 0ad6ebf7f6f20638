/*
 * Turns the scene's object tree into SDL draw calls, one whole frame per call of Draw. Draw sets
 * the scale and the frame number, collects the batch roots, sorts them, walks each tree with
 * DrawTree and ends with Evict. DrawTree carries the clip down the recursion and hands images and
 * texts to DrawImage and DrawText, which work out quads in target pixels. Both take textures from
 * caches whose entries are stamped with the frame number, which is how Evict finds the stale ones.
 * The textures belong to the SDL renderer passed in, so that renderer must outlive this object.
 */
#include "app/canvas_renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "app/font_library.h"
#include "engine/application.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_mask_2d.h"
#include "engine/rect_transform.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace app {

namespace {

// Counted in calls of Draw, not in time: an entry last used in frame 10 survives frame 130 and
// goes in frame 131.
constexpr long kKeepUnusedFrames = 120;

bool Visible(const engine::GameObject& o) {
  return o.IsAlive() && o.activeInHierarchy();
}

// The colour's own alpha is ignored. Callers pass the final alpha, which already includes whatever
// else fades the component.
SDL_Color Tint(engine::Color c, float alpha) {
  return ToSdlColor(c.r, c.g, c.b, alpha);
}

// False when the rectangles share no area, which DrawTree takes as nothing left to draw.
bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}

}  // namespace

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {}

// Cache entries hold bare SDL pointers and do not free them, so each texture is destroyed by hand.
// Null marks a picture that could not be made.
CanvasRenderer::~CanvasRenderer() {
  for (auto& [key, entry] : sprites_)
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
  for (auto& [key, entry] : lines_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// World y grows upwards and target y downwards, hence the flip before scaling. With a 1136 x 640
// screen drawn into 568 x 320, world (100, 540) lands on (50, 50).
SDL_FPoint CanvasRenderer::ToScreen(const engine::Vector3& world) const {
  // World space under a root canvas is screen pixels from the lower left.
  return SDL_FPoint{world.x * scale_x_,
                    (static_cast<float>(engine::Screen::height()) - world.y) * scale_y_};
}

// Walks parents before children and keeps that order in the list. Once a batch has started,
// in_canvas is true for everything below it, so a nested canvas then needs overrideSorting to
// start another.
void CanvasRenderer::CollectBatches(const engine::GameObject& object, bool in_canvas,
                                    std::vector<Batch>& out) {
  // A hidden object ends the walk here, so canvases below it are not collected either.
  if (!Visible(object)) return;
  if (auto* canvas = object.GetComponent<engine::Canvas>(); canvas && canvas->enabled()) {
    // A root canvas, or a nested one that sorts on its own, is drawn as a
    // batch of its own; other nested canvases draw with their parent.
    if (!in_canvas || canvas->overrideSorting()) {
      out.push_back({canvas->sortingOrder(), &object});
      in_canvas = true;
    }
  }
  for (const auto& child : object.children()) {
    // Children that start a batch of their own are skipped by DrawTree.
    CollectBatches(*child, in_canvas, out);
  }
}

void CanvasRenderer::Draw(int width, int height) {
  // Advanced before any drawing, so textures used in this frame carry the new number when Evict
  // compares them.
  ++frame_;
  width_ = width;
  height_ = height;
  // A screen size of zero would divide by zero; the scale is then 1.
  scale_x_ = engine::Screen::width() > 0 ? static_cast<float>(width) / engine::Screen::width() : 1;
  scale_y_ =
      engine::Screen::height() > 0 ? static_cast<float>(height) / engine::Screen::height() : 1;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);

  std::vector<Batch> batches;
  for (const auto& root : engine::Runtime::Get().roots()) CollectBatches(*root, false, batches);
  // The sort must be stable: canvases with equal order keep their tree order, so the later one is
  // painted on top.
  std::stable_sort(batches.begin(), batches.end(),
                   [](const Batch& a, const Batch& b) { return a.order < b.order; });
  SDL_Rect full{0, 0, width, height};
  // Passing true for the root matters: a nested canvas that sorts on its own would otherwise be
  // skipped by the very call meant to draw it.
  for (const auto& batch : batches) DrawTree(*batch.root, true, full, false);
  SDL_RenderSetClipRect(renderer_, nullptr);
  Evict();
}

// The clip is passed by value, so a mask narrows it for its own subtree and leaves siblings alone.
// The object's own components are drawn before its children, which therefore appear over it.
void CanvasRenderer::DrawTree(const engine::GameObject& object, bool is_batch_root, SDL_Rect clip,
                              bool clipped) {
  if (!Visible(object)) return;
  if (!is_batch_root) {
    if (auto* canvas = object.GetComponent<engine::Canvas>();
        canvas && canvas->enabled() && canvas->overrideSorting())
      return;  // drawn as a batch of its own
  }
  if (auto* mask = object.GetComponent<engine::RectMask2D>(); mask && mask->enabled()) {
    engine::Rect r = mask->ClipRect();
    // The top edge on the target comes from yMax, as y is flipped; a is the upper left corner and
    // b the lower right.
    SDL_FPoint a = ToScreen(engine::Vector3(r.xMin(), r.yMax(), 0));
    SDL_FPoint b = ToScreen(engine::Vector3(r.xMax(), r.yMin(), 0));
    // Rounded outwards so partly covered pixels stay visible: edges at 10.4 and 20.2 give x = 10
    // and a width of 11.
    SDL_Rect own{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                 static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
                 static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
    SDL_Rect both;
    if (!Intersect(clip, own, both)) return;  // everything below is cut away
    // The overlap replaces the inherited clip, so nested masks can only shrink the area.
    clip = both;
    clipped = true;
  }
  if (clipped)
    SDL_RenderSetClipRect(renderer_, &clip);
  else
    SDL_RenderSetClipRect(renderer_, nullptr);

  for (const auto& component : object.components()) {
    if (!component->IsAlive() || !component->enabled()) continue;
    if (auto* image = dynamic_cast<const engine::Image*>(component.get()))
      DrawImage(*image);
    else if (auto* text = dynamic_cast<const engine::Text*>(component.get()))
      DrawText(*text);
  }
  // A child may leave its own clip on the renderer, so this object's clip is put back after each
  // one.
  for (const auto& child : object.children()) {
    DrawTree(*child, false, clip, clipped);
    if (clipped)
      SDL_RenderSetClipRect(renderer_, &clip);
    else
      SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

// Works on one quad in steps: a strip fill cuts it, preserveAspect shrinks it, and then the first
// matching case draws it: fan, plain colour, placeholder, nine-slice or whole texture. The order
// of these cases matters, as each returns before the next.
void CanvasRenderer::DrawImage(const engine::Image& image) {
  auto* rect = engine::RectTransform::Of(image.gameObject());
  if (!rect) return;
  float alpha = image.EffectiveAlpha();
  if (alpha <= 0) return;
  auto corners = rect->GetWorldCorners();
  // Corner order is lower left, upper left, upper right, lower right; the indices below rely on
  // it.
  Quad quad{ToScreen(corners[0]), ToScreen(corners[1]), ToScreen(corners[2]), ToScreen(corners[3])};
  const auto& sprite = image.sprite();
  engine::Color color = image.color();

  // Filled images show only part of their rect: a strip, or a fan.
  UvRect uv;
  std::vector<UnitPoint> fan;
  // A full amount skips this block, so the image is drawn like an unfilled one.
  if (image.type == engine::Image::ImageType::Filled && image.fillAmount() < 1) {
    float f = image.fillAmount();
    if (f <= 0) return;
    using M = engine::Image::FillMethod;
    if (image.fillMethod == M::Radial90 || image.fillMethod == M::Radial180 ||
        image.fillMethod == M::Radial360) {
      int degrees = image.fillMethod == M::Radial90    ? 90
                    : image.fillMethod == M::Radial180 ? 180
                                                       : 360;
      // The fan is in fractions of the rect, so the quad stays whole here and DrawFan maps the
      // points onto it.
      fan = RadialFan(degrees, image.fillOrigin, image.fillClockwise, f);
    }
    auto lerp = [](SDL_FPoint p, SDL_FPoint q, float t) {
      return SDL_FPoint{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
    };
    // Origin 1 means the right side for a horizontal strip and the top for a vertical one; other
    // values count as the left or the bottom.
    bool from_end = image.fillOrigin == 1;
    if (image.fillMethod == engine::Image::FillMethod::Horizontal) {
      if (!from_end) {
        // Geometry and texture are cut by the same share, so the picture is cropped and not
        // squeezed. At f = 0.25 the right corners move to a quarter of the width and u1 becomes
        // 0.25.
        quad[2] = lerp(quad[1], quad[2], f);
        quad[3] = lerp(quad[0], quad[3], f);
        uv.u1 = f;
      } else {
        quad[1] = lerp(quad[2], quad[1], f);
        quad[0] = lerp(quad[3], quad[0], f);
        uv.u0 = 1 - f;
      }
    } else if (image.fillMethod == engine::Image::FillMethod::Vertical) {
      if (!from_end) {
        quad[1] = lerp(quad[0], quad[1], f);
        quad[2] = lerp(quad[3], quad[2], f);
        // v0 belongs to the bottom edge and v1 to the top one, while v itself grows downwards. A
        // quarter filled from the bottom therefore ends at v1 = 0.75, and one filled from the top
        // starts at v0 = 0.25.
        uv.v1 = 1 - f;
      } else {
        quad[0] = lerp(quad[1], quad[0], f);
        quad[3] = lerp(quad[2], quad[3], f);
        uv.v0 = f;
      }
    }
  }

  // Null with a sprite present means it has no usable pixels; its placeholder colour is drawn
  // instead.
  CachedTexture* texture = sprite ? SpriteTexture(sprite) : nullptr;
  // Keeping the sprite's shape: the largest rect of its aspect, centred.
  if (image.preserveAspect && sprite && image.type != engine::Image::ImageType::Sliced &&
      image.type != engine::Image::ImageType::Tiled) {
    float sw = sprite->size.x, sh = sprite->size.y;
    if ((sw <= 0 || sh <= 0) && texture)
      sw = static_cast<float>(texture->w), sh = static_cast<float>(texture->h);
    const engine::Rect& r = rect->rect();
    if (sw > 0 && sh > 0 && r.width > 0 && r.height > 0) {
      // The tighter axis decides the scale. A 50 x 50 sprite in a 200 x 100 rect gets fit = 2, so
      // fs = 0.5, ft = 1 and s0 = 0.25: the middle half of the width at full height.
      float fit = std::min(r.width / sw, r.height / sh);
      float fs = sw * fit / r.width, ft = sh * fit / r.height;  // shares of the rect
      float s0 = (1 - fs) / 2, t0 = (1 - ft) / 2;
      // Interpolates along the bottom and top edges and then between them, so the result follows a
      // rotated rect.
      auto at = [&](float s, float t) {
        SDL_FPoint b{quad[0].x + (quad[3].x - quad[0].x) * s,
                     quad[0].y + (quad[3].y - quad[0].y) * s};
        SDL_FPoint u{quad[1].x + (quad[2].x - quad[1].x) * s,
                     quad[1].y + (quad[2].y - quad[1].y) * s};
        return SDL_FPoint{b.x + (u.x - b.x) * t, b.y + (u.y - b.y) * t};
      };
      quad = Quad{at(s0, t0), at(s0, t0 + ft), at(s0 + fs, t0 + ft), at(s0 + fs, t0)};
    }
  }
  if (!fan.empty()) {
    if (texture)
      DrawFan(renderer_, quad, fan, texture->texture, Tint(color, alpha));
    else if (sprite)
      DrawFan(renderer_, quad, fan, nullptr,
              Tint(color * sprite->placeholder, alpha * sprite->placeholder.a));
    else
      DrawFan(renderer_, quad, fan, nullptr, Tint(color, alpha));
    return;
  }
  if (!sprite) {
    FillQuad(renderer_, quad, Tint(color, alpha));
    return;
  }
  if (!texture) {
    // Tint drops c's alpha, so the placeholder's alpha is multiplied in separately, and just once.
    engine::Color c = color * sprite->placeholder;
    FillQuad(renderer_, quad, Tint(c, alpha * sprite->placeholder.a));
    return;
  }
  SDL_Color tint = Tint(color, alpha);
  if (image.type == engine::Image::ImageType::Sliced && sprite->HasBorder()) {
    auto* canvas = engine::Canvas::Of(image.gameObject());
    // Turns border texels into target pixels, the unit SliceQuad measures the quad in. A 12 texel
    // border at scale factor 2 on a half-size target stays 12 pixels wide.
    float per_pixel = (canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f) * scale_x_;
    NineSlice slice{sprite->border.x,
                    sprite->border.y,
                    sprite->border.z,
                    sprite->border.w,
                    static_cast<float>(texture->w),
                    static_cast<float>(texture->h),
                    per_pixel};
    SlicedQuads parts = SliceQuad(quad, slice);
    for (int i = 0; i < 9; ++i)
      DrawTexturedQuad(renderer_, parts.quads[i], texture->texture, tint, parts.uvs[i]);
    return;
  }
  DrawTexturedQuad(renderer_, quad, texture->texture, tint, uv);
}

CanvasRenderer::CachedTexture* CanvasRenderer::SpriteTexture(
    const std::shared_ptr<engine::Sprite>& sprite) {
  auto it = sprites_.find(sprite.get());
  // The key is a bare address, which a new sprite may reuse after the old one dies. Comparing the
  // locked weak pointer proves that the entry is for this very sprite.
  if (it != sprites_.end() && it->second.first.lock() == sprite) {
    it->second.second.used = frame_;
    return it->second.second.texture ? &it->second.second : nullptr;
  }
  if (it != sprites_.end()) {  // a new sprite at a freed one's address
    if (it->second.second.texture) SDL_DestroyTexture(it->second.second.texture);
    sprites_.erase(it);
  }
  CachedTexture entry;
  entry.used = frame_;
  if (!sprite->png.empty()) {
    // SDL reads straight from the sprite's bytes without copying them. The 1 passed to IMG_Load_RW
    // makes it close the stream, even when decoding fails.
    SDL_RWops* rw = SDL_RWFromConstMem(sprite->png.data(), static_cast<int>(sprite->png.size()));
    if (SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.w = surface->w;
      entry.h = surface->h;
      SDL_FreeSurface(surface);
      if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
  }
  auto& slot = sprites_[sprite.get()];
  // Stored even without a texture, so a picture that fails to decode is not tried again each
  // frame. Map nodes do not move, so the returned pointer holds until the entry is erased.
  slot = {sprite, entry};
  return slot.second.texture ? &slot.second : nullptr;
}

TTF_Font* CanvasRenderer::FontFor(const engine::Text& text, int pixel_size) {
  return fonts_.Get(text.font(), pixel_size);
}

CanvasRenderer::CachedTexture* CanvasRenderer::LineTexture(TTF_Font* font, int /*size*/,
                                                           const std::string& line) {
  // The colour is not part of the key, because the glyphs are rendered white and tinted when
  // drawn. Texts of different colours can share one texture.
  auto key = std::make_pair(font, line);
  auto it = lines_.find(key);
  if (it != lines_.end()) {
    it->second.used = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  CachedTexture entry;
  entry.used = frame_;
  if (SDL_Surface* surface =
          TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.w = surface->w;
    entry.h = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  }
  auto& slot = lines_[key];
  slot = entry;
  return slot.texture ? &slot : nullptr;
}

void CanvasRenderer::DrawText(const engine::Text& text) {
  if (text.text().empty()) return;
  auto* rect = engine::RectTransform::Of(text.gameObject());
  if (!rect) return;
  float alpha = text.EffectiveAlpha();
  if (alpha <= 0) return;
  auto corners = rect->GetWorldCorners();
  const engine::Rect& local = rect->rect();
  // Both sizes are divisors below, so an empty rect has to stop here.
  if (local.width <= 0 || local.height <= 0) return;
  // Screen pixels per local unit along the rect's own axes.
  SDL_FPoint o = ToScreen(corners[0]), up = ToScreen(corners[1]), right = ToScreen(corners[3]);
  // Measured on the left edge, so it includes every scale above the text. A rect 40 units high
  // that covers 80 pixels gives 2, and size 20 then asks for a 40 pixel font.
  float units = std::hypot(up.x - o.x, up.y - o.y) / local.height;
  int size = text.EffectiveFontSize();
  int pixel_size = std::max(1, static_cast<int>(std::lround(size * units)));
  TTF_Font* font = FontFor(text, pixel_size);
  if (!font) return;

  auto lines = text.Lines();
  float line_height = size * text.lineSpacing;  // local units, as the layout measures
  float block = line_height * static_cast<float>(lines.size());
  // The alignment counts row by row in threes: 5 gives column 2 and row 1, which is middle right.
  int anchor = static_cast<int>(text.alignment);
  int column = anchor % 3, row = anchor / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  // For the middle row, a block of 40 in a rect from 0 to 100 starts at 70 and ends at 30.
  float top = row == 0   ? local.yMax()
              : row == 1 ? local.y + (local.height + block) / 2
                         : local.y + block;
  // Local point to screen: along the rect's edges, so rotation and scale hold.
  auto at = [&](float lx, float ly) {
    float s = (lx - local.x) / local.width, t = (ly - local.y) / local.height;
    return SDL_FPoint{o.x + (right.x - o.x) * s + (up.x - o.x) * t,
                      o.y + (right.y - o.y) * s + (up.y - o.y) * t};
  };
  SDL_Color tint = Tint(text.color(), alpha);
  for (size_t i = 0; i < lines.size(); ++i) {
    float line_top = top - line_height * static_cast<float>(i);
    float line_bottom = line_top - line_height;
    // Half a unit of slack keeps a line that misses only by rounding. Later lines lie lower still,
    // so the loop can end.
    if (text.verticalOverflow == engine::VerticalWrapMode::Truncate && line_bottom < local.y - 0.5f)
      break;
    // A blank line draws nothing but keeps its height, as line_top is derived from the index.
    if (lines[i].empty()) continue;
    CachedTexture* texture = LineTexture(font, pixel_size, lines[i]);
    if (!texture) continue;
    // Texture pixels back to local units, since the position is worked out there and at() scales
    // it up again.
    float w = texture->w / units, h = texture->h / units;
    float x = column == 0   ? local.x
              : column == 1 ? local.x + (local.width - w) / 2
                            : local.xMax() - w;
    float y = line_top - (line_height - h) / 2;  // the glyph box centred in its line
    Quad quad{at(x, y - h), at(x, y), at(x + w, y), at(x + w, y - h)};
    DrawTexturedQuad(renderer_, quad, texture->texture, tint);
  }
}

// Runs after all drawing, when no pointer into the caches is in use. Sprites also go as soon as
// their owner has released them; lines have no owner to watch and go by age alone.
void CanvasRenderer::Evict() {
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (frame_ - it->second.used > kKeepUnusedFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (it->second.first.expired() || frame_ - it->second.second.used > kKeepUnusedFrames) {
      if (it->second.second.texture) SDL_DestroyTexture(it->second.second.texture);
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace app
