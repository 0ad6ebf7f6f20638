/*
 * Takes the player into the detective room behind a black screen, or to the first case's intro
 * when no case is recorded and the narrative is not done. ShowPanel stores the loading text and
 * picks the branch, GoNext deals with the intro object, and GoDetectivePanel closes what is open
 * and then opens the hub. The steps are chained as callbacks handed to UIRoot; without a UIRoot
 * they run at once, in the same order.
 */
#include "game/shell/init_panel.h"

#include "core/timing/delay_call_action.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/mission_manager.h"
#include "game/shell/panel_base.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(InitPanel);

namespace {
engine::Ref<InitPanel> g_initPanel;

// Calling an empty std::function throws, and callers may pass none.
void Run(const InitPanel::Callback& cb) {
  if (cb) cb();
}
}  // namespace

void InitPanel::Bind(engine::TypeBuilder<InitPanel>& b) {
  b.Field("m_DetectivePanel", &InitPanel::m_DetectivePanel)
      .Field("m_StartM1Panel", &InitPanel::m_StartM1Panel);
}

InitPanel* InitPanel::Instance() {
  return g_initPanel.get();
}

void InitPanel::Awake() {
  g_initPanel = engine::Ref<InitPanel>(this);
}

void InitPanel::OnDestroy() {
  // Only the registered instance clears the pointer, so destroying an older one leaves its
  // successor registered.
  if (g_initPanel.get() == this) g_initPanel = {};
}

void InitPanel::ShowPanel(Callback call, const std::string& strText) {
  m_StrText = strText;
  if (GameDataManager::LastMission() != 0 || GameDataManager::IsNarrativeOk()) {
    GoNext(std::move(call));
    return;
  }
  // The very first start: the first case's intro.
  GameAnalysis::SetUserLevel(2);
  UIRoot* root = UIRoot::Instance();
  // The callback can outlive this component, so it holds a Ref and tests it instead of capturing
  // this.
  engine::Ref<InitPanel> self(this);
  auto inBlack = [self, call = std::move(call)] {
    WindowManager::Instance()->CloseAllWindow();
    SoundManager::Instance()->PlayBGMAsync("M1M2Narrative", false);
    if (self && self->m_StartM1Panel) self->m_StartM1Panel->SetActive(true);
    if (UIRoot* r = UIRoot::Instance()) r->HideBlackEx(0.5f);
    Run(call);
  };
  if (root)
    root->ShowBlackEx(1, inBlack);
  else
    inBlack();
}

void InitPanel::GoNext(Callback call) {
  // While this flag is set MissionBase::Open does not record the case as the last one, so it is
  // reset on the way to the hub.
  GameDataManager::Instance().isCaseBackGame = false;
  if (GameDataManager::LastMission() != 0) {
    if (m_StartM1Panel) m_StartM1Panel->SetActive(false);
    GoDetectivePanel(std::move(call));
    return;
  }
  // The intro stays up until the screen is black.
  engine::Ref<InitPanel> self(this);
  GoDetectivePanel([self, call = std::move(call)] {
    if (self && self->m_StartM1Panel) self->m_StartM1Panel->SetActive(false);
    Run(call);
  });
}

void InitPanel::GoDetectivePanel(Callback call) {
  // Passed to both ShowBlackEx and HideBlackEx: 0.5 without a loading text, 1.5 with one.
  float showTime = 0.5f;
  UIRoot* root = UIRoot::Instance();
  if (!m_StrText.empty()) {
    showTime = 1.5f;
    if (root && root->m_LoadText) root->m_LoadText->set_text(m_StrText);
    if (root) root->ShowBlack(true);
  }
  engine::Ref<InitPanel> self(this);
  auto inBlack = [self, showTime, call = std::move(call)] {
    if (UIRoot* r = UIRoot::Instance()) r->HideBlack(true);
    WindowManager::Instance()->CloseAllWindow();
    MissionManager::Instance()->CloseMissionNow();
    auto openHub = [self, showTime] {
      if (!self || !self->m_DetectivePanel) return;
      engine::Ref<PanelBase> hub = self->m_DetectivePanel;
      hub->Open();
      auto progress = [hub] {
        if (hub) hub->gameObject()->SendMessage("GoProcess");
      };
      if (UIRoot* r = UIRoot::Instance())
        r->HideBlackEx(showTime, progress);
      else
        progress();
    };
    // With a DelayCallAction the hub opens 0.1 later, so the caller's callback below runs before
    // the hub is open. Without one the hub opens first.
    if (DelayCallAction* d = DelayCallAction::Instance())
      d->DelayStart(0.1f, openHub);
    else
      openHub();
    Run(call);
  };
  if (root)
    root->ShowBlackEx(showTime, inBlack);
  else
    inBlack();
}
