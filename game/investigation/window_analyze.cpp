/*
 * Drives the investigation window with its three tabs: suspects (0), clues (1) and closing the
 * case (2). Toggle_Sel switches bodies and opens the matching panel, while toggleIndex remembers
 * the tab so that a repeated tap does not reopen it. OnNotify recomputes the red dots from the
 * game data whenever RefreshRedIcon is posted. OpenGuide leads through the tutorial one stage per
 * call, and Close may start the story dialogue that the current case has waiting.
 */
#include "game/investigation/window_analyze.h"

#include "core/events/notification_center.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "game/investigation/analyze_panel.h"
#include "game/investigation/analyze_rules.h"
#include "game/investigation/case_ending.h"
#include "game/investigation/close_case_panel.h"
#include "game/investigation/clue_item.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guide.h"
#include "game/investigation/role_panel.h"
#include "game/investigation/verify_animation.h"
#include "game/shell/game_manager.h"
#include "game/shell/mission_manager.h"
#include "game/shell/panel_base.h"
#include "game/shell/sound_manager.h"
#include "game/shell/widgets/extension.h"
#include "game/shell/window_common.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(Window_Analyze);

namespace {
bool Analysed(const std::string& id) {
  return GameDataManager::Instance().IsCluesAnalyzeOk(id);
}
bool Now(MissionName m) {
  return GameDataManager::IsNowMission(m);
}
// A spot only where the tap can go through: a spot on a hidden or untagged
// element would hold the screen for good.
bool Tappable(engine::GameObject* target, const std::string& step) {
  if (!target || !target->activeInHierarchy()) return false;
  auto* tag = target->GetComponent<GuideStep>();
  return tag && tag->IsHaveStep(step);
}

// A won accusation empties the suspects panel and, in the first case's
// teaching close, points at this window's close button.
struct CaseEndingInstaller {
  // Runs while the program's globals are being built, before there is a window, so the hooks look
  // the window up when they are called instead of holding a pointer.
  CaseEndingInstaller() {
    CaseEndingHooks& hooks = CaseEnding();
    hooks.ClearRolePanel = [] {
      Window_Analyze* w = Window_Analyze::GetWindow();
      if (RolePanel* roles = w ? w->Roles() : nullptr) roles->Clear();
    };
    // The follow-up has to run either way, or the ending would stop here: without a window it is
    // called directly, otherwise GuideCloseWindow takes it over.
    hooks.GuideCloseWindow = [](CaseEndingHooks::Action then) {
      if (Window_Analyze* w = Window_Analyze::GetWindow())
        w->GuideCloseWindow(std::move(then));
      else if (then)
        then();
    };
  }
} g_caseEndingInstaller;
}  // namespace

void Window_Analyze::Bind(engine::TypeBuilder<Window_Analyze>& b) {
  b.Field("m_Toggle", &Window_Analyze::m_Toggle)
      .Field("m_AskPanel", &Window_Analyze::m_AskPanel)
      .Field("m_AnalyzePanel", &Window_Analyze::m_AnalyzePanel)
      .Field("m_CloseCasePanel", &Window_Analyze::m_CloseCasePanel)
      .Field("m_RedIcons", &Window_Analyze::m_RedIcons)
      .Field("m_VerifyAin", &Window_Analyze::m_VerifyAin)
      .Handler("OpenType", &Window_Analyze::OpenType)
      .Handler("Btn_Toggle_Sel", &Window_Analyze::Btn_Toggle_Sel);
}

Window_Analyze* Window_Analyze::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_Analyze>(WindowName::Window_Analyze);
}

Window_Analyze* Window_Analyze::GetWindow() {
  // The cast gives null both when no window is found and when the one found is of another type, so
  // callers test the result.
  return dynamic_cast<Window_Analyze*>(
      WindowManager::Instance()->FindWindow(WindowName::Window_Analyze));
}

void Window_Analyze::CloseWindow_Analyze() {
  if (WindowManager::Instance()->FindWindow(WindowName::Window_Analyze))
    WindowManager::Instance()->CloseWindow(WindowName::Window_Analyze);
}

// Stricter than GetWindow: a window that can be found but is not open does not count.
bool Window_Analyze::IsShown() {
  WindowBase* w = WindowManager::Instance()->FindWindow(WindowName::Window_Analyze);
  return w && w->IsOpen;
}

