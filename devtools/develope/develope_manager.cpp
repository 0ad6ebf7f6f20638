/*
 * Holds the static switches and hooks of the developer tools and registers their component.
 * InitIfNeed starts a wait on canInit, LogCallback filters log lines on their way to
 * OnLogCallback, and EditorCheatUpdate polls keys that change the runtime's time scale.
 */
#include "devtools/develope/develope_manager.h"

#include <algorithm>

#include "core/sdk_tools_channel.h"
#include "core/timing/sdk_delay_call_action.h"
#include "engine/input.h"
#include "engine/routine.h"
#include "engine/runtime.h"

namespace Zelkor::Develope {

ZK_REGISTER_COMPONENT(DevelopeManager);

std::function<void(const std::string&)> DevelopeManager::OnLogCallback;
bool DevelopeManager::canInit = true;
bool DevelopeManager::initialised = false;

void DevelopeManager::InitAuto() {
  Instance();
}

namespace {
engine::Routine WaitForInit() {
  // Read again at each check, so clearing canInit beforehand holds the routine until it is set.
  auto ready = [] { return DevelopeManager::canInit; };
  co_await engine::WaitUntil(ready);
}
}  // namespace

void DevelopeManager::InitIfNeed() {
  if (initialised) return;
  // Set before the routine is handed over, so repeated calls do not queue a second wait.
  initialised = true;
  if (auto* host = Z_SDK::DelayCallAction::Instance())
    host->AddCoroutine("DevelopeManager.InitIfNeed", WaitForInit());
}

void DevelopeManager::LogCallback(const std::string& condition, const std::string&,
                                  engine::LogType type) {
  // Exceptions and warnings stop here too; a line that arrives while no callback is set is
  // dropped, not kept for later.
  if (type != engine::LogType::Error) return;
  if (!Z_SDK::Tools::IsDev()) return;
  if (OnLogCallback) OnLogCallback("<color=red>" + condition + "</color>");
}

void DevelopeManager::EditorCheatUpdate() {
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::Escape)) Instance();
  auto& rt = engine::Runtime::Get();
  // Doubling 64 gives 100, not 128, and a scale of 0 comes out of either key as 0.01. The keys are
  // tested in turn, so when several go down in one frame, "M" has the last word.
  auto clamp = [](double s) { return std::clamp(s, 0.01, 100.0); };
  if (Input::GetKeyDown(KeyCode::Period)) rt.set_timeScale(clamp(rt.timeScale() * 2));
  if (Input::GetKeyDown(KeyCode::Comma)) rt.set_timeScale(clamp(rt.timeScale() / 2));
  if (Input::GetKeyDown(KeyCode::Slash)) rt.set_timeScale(1);
  if (Input::GetKeyDown(KeyCode::M)) rt.set_timeScale(0.1);
}

void DevelopeManager::ResetForTests() {
  OnLogCallback = nullptr;
  canInit = true;
  initialised = false;
}

}  // namespace Zelkor::Develope
