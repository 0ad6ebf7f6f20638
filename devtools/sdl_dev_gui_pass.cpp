// The program's window and screenshots show the tools' panels: their
// drawing painted with SDL's geometry calls over the canvas.
#include <SDL.h>
#include <imgui.h>

#include <cstddef>

#include "app/dev_gui_pass.h"
#include "app/font_library.h"
#include "devtools/develope/develope_manager.h"
#include "devtools/developer_tools.h"
#include "devtools/imgui_frame.h"

namespace {

using Zelkor::Develope::ImGuiFrame;

// A texture can be used only with the renderer that created it, so the two are remembered
// together.
struct CachedTexture {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
};
CachedTexture g_window;

// Returns null before ImGui is installed or when SDL cannot make the texture. Otherwise the caller
// decides its lifetime: Draw destroys a transient one and keeps the window's in g_window.
SDL_Texture* MakeFontTexture(SDL_Renderer* renderer) {
  const unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  if (!ImGuiFrame::FontPixels(&pixels, &w, &h)) return nullptr;
  // ImGui's RGBA bytes are ABGR8888 words on this little-endian machine.
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  // The pitch is in bytes: four for each pixel of a row.
  SDL_UpdateTexture(t, nullptr, pixels, w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

void Paint(SDL_Renderer* renderer, SDL_Texture* font, const ImDrawData& data) {
  // The canvas may have its own clip rectangle; it is saved here and put back after the last
  // command.
  SDL_Rect old_clip;
  SDL_bool clipped = SDL_RenderIsClipEnabled(renderer);
  SDL_RenderGetClipRect(renderer, &old_clip);
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList* list = data.CmdLists[n];
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) continue;  // the tools register none
      // ImGui gives left, top, right, bottom, while SDL wants a position and a size: (10, 20, 110,
      // 70) becomes 100 wide and 50 high.
      SDL_Rect clip{static_cast<int>(cmd.ClipRect.x), static_cast<int>(cmd.ClipRect.y),
                    static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                    static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer, &clip);
      // The indexes of a command count from its VtxOffset, so the base moves there and the vertex
      // count shrinks to match: of 100 vertices with offset 60, 40 remain. Position, colour and
      // texture coordinates are interleaved, hence the same stride for all three.
      const char* base = reinterpret_cast<const char*>(list->VtxBuffer.Data + cmd.VtxOffset);
      SDL_RenderGeometryRaw(
          renderer, font, reinterpret_cast<const float*>(base + offsetof(ImDrawVert, pos)),
          sizeof(ImDrawVert), reinterpret_cast<const SDL_Color*>(base + offsetof(ImDrawVert, col)),
          sizeof(ImDrawVert), reinterpret_cast<const float*>(base + offsetof(ImDrawVert, uv)),
          sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
          list->IdxBuffer.Data + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
    }
  }
  SDL_RenderSetClipRect(renderer, clipped ? &old_clip : nullptr);
}

void Draw(SDL_Renderer* renderer, bool transient) {
  const ImDrawData* data = ImGuiFrame::DrawData();
  if (!renderer || !data || data->CmdListsCount == 0) return;
  SDL_Texture* font = nullptr;
  // A transient renderer gets its own texture for this one call, leaving the window's cached pair
  // alone.
  if (transient) {
    font = MakeFontTexture(renderer);
  } else {
    if (g_window.renderer != renderer) {
      g_window.renderer = renderer;
      g_window.texture = MakeFontTexture(renderer);
    }
    font = g_window.texture;
  }
  if (font) Paint(renderer, font, *data);
  if (transient && font) SDL_DestroyTexture(font);
}

// Passes typing on only while a text field wants it. The result tells the caller whether the tools
// took the input.
bool TakeTyping(const std::function<void()>& feed) {
  if (!ImGuiFrame::WantsText()) return false;
  feed();
  return true;
}

// Built during static initialisation, which hands the hooks to the app. They are given by
// position, so their order must follow the fields of DevGuiHooks.
const app::DevGuiHooksRegistrar g_hooks(app::DevGuiHooks{
    [](const std::string& fontFile) {
      Zelkor::Develope::DeveloperTools::Install(app::FontLibrary::Locate(fontFile));
    },
    Draw,
    [](float x, float y, bool down) {
      // The new position is processed by the next frame; the answer returned below still describes
      // the last one.
      ImGuiFrame::SetPointer(x, y, down);
      return ImGuiFrame::WantsPointer();
    },
    [](const char* utf8) { return TakeTyping([utf8] { ImGuiFrame::AddText(utf8); }); },
    [] { return TakeTyping(ImGuiFrame::PressBackspace); },
    [] { return TakeTyping(ImGuiFrame::PressEnter); },
    [] { Zelkor::Develope::DevelopeManager::InitAuto(); },
});

}  // namespace