void Window_Analyze::ShowCompeteAnalyze(const std::shared_ptr<Clue>& clue) {
  Window_Analyze* w = OpenWindow();
  if (!w) return;
  // The clue tab is opened first, so its panel is active and freshly opened before it is told to
  // show the finished clue.
  w->OpenType(1);
  if (AnalyzePanel* panel = w->Analyze()) panel->ShowCompeteAnalyze(clue);
}

AnalyzePanel* Window_Analyze::Analyze() const {
  // The panel is a component on the tab's body object, so null can mean an unset body or a body
  // without that component.
  return m_AnalyzePanel ? m_AnalyzePanel->GetComponent<AnalyzePanel>() : nullptr;
}

CloseCasePanel* Window_Analyze::CloseCase() const {
  return m_CloseCasePanel ? m_CloseCasePanel->GetComponent<CloseCasePanel>() : nullptr;
}

RolePanel* Window_Analyze::Roles() const {
  return m_AskPanel ? m_AskPanel->GetComponent<RolePanel>() : nullptr;
}

void Window_Analyze::Awake() {
  // Registered with this object as the key, which OnDestroy uses to remove it; otherwise the
  // centre would go on calling a destroyed window.
  NotificationCenter::Instance().addObserver(core::ObserverAction(this, &Window_Analyze::OnNotify),
                                             this, NotificationName::RefreshRedIcon);
}

void Window_Analyze::Start() {
  // Hides the overlay and makes it available through VerifyAnimation::Instance. The direct
  // OnNotify call then sets the dots without waiting for a first notification.
  if (m_VerifyAin) m_VerifyAin->Init();
  OnNotify();
}

void Window_Analyze::OnDestroy() {
  NotificationCenter::Instance().RemoveObserver(this);
}

void Window_Analyze::OnNotify(const std::any&) {
  auto& data = GameDataManager::Instance();
  bool role = false, clue = false, guess = false;
  for (const auto& r : data.GetMissionRole()) role = role || (r && r->isNew);
  for (const auto& c : data.GetMissionClues()) clue = clue || (c && c->isNew);
  for (const auto& g : data.GetMissionGuess()) guess = guess || (g && g->isNew);
  // CanCloseCase is asked only if no reasoning map is new and the case has closing data, so the
  // third dot can mean either a new map or a case ready to close.
  if (!guess && data.GetCloseCaseData()) guess = GameFactory::CanCloseCase();
  // The order is that of the tabs, so m_RedIcons must follow it: one new clue alone gives {false,
  // true, false}.
  const bool dots[3] = {role, clue, guess};
  for (size_t i = 0; i < m_RedIcons.size() && i < 3; ++i)
    if (m_RedIcons[i]) m_RedIcons[i]->SetActive(dots[i]);
}

void Window_Analyze::Open() {
  WindowBase::Open();
  if (auto* m = MissionManager::Instance()) m->CloseAllPop();
}

void Window_Analyze::ShowBody(int index) {
  if (m_AskPanel) m_AskPanel->SetActive(index == 0);
  if (m_AnalyzePanel) m_AnalyzePanel->SetActive(index == 1);
  if (m_CloseCasePanel) m_CloseCasePanel->SetActive(index == 2);
}

// A body is shown and its panel opened only if the tab differs from toggleIndex. With tab 1 in
// front, Toggle_Sel(1, 0) just plays the sound and redraws the highlights. GuideType reaches the
// clue and closing panels, not the suspects.
void Window_Analyze::Toggle_Sel(int index, int GuideType) {
  SoundManager::Instance()->PlayClickEffect();
  if (index == 1 && toggleIndex != 1) {
    // The body is activated before its panel is opened, here and in the branches below, so Open
    // works on a visible panel.
    ShowBody(1);
    if (AnalyzePanel* panel = Analyze()) panel->Open(GuideType);
  } else if (index == 0 && toggleIndex != 0) {
    ShowBody(0);
    if (RolePanel* roles = Roles()) roles->Open();
  } else if (index == 2 && toggleIndex != 2) {
    ShowBody(2);
    if (CloseCasePanel* panel = CloseCase()) panel->Open(GuideType);
  }
  // Stored after the comparisons above, which need the previous tab.
  toggleIndex = index;
  for (size_t i = 0; i < m_Toggle.size(); ++i) {
    if (!m_Toggle[i]) continue;
    if (static_cast<int>(i) == index)
      Extension::Visiable(m_Toggle[i].get());
    else
      Extension::InVisiable(m_Toggle[i].get());
  }
}

