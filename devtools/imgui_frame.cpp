/*
 * Owns the single Dear ImGui context and runs its frame from the engine's late update. Input
 * setters write into the context between frames, RunFrame turns that input and the drawers into
 * draw data, and the getters report on the last finished frame. All of it shares one State, whose
 * context is null while nothing is installed; methods that need a context test for that first.
 */
#include "devtools/imgui_frame.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/runtime.h"

namespace Zelkor::Develope {

namespace {

struct Drawer {
  int id;
  std::function<void()> draw;
};

struct State {
  ImGuiContext* context = nullptr;
  engine::Runtime* runtime = nullptr;
  int system = 0;
  std::vector<Drawer> drawers;
  // Not reset by Uninstall, so an id from an earlier installation cannot match a newer drawer.
  int next_id = 1;
  bool rendered = false;
  // A key press is down for the next frame and up in the one after.
  bool backspace = false, enter = false;
};

State& state() {
  static State s;
  return s;
}

void LoadFont(const std::string& fontFile) {
  ImGuiIO& io = ImGui::GetIO();
  std::error_code ec;
  // The check with an error code does not throw; a missing or unusable file falls through to
  // ImGui's built-in font.
  if (!fontFile.empty() && std::filesystem::is_regular_file(fontFile, ec)) {
    ImFontConfig config;
    // No oversampling: the Chinese range holds thousands of glyphs, and extra samples would
    // enlarge the atlas.
    config.OversampleH = 1;
    config.OversampleV = 1;
    // Chinese: the panels' own texts and most registered names.
    if (io.Fonts->AddFontFromFileTTF(fontFile.c_str(), 20.0f, &config,
                                     io.Fonts->GetGlyphRangesChineseSimplifiedCommon()))
      return;
  }
  io.Fonts->AddFontDefault();
}

void KeyMap(ImGuiIO& io) {
  // These slots must match the KeysDown indexes that RunFrame writes.
  io.KeyMap[ImGuiKey_Backspace] = 1;
  io.KeyMap[ImGuiKey_Enter] = 2;
}

}  // namespace

void ImGuiFrame::Install(const std::string& fontFile) {
  Uninstall();
  auto& s = state();
  s.context = ImGui::CreateContext();
  ImGui::SetCurrentContext(s.context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the panels is written to disk
  io.LogFilename = nullptr;
  KeyMap(io);
  LoadFont(fontFile);
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  // Asking for the pixels also builds the atlas, which has to exist before the first NewFrame.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
  ImGui::StyleColorsDark();
  s.runtime = &engine::Runtime::Get();
  s.system = s.runtime->AddSystem(engine::FramePhase::LateUpdate, [] {
    // A frame's own delta; the first frame gets a small one.
    double dt = engine::Runtime::Get().unscaledDeltaTime();
    RunFrame(static_cast<float>(dt > 0 ? dt : 1.0 / 60.0));
  });
}

void ImGuiFrame::Uninstall() {
  auto& s = state();
  if (!s.context) return;
  // The system id means something only to the runtime that issued it. If another runtime has taken
  // over, the old pointer is compared but not followed.
  if (s.runtime && s.runtime == &engine::Runtime::Get()) s.runtime->RemoveSystem(s.system);
  ImGui::DestroyContext(s.context);
  // The drawers belonged to that context's users.
  s.drawers.clear();
  s.context = nullptr;
  s.runtime = nullptr;
  s.rendered = false;
}

bool ImGuiFrame::Installed() {
  return state().context != nullptr;
}

int ImGuiFrame::AddDrawer(std::function<void()> draw) {
  auto& s = state();
  int id = s.next_id++;
  s.drawers.push_back({id, std::move(draw)});
  return id;
}

// Only empties the function. The entry stays until the end of the next RunFrame, so a drawer may
// remove itself or another without shifting the indexes of the running loop. An unknown id does
// nothing.
void ImGuiFrame::RemoveDrawer(int id) {
  auto& d = state().drawers;
  for (auto& drawer : d)
    if (drawer.id == id) drawer.draw = nullptr;
}

void ImGuiFrame::RunFrame(float dt) {
  auto& s = state();
  if (!s.context) return;
  ImGui::SetCurrentContext(s.context);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(engine::Screen::width()),
                    static_cast<float>(engine::Screen::height())};
  // ImGui requires a positive time step, so zero or negative values are raised to a tenth of a
  // millisecond.
  io.DeltaTime = std::max(dt, 1e-4f);
  // Reading the flag also clears it, which makes one press last exactly one frame; two presses
  // between frames count as one.
  io.KeysDown[1] = std::exchange(s.backspace, false);
  io.KeysDown[2] = std::exchange(s.enter, false);
  ImGui::NewFrame();
  // Drawers removed during the frame are skipped, added ones wait.
  size_t count = s.drawers.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, because the drawer may add others and make the vector reallocate, or remove itself,
    // while its function is still running.
    auto draw = s.drawers[i].draw;
    if (draw) draw();
  }
  ImGui::Render();
  s.rendered = true;
  std::erase_if(s.drawers, [](const Drawer& d) { return !d.draw; });
}

void ImGuiFrame::SetPointer(float x, float y, bool down) {
  if (!state().context) return;
  ImGui::SetCurrentContext(state().context);
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = {x, y};
  io.MouseDown[0] = down;
}

void ImGuiFrame::AddText(const std::string& utf8) {
  if (!state().context) return;
  ImGui::SetCurrentContext(state().context);
  ImGui::GetIO().AddInputCharactersUTF8(utf8.c_str());
}

void ImGuiFrame::PressBackspace() {
  state().backspace = true;
}

void ImGuiFrame::PressEnter() {
  state().enter = true;
}

bool ImGuiFrame::WantsPointer() {
  // ImGui works out its wishes during a frame, so before the first one there is no answer to give.
  if (!state().context || !state().rendered) return false;
  ImGui::SetCurrentContext(state().context);
  return ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiFrame::WantsText() {
  if (!state().context || !state().rendered) return false;
  ImGui::SetCurrentContext(state().context);
  return ImGui::GetIO().WantTextInput;
}

const ImDrawData* ImGuiFrame::DrawData() {
  if (!state().context || !state().rendered) return nullptr;
  ImGui::SetCurrentContext(state().context);
  return ImGui::GetDrawData();
}

// The pixels belong to the font atlas: callers must not free them, and they go away with the
// context. The outputs are left untouched when there is no context.
bool ImGuiFrame::FontPixels(const unsigned char** pixels, int* width, int* height) {
  if (!state().context) return false;
  ImGui::SetCurrentContext(state().context);
  unsigned char* p = nullptr;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&p, width, height);
  *pixels = p;
  return p != nullptr;
}

}  // namespace Zelkor::Develope
