/*
 * Collects log lines from any thread and shows them in an ImGui window. Awake registers a log
 * handler, which fills the shared Sink under its mutex, and a drawer, which calls OnGUI in each
 * ImGui frame. OnGUI works on copies taken under the lock, so drawing does not hold up threads
 * that log. OnDestroy takes both registrations back.
 */
#include "devtools/log_to_screen.h"

#include <imgui.h>

#include <utility>

#include "devtools/imgui_frame.h"
#include "engine/application.h"

ZK_REGISTER_COMPONENT(LogToScreen);

namespace {
Zelkor::Develope::DevRect TopQuarter() {
  return {0, 0, static_cast<float>(engine::Screen::width()),
          static_cast<float>(engine::Screen::height() / 4)};
}
constexpr const char* kClear = "Clear";
constexpr const char* kClearTip = "Clear the contents of the console.";
constexpr const char* kCollapse = "Collapse";
constexpr const char* kCollapseTip = "Hide repeated messages.";
constexpr const char* kClose = "Close";
constexpr const char* kCloseTip = "Hide Consolo.";
}  // namespace

Zelkor::Develope::DevRect LogToScreen::windowRect = TopQuarter();

const std::map<LogToScreen::LogType, LogToScreen::Color> LogToScreen::logTypeColors = {
    {LogType::Assert, {1, 1, 1, 1}},
    {LogType::Error, {1, 0, 0, 1}},
    {LogType::Exception, {1, 0, 0, 1}},
    {LogType::Log, {1, 1, 1, 1}},
    {LogType::Warning, {1, 0.92156863f, 0.015686275f, 1}},
};

LogToScreen::LogType LogToScreen::FromEngine(engine::LogType type) {
  switch (type) {
    case engine::LogType::Error:
      return LogType::Error;
    case engine::LogType::Warning:
      return LogType::Warning;
    case engine::LogType::Exception:
      return LogType::Exception;
    // Any engine type not named above is shown as a plain Log.
    default:
      return LogType::Log;
  }
}

void LogToScreen::Awake() {
  // Measured again here, since the static's first value was taken during static initialisation.
  // The rectangle is shared by all consoles.
  windowRect = TopQuarter();
  engine::Ref<LogToScreen> self(this);
  // The engine's log reaches its handlers on whatever thread logs; the list
  // is locked for that.
  std::weak_ptr<Sink> sink = sink_;
  // The handler holds the sink weakly and not the component. A call already under way keeps the
  // sink alive through its own pointer; one that comes after the sink is gone returns at once.
  logHandler_ = engine::Debug::AddHandler([sink](engine::LogType type, const std::string& text) {
    auto s = sink.lock();
    if (!s) return;
    LogType t = FromEngine(type);
    std::lock_guard lock(s->mutex);
    if (t == LogType::Error || t == LogType::Exception) s->drawWindow = true;
    s->logs.push_back({text, "", t});
  });
  drawer_ = Zelkor::Develope::ImGuiFrame::AddDrawer([self] {
    if (self) self->OnGUI();
  });
}

void LogToScreen::OnDestroy() {
  // Zeroing the id tells the destructor that the handler is already removed. Without a prior
  // Awake, drawer_ is 0, which matches no drawer because ids start at 1.
  engine::Debug::RemoveHandler(std::exchange(logHandler_, 0));
  Zelkor::Develope::ImGuiFrame::RemoveDrawer(drawer_);
}

LogToScreen::~LogToScreen() {
  if (logHandler_) engine::Debug::RemoveHandler(logHandler_);
}

void LogToScreen::HandleLog(const std::string& message, const std::string& stackTrace,
                            LogType type) {
  // The mutex is not recursive and the log handler takes it as well, so code holding it must not
  // write to the engine's log.
  std::lock_guard lock(sink_->mutex);
  if (type == LogType::Error || type == LogType::Exception) m_DrawWindow = true;
  sink_->logs.push_back({message, stackTrace, type});
}

std::vector<size_t> LogToScreen::VisibleEntries() const {
  std::lock_guard lock(sink_->mutex);
  const auto& logs = sink_->logs;
  std::vector<size_t> shown;
  for (size_t i = 0; i < logs.size(); ++i) {
    // Compares with the previous stored entry by message alone: a, a, b, a shows indexes 0, 2 and
    // 3.
    if (collapse && i > 0 && logs[i].message == logs[i - 1].message) continue;
    shown.push_back(i);
  }
  return shown;
}

std::string LogToScreen::EntryText(const Log& log) {
  if (log.type == LogType::Error) return log.message + "\n" + log.stackTrace;
  return log.message;
}

LogToScreen::Color LogToScreen::ColorOf(LogType type) {
  auto it = logTypeColors.find(type);
  return it == logTypeColors.end() ? Color{1, 1, 1, 1} : it->second;
}

void LogToScreen::Clear() {
  std::lock_guard lock(sink_->mutex);
  sink_->logs.clear();
}

std::vector<LogToScreen::Log> LogToScreen::Logs() const {
  std::lock_guard lock(sink_->mutex);
  return sink_->logs;
}

void LogToScreen::OnGUI() {
  // Leaves before the style push, so pushes and pops stay balanced.
  if (!m_DrawWindow) return;
  float base = ImGui::GetFont() ? ImGui::GetFont()->FontSize : 13;
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, 50);
  // Applied only when the window appears; setting these in every frame would undo the user's
  // dragging.
  ImGui::SetNextWindowPos({windowRect.x, windowRect.y}, ImGuiCond_Appearing);
  ImGui::SetNextWindowSize({windowRect.width, windowRect.height}, ImGuiCond_Appearing);
  bool open = ImGui::Begin("Console###1", nullptr, ImGuiWindowFlags_NoSavedSettings);
  // The window may be dragged: its place is kept for the next opening.
  ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  windowRect = {pos.x, pos.y, size.x, size.y};
  if (open) {
    // Height kept free for the button row. Passed as a negative child height, it lets the list
    // fill the rest of the window.
    float toolbar = 40 + ImGui::GetStyle().FramePadding.y * 2 + ImGui::GetStyle().ItemSpacing.y;
    ImGui::BeginChild("entries", {0, -toolbar}, false, ImGuiWindowFlags_HorizontalScrollbar);
    // Scales relative to the loaded font: at 20 pixels, 30 / 20 gives 1.5 and so 30-pixel text.
    ImGui::SetWindowFontScale(30 / base);
    // Indexes first, copy second: a line logged in between only makes the copy longer, so the
    // indexes still fit. The other way round, an index could lie past the end of the copy.
    auto shown = VisibleEntries();
    auto all = Logs();
    for (size_t i : shown) {
      Color c = ColorOf(all[i].type);
      // The text goes in as an argument, so a percent sign in a log line is not read as a format.
      ImGui::TextColored({c.r, c.g, c.b, c.a}, "%s", EntryText(all[i]).c_str());
    }
    scrollPositionX = ImGui::GetScrollX();
    scrollPositionY = ImGui::GetScrollY();
    ImGui::EndChild();
    ImGui::SetWindowFontScale(40 / base);
    // The list above is already drawn by now, so clearing or collapsing shows from the next frame
    // on.
    if (ImGui::Button(kClear)) Clear();
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", kClearTip);
    ImGui::SameLine();
    if (ImGui::Button(kClose)) m_DrawWindow = false;
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", kCloseTip);
    ImGui::SameLine();
    ImGui::Checkbox(kCollapse, &collapse);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", kCollapseTip);
    ImGui::SetWindowFontScale(1);
  }
  // ImGui needs End after Begin even when Begin returned false.
  ImGui::End();
  ImGui::PopStyleVar();
}