void Window_Analyze::Btn_Toggle_Sel(int index) {
  Toggle_Sel(index, 0);
}

void Window_Analyze::OpenType(int index) {
  // -1 equals no tab, so the requested panel is opened afresh even if it was the last one shown.
  toggleIndex = -1;
  Toggle_Sel(index, 0);
  OpenGuide();
}

void Window_Analyze::OpenTypeShowGuide(int index, int GuideType) {
  toggleIndex = -1;
  // Differs from OpenType only in handing GuideType on to the panel; the tutorial is again looked
  // at after the tab is in place.
  Toggle_Sel(index, GuideType);
  OpenGuide();
}

void Window_Analyze::SetSelAnalyzeItem(int index) {
  if (AnalyzePanel* panel = Analyze()) panel->SetSelAnalyzeItem(index);
}

void Window_Analyze::GuideCloseWindow(std::function<void()> call) {
  Guide* guide = Guide::Instance();
  engine::GameObject* close = gameObject()->FindDescendant("Btn_Close");
  // Without a button to point at (or with the window hidden), the story
  // goes on rather than waiting on a spot nobody can tap.
  if (!guide || !close || !close->activeInHierarchy()) {
    if (call) call();
    return;
  }
  guide->InitClick(close->transform(), 60, "分析窗口关闭", std::move(call));
}

void Window_Analyze::OpenGuide() {
  // The tutorial below belongs to the state where LastMission is 0; in any other the window opens
  // without it.
  if (GameDataManager::LastMission() != 0) return;
  Guide* guide = Guide::Instance();
  if (!guide) return;
  engine::GameObject* closeTab =
      m_Toggle.size() > 2 && m_Toggle[2] ? m_Toggle[2]->gameObject() : nullptr;
  // The first unfinished stage decides: BtnToggle3_1, then ClueItem, then BtnToggle3_2. Each of
  // the first two returns, so one call does not place spots for two stages.
  if (!GameDataManager::GetGuideData("BtnToggle3_1", false)) {
    engine::Ref<Window_Analyze> self(this);
    GameFactory::StartChat(
        "S6107",
        [self](const std::string&) {
          Guide* g = Guide::Instance();
          // The dialogue takes time, so window, guide and tab button are tested again when it
          // ends.
          if (!self || !g) return;
          if (self->m_Toggle.size() > 2 && self->m_Toggle[2])
            g->InitClick(self->m_Toggle[2]->gameObject()->transform(), 60, "BtnToggle3_1", nullptr);
        },
        true);
    return;
  }
  if (!GameDataManager::GetGuideData("ClueItem", false)) {
    AnalyzePanel* panel = Analyze();
    // Only over the clue tab with an entry to tap.
    if (!panel || panel->m_ClueItems.empty() || !panel->m_ClueItems.front() ||
        !Tappable(panel->m_ClueItems.front()->gameObject(), "ClueItem"))
      return;
    engine::Ref<Window_Analyze> self(this);
    // Each step in the list's own layout: the first entry, its start button,
    // then (over the tutorial's dialogue) the finish-now button.
    guide->InitClick(panel->m_ClueItems.front()->gameObject()->transform(), 60, "ClueItem", [self] {
      Guide* g = Guide::Instance();
      engine::GameObject* start = self && self->m_AnalyzePanel
                                      ? self->m_AnalyzePanel->FindChild("AnalyzeingObj/AnalyzeBtn")
                                      : nullptr;
      // The clue may be past its analysis by now: no spot on a hidden button.
      if (!g || !Tappable(start, "AnalyzeBtn")) return;
      g->InitClick(start->transform(), "AnalyzeBtn", [self] {
        // Analysis stands still while the dialogue explains the finish-now button; otherwise the
        // clue could complete first and take the button away.
        NotificationCenter::Instance().DoNotificationCenter(NotificationName::PauseAnalyze);
        GameFactory::StartChat(
            "S6113",
            [self](const std::string&) {
              Guide* g2 = Guide::Instance();
              engine::GameObject* speed =
                  self && self->m_AnalyzePanel
                      ? self->m_AnalyzePanel->FindChild("AnalyzeingObj/SpeedAnalyzeBtn")
                      : nullptr;
              // Undoes the pause on both ways out of this callback: at once if there is no button
              // to point at, or after the tap on it.
              auto resume = [] {
                NotificationCenter::Instance().DoNotificationCenter(
                    NotificationName::ResumeAnalyze);
              };
              if (!g2 || !Tappable(speed, "AnalyzeBtn")) {
                resume();
                return;
              }
              // Uses the same step name as the start button, so the finish-now button must carry
              // the AnalyzeBtn tag as well, or Tappable rejects it.
              g2->InitClick(speed->transform(), 60, "AnalyzeBtn", resume);
            },
            true);
      });
    });
    return;
  }
  // Reached only when the two earlier stages are done.
  if (!GameDataManager::GetGuideData("BtnToggle3_2", false) && closeTab)
    guide->InitClick(closeTab->transform(), 60, "BtnToggle3_2", nullptr);
}

