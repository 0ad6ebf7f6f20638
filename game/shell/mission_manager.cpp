/*
 * Opens and closes cases and keeps the stacks of their panels and pop-ups. A case is instantiated
 * once and cached, so later openings reuse the object unless the case asks to be destroyed on
 * closing. Panels and pop-ups are stacked with the newest at the back, and closing without a name
 * takes the back entry. Switches that need a black screen do their work in UIRoot's callback.
 * References are tested before use because scene objects can be destroyed while still listed, and
 * Init must run before layouts are opened so that they get their parent layers.
 */
#include "game/shell/mission_manager.h"

#include <algorithm>
#include <cctype>

#include "core/timing/delay_call_action.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/layout_loading.h"
#include "game/shell/mission_base.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/panel_base.h"
#include "game/shell/pop_base.h"
#include "game/shell/shell_host.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/game_loading.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(MissionManager);

MissionName MissionManager::nowMissionName = MissionName::Mission1;

namespace {

engine::Ref<MissionManager> g_missionManager;

void Run(const MissionManager::Action& a) {
  if (a) a();
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A missing layer gives null, so the layout is then instantiated without a parent.
engine::GameObject* ObjectOf(const engine::Ref<engine::RectTransform>& rt) {
  return rt ? rt->gameObject() : nullptr;
}

}  // namespace

MissionManager* MissionManager::Instance() {
  // Also true after the old component was destroyed, so a new one is then found or added on the
  // host.
  if (!g_missionManager) {
    engine::GameObject* host = ShellHostObject();
    g_missionManager = host->GetComponent<MissionManager>();
    if (!g_missionManager) g_missionManager = host->AddComponent<MissionManager>();
  }
  return g_missionManager.get();
}

void MissionManager::Init() {
  if (UIRoot* root = UIRoot::Instance()) {
    m_MissionPanel = root->m_MissionPanel;
    m_PopPanel = root->m_PopPanel;
  }
}

// ---- cases ----

void MissionManager::OpenMission(MissionName Name, Action showCall) {
  // The loading screen's begin step, run in the next frame.
  engine::Ref<MissionManager> self(this);
  auto begin = [self, Name, showCall = std::move(showCall)] {
    if (!self) return;
    UIRoot* root = UIRoot::Instance();
    // The saved mark is read only once the settings are loaded, as && stops early. This case then
    // opens under a black screen with a text, and showCall waits for the 2.5 delay before the
    // screen clears.
    if (Name == MissionName::Mission4 && GameDataManager::IsSettingLoaded() &&
        GameDataManager::GetOperationData("M4StartAnimPanel") && root) {
      if (root->m_LoadText) root->m_LoadText->set_text(LanguageManager::GetText("SYS1116"));
      root->ShowBlackEx(0);
      self->InitMissionLayout(Name);
      if (DelayCallAction* d = DelayCallAction::Instance())
        d->DelayStart(2.5f, [showCall] {
          Run(showCall);
          if (UIRoot* r = UIRoot::Instance()) r->HideBlackEx(1);
        });
      return;
    }
    // A case that failed to open does not run showCall.
    if (self->InitMissionLayout(Name)) Run(showCall);
  };
  if (GameLoading* loading = GameLoading::Instance())
    loading->ShowLoading(begin, nullptr);
  else if (DelayCallAction* d = DelayCallAction::Instance())
    d->DelayStart(core::Frames(1), begin);
  else
    begin();
}

// Makes the case current and opens it, from the cache or from its layout. On false the previous
// case is already closed and none is current, while nowMissionName still names the old one.
bool MissionManager::InitMissionLayout(MissionName Name) {
  // Must come before the cache lookup: closing can destroy the case and drop it from m_MissionDic,
  // even when the same case is being opened again.
  if (m_MissionNow) CloseMissionNow();
  std::string text = MissionNameText(Name);
  std::string bundle = Lower(text + "prefabs");
  AssetBundleManager::Instance().LoadAssetBundle(bundle);

  engine::Ref<MissionBase> mission;
  // A cached case is not initialised again; only its panel registry is restored. An entry whose
  // object was destroyed counts as absent and is built anew.
  if (auto it = m_MissionDic.find(Name); it != m_MissionDic.end() && it->second) {
    mission = it->second;
    MissionManagerEx::Instance().Restore(Name);
  } else {
    std::shared_ptr<const engine::Layout> layout;
    {
      // Held during the load as well, so two callers asking for the same layout do not both parse
      // it.
      std::lock_guard<std::mutex> lock(m_MissionLayoutLock);
      if (auto c = m_MissionLayoutDic.find(text); c != m_MissionLayoutDic.end()) {
        layout = c->second;
      } else {
        layout = LoadLayout(bundle, text);
        // A layout that failed is not remembered, so a later opening retries.
        if (layout) m_MissionLayoutDic[text] = layout;
      }
    }
    if (!layout) {
      engine::Debug::LogError("OpenMission: no layout " + text + " in " + bundle);
      return false;
    }
    MissionManagerEx::Instance().ClearAll();
    engine::LayoutInstance instance =
        layout->Instantiate(ObjectOf(m_MissionPanel), &BundleLayoutAssets());
    if (!instance) {
      engine::Debug::LogError("OpenMission: " + instance.error);
      return false;
    }
    MissionBase* base = instance.root->GetComponent<MissionBase>();
    if (!base) {
      engine::Debug::LogError("OpenMission: layout " + text + " has no case component");
      // Destroyed at once, so the useless instance does not remain under the case layer until the
      // end of the frame.
      engine::DestroyImmediate(instance.root);
      MissionManagerEx::Instance().ClearAll();
      return false;
    }
    mission = engine::Ref<MissionBase>(base);
    // Init sets the case's name and replays finished clues before Open shows the scene; Open also
    // needs that name to record the last case.
    base->Init(Name);
    MissionManagerEx::Instance().OpenMission();
    MissionManagerEx::Instance().Keep(Name);
    // Cached only after every step succeeded, so a half-built case is never reused.
    m_MissionDic[Name] = mission;
  }
  m_MissionNow = mission;
  nowMissionName = Name;
  mission->Open();
  return true;
}

void MissionManager::CloseMissionNow() {
  if (m_MissionNow) {
    MissionBase* mission = m_MissionNow.get();
    // MissionBase::Close comes back into this manager to close all panels and pop-ups, so it runs
    // while the case is still current.
    mission->Close();
    if (mission->m_CloseDestroy) {
      // Copied first, because the name is still needed after the case's entries are erased.
      MissionName name = mission->m_MissionName;
      m_MissionDic.erase(name);
      {
        std::lock_guard<std::mutex> lock(m_MissionLayoutLock);
        m_MissionLayoutDic.erase(MissionNameText(name));
      }
      MissionManagerEx::Instance().Forget(name);
      engine::Destroy(mission->gameObject());
      // Goes beyond the closed case: the other cached cases and the cached pop-ups are destroyed
      // too, and are built again when next opened.
      ClearAll();
    }
  }
  m_MissionNow = {};
}

// Parsed layouts stay in m_MissionLayoutDic, so rebuilding a case destroyed here needs no new
// parse.
void MissionManager::ClearAll() {
  for (auto& [name, pop] : m_BagPopDic)
    if (pop) engine::Destroy(pop->gameObject());
  for (auto& [name, mission] : m_MissionDic) {
    if (mission) engine::Destroy(mission->gameObject());
    MissionManagerEx::Instance().Forget(name);
  }
  for (auto& [name, pop] : m_PopDic)
    if (pop) engine::Destroy(pop->gameObject());
  m_BagPopDic.clear();
  m_MissionDic.clear();
  m_PopDic.clear();
}

// Without an open case the answer is Mission1, so it cannot tell whether one is open.
MissionName MissionManager::GetNowMissionName() const {
  return m_MissionNow ? m_MissionNow->m_MissionName : MissionName::Mission1;
}

// ---- panels ----

void MissionManager::CloseQueued() {
  // The list is taken out before the loop, so a Close that leads back here cannot disturb the
  // iteration or close a panel twice.
  auto queued = std::move(closeList);
  closeList.clear();
  for (auto& p : queued)
    if (p) p->Close();
}

void MissionManager::RemoveFromStack(PanelBase* panel) {
  // Entries whose panel was destroyed are dropped on the same pass.
  std::erase_if(m_PanelCloseStacks,
                [panel](const engine::Ref<PanelBase>& p) { return !p || p.get() == panel; });
}

void MissionManager::OpenPanel(PanelBase* panelBase, Action action) {
  if (!panelBase) return;
  bool stacked = std::any_of(m_PanelCloseStacks.begin(), m_PanelCloseStacks.end(),
                             [panelBase](auto& p) { return p.get() == panelBase; });
  // A panel already in the stack keeps its place, so opening it again neither duplicates it nor
  // moves it to the top.
  if (!stacked) m_PanelCloseStacks.emplace_back(panelBase);
  UIRoot* root = UIRoot::Instance();
  if ((panelBase->DarkOpen() || panelBase->gameObject()->name() == "MainPanel") && root) {
    engine::Ref<MissionManager> self(this);
    engine::Ref<PanelBase> panel(panelBase);
    // Queued panels close and the new one opens inside the callback. IsOpen is read there, not
    // before, as it may have changed meanwhile.
    root->ShowBlack(false, [self, panel, action = std::move(action)] {
      if (self) self->CloseQueued();
      if (panel && !panel->IsOpen) panel->Open();
      if (UIRoot* r = UIRoot::Instance()) r->HideBlack(false);
      Run(action);
    });
    return;
  }
  if (panelBase->IsOpen) return;
  // The old panels close before the new one opens.
  CloseQueued();
  panelBase->Open();
  Run(action);
}

void MissionManager::OpenPanelNoAnim(PanelBase* panelBase, Action action) {
  if (!panelBase) return;
  m_PanelCloseStacks.emplace_back(panelBase);
  panelBase->Open();
  if (UIRoot* root = UIRoot::Instance()) root->HideBlack(false);
  Run(action);
}

// The panel must not be null. The callers take it off the stack first, so the stack is already
// right while the screen is still darkening.
void MissionManager::ClosePanelMaybeDark(PanelBase* panel, Action after) {
  UIRoot* root = UIRoot::Instance();
  if (panel->DarkClose() && root) {
    engine::Ref<PanelBase> p(panel);
    root->ShowBlack(false, [p, after = std::move(after)] {
      if (p) p->Close();
      if (UIRoot* r = UIRoot::Instance()) r->HideBlack(false);
      Run(after);
    });
    return;
  }
  panel->Close();
  Run(after);
}

// Destroyed panels at the top are skipped, so one call closes the newest panel that still exists.
void MissionManager::ClosePanel() {
  while (!m_PanelCloseStacks.empty() && !m_PanelCloseStacks.back()) m_PanelCloseStacks.pop_back();
  if (m_PanelCloseStacks.empty()) return;
  PanelBase* top = m_PanelCloseStacks.back().get();
  m_PanelCloseStacks.pop_back();
  ClosePanelMaybeDark(top, nullptr);
}

void MissionManager::ClosePanel(PanelBase* panelBase, Action action) {
  // The action runs even without a panel, so a caller's next step is not lost.
  if (!panelBase) return Run(action);
  RemoveFromStack(panelBase);
  ClosePanelMaybeDark(panelBase, std::move(action));
}

void MissionManager::ClosePanelNoAnim(PanelBase* panelBase) {
  if (!panelBase) return;
  RemoveFromStack(panelBase);
  panelBase->Close();
}

void MissionManager::CloseAllPanel() {
  while (!m_PanelCloseStacks.empty()) {
    engine::Ref<PanelBase> top = m_PanelCloseStacks.back();
    // Popped before Close, so the loop moves on even if Close changes the stack.
    m_PanelCloseStacks.pop_back();
    if (top) top->Close();
  }
}

// Leaves only "MainPanel" stacked and queues the rest, newest first, for OpenPanel to close. With
// the stack MainPanel, A, B the queue becomes B, A and the stack MainPanel. Closing is put off so
// that a dark opening can do it behind the black screen.
void MissionManager::OpenPanelByName(const std::string& name) {
  closeList.clear();
  PanelBase* main = MissionManagerEx::Instance().FindPanel("MainPanel");
  for (auto it = m_PanelCloseStacks.rbegin(); it != m_PanelCloseStacks.rend(); ++it)
    if (*it && it->get() != main) closeList.push_back(*it);
  // If there is no main panel, no entry matches and the stack is emptied.
  std::erase_if(m_PanelCloseStacks,
                [main](const engine::Ref<PanelBase>& p) { return !p || p.get() != main; });
  if (m_MissionNow)
    m_MissionNow->OpenPanelByName(name);
  else if (PanelBase* p = GetPanelByName(name))
    OpenPanel(p, nullptr);
}

void MissionManager::OpenPanelByNameNoAnim(const std::string& name) {
  PanelBase* main = MissionManagerEx::Instance().FindPanel("MainPanel");
  // Here the panels close at once, newest first. The search starts over after each one because
  // Close may change the stack and invalidate the iterators.
  while (!m_PanelCloseStacks.empty()) {
    auto it = std::find_if(m_PanelCloseStacks.rbegin(), m_PanelCloseStacks.rend(),
                           [main](auto& p) { return !p || p.get() != main; });
    if (it == m_PanelCloseStacks.rend()) break;
    engine::Ref<PanelBase> p = *it;
    // The base of a reverse iterator points one past its element, so it is advanced first. For B
    // in MainPanel, A, B, it.base() is the end and std::next(it).base() is B.
    m_PanelCloseStacks.erase(std::next(it).base());
    if (p) p->Close();
  }
  if (m_MissionNow)
    m_MissionNow->OpenPanelByNameNoAnim(name);
  else if (PanelBase* p = GetPanelByName(name))
    OpenPanelNoAnim(p, nullptr);
}

PanelBase* MissionManager::GetPanelByName(const std::string& name) {
  if (m_MissionNow) return m_MissionNow->GetPanelByName(name);
  PanelBase* p = MissionManagerEx::Instance().FindPanel(name);
  if (!p) engine::Debug::LogError("----当前关卡没有Panel面板:" + name);
  return p;
}

// ---- pop-ups ----

void MissionManager::OpenPop(PopBase* pop) {
  if (!pop) return;
  const std::string& name = pop->gameObject()->name();
  // Registered by object name, and moved to the pop-up layer only the first time that name is
  // seen.
  if (!m_PopDic.count(name)) {
    m_PopDic[name] = engine::Ref<PopBase>(pop);
    // Its local layout is kept: the layer may be mid-zoom, and keeping the
    // world placement would bake that zoom into the pop-up.
    if (m_PopPanel) pop->gameObject()->transform()->SetParent(m_PopPanel.get(), false);
  }
  // Taken out and added again, so a pop-up that is already open moves to the top and is listed
  // once.
  std::erase_if(m_OpenedPops, [pop](auto& p) { return !p || p.get() == pop; });
  m_OpenedPops.emplace_back(pop);
  if (UIRoot* root = UIRoot::Instance()) root->ShowPops();
  pop->Open();
}

// Opens a bag pop-up by layout name, building it on first use and reusing it later. False means
// its layout could not be loaded or instantiated, or lacks the component; the stack is then
// unchanged.
bool MissionManager::OpenBagPop(const std::string& BagPopName) {
  BagPopBase* pop = nullptr;
  if (auto it = m_BagPopDic.find(BagPopName); it != m_BagPopDic.end() && it->second) {
    pop = it->second.get();
  } else {
    auto layout = LoadLayout("prefabs", BagPopName);
    if (!layout) return false;
    engine::LayoutInstance instance =
        layout->Instantiate(ObjectOf(m_PopPanel), &BundleLayoutAssets());
    if (!instance) {
      engine::Debug::LogError("OpenBagPop: " + instance.error);
      return false;
    }
    pop = instance.root->GetComponent<BagPopBase>();
    if (!pop) {
      engine::Debug::LogError("OpenBagPop: layout " + BagPopName + " has no bag pop-up");
      engine::DestroyImmediate(instance.root);
      return false;
    }
    m_BagPopDic[BagPopName] = engine::Ref<BagPopBase>(pop);
    // Runs once per instance; a cached pop-up is only opened again.
    pop->Init({BagPopName});
  }
  std::erase_if(m_OpenedPops, [pop](auto& p) { return !p || p.get() == pop; });
  m_OpenedPops.emplace_back(pop);
  if (UIRoot* root = UIRoot::Instance()) root->ShowPops();
  pop->Open();
  return true;
}

void MissionManager::ClosePop() {
  while (!m_OpenedPops.empty() && !m_OpenedPops.back()) m_OpenedPops.pop_back();
  // Nothing open: nothing to close (and the layer stays as it is).
  if (m_OpenedPops.empty()) return;
  // Popped before Close, so the emptiness test below sees what remains. The layer is hidden only
  // when the last pop-up goes.
  engine::Ref<PopBase> top = m_OpenedPops.back();
  m_OpenedPops.pop_back();
  top->Close();
  if (m_OpenedPops.empty())
    if (UIRoot* root = UIRoot::Instance()) root->HidePops();
}

void MissionManager::CloseAllPop() {
  // Taken out first, so a Close that calls ClosePop finds an empty stack and cannot close another
  // pop-up in mid-loop.
  auto open = std::move(m_OpenedPops);
  m_OpenedPops.clear();
  for (auto& p : open)
    if (p) p->Close();
  // Hidden even when nothing was open, unlike in ClosePop.
  if (UIRoot* root = UIRoot::Instance()) root->HidePops();
}

// An unknown name does nothing. An entry left in m_OpenedPops is skipped by the null tests once
// the object is gone.
void MissionManager::DestroyBagPop(const std::string& Name) {
  auto it = m_BagPopDic.find(Name);
  if (it == m_BagPopDic.end()) return;
  if (it->second) engine::Destroy(it->second->gameObject());
  m_BagPopDic.erase(it);
}