void Window_Analyze::Close() {
  WindowBase::Close();
  GameManager* gm = GameManager::Instance();
  // Closing the window outside a running game starts no story dialogue.
  if (!gm || !gm->IsGameStart) return;
  StartCloseBeat();
}

// Chooses by the current case and by which dialogues were already watched. Most branches also want
// a certain clue analysed, so closing the window too early simply does nothing and a later close
// tries again.
void Window_Analyze::StartCloseBeat() {
  auto& data = GameDataManager::Instance();
  if (Now(MissionName::Mission1)) {
    // One dialogue per close: S6004 comes first, S6116 on a later close once S6004 counts as
    // watched, and after both this case has nothing left here.
    if (!GameDataManager::GetWatchChatData("S6004")) {
      GameFactory::StartChat(
          "S6004",
          [](const std::string&) {
            // The street shows its third stage marker and the tutorial points
            // at it. The case's panels live above this layer: by message.
            MissionManager* manager = MissionManager::Instance();
            PanelBase* panel = manager ? manager->GetPanelByName("MainPanel") : nullptr;
            if (!panel) return;
            panel->gameObject()->SendMessage("ShowStTip", "2");
            engine::GameObject* stage = panel->gameObject()->FindChild("St2");
            // Tappable is asked after ShowStTip was sent, as the marker must be visible and tagged
            // guide12 to take the spot.
            if (Guide* guide = Guide::Instance(); guide && Tappable(stage, "guide12"))
              guide->InitClick(stage->transform(), 60, "guide12", nullptr);
          },
          true);
    } else if (!GameDataManager::GetWatchChatData("S6116")) {
      GameFactory::StartChat(
          "S6116",
          [](const std::string&) {
            if (auto* hud = Window_Common::OpenWindow()) hud->ShowGuide();
          },
          true);
    }
  } else if (Now(MissionName::Mission2)) {
    // The else also applies while clue 1216 is not analysed, so the dialogue for map G2005 does
    // not depend on that clue.
    if (Analysed("1216") && !GameDataManager::GetWatchChatData("S6057")) {
      GameFactory::CanStartChat("S6057", nullptr);
      // Called right after the dialogue is requested, whereas the branch for clue 1303 makes this
      // call from the dialogue's callback.
      analyze_rules::CaseAnalyzeOk("1216");
    } else if (!GameDataManager::GetWatchChatData("S6073")) {
      auto map = data.GetMissionGuessMapDataByID("G2005");
      // The map can be missing from the data, and S6073 waits until it is verified.
      if (map && map->IsVerify) GameFactory::CanStartChat("S6073", nullptr);
    }
  } else if (Now(MissionName::Mission3)) {
    if (Analysed("1303") && !GameDataManager::GetWatchChatData("S6105"))
      GameFactory::CanStartChat("S6105",
                                [](const std::string&) { analyze_rules::CaseAnalyzeOk("1303"); });
  } else if (Now(MissionName::Mission4)) {
    if (Analysed("1414") && !GameDataManager::GetWatchChatData("S6148"))
      GameFactory::CanStartChat("S6148", nullptr);
  } else if (Now(MissionName::Mission5)) {
    if (Analysed("1512") && !GameDataManager::GetWatchChatData("S6173"))
      GameFactory::CanStartChat("S6173", nullptr);
  } else if (Now(MissionName::Mission7)) {
    if (!GameDataManager::GetWatchChatData("S8020")) GameFactory::M7ShowChat();
  } else if (Now(MissionName::Mission8)) {
    // Any one of the four clues is enough, and the break keeps it to a single request when several
    // are analysed.
    for (const char* id : {"1823", "1824", "1825", "1826"})
      if (Analysed(id)) {
        GameFactory::CanStartChat("S8029", nullptr);
        break;
      }
  }
}
