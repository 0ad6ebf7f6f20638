/*
 * Runs the close-case tab, from the list of guesses to the start of an accusation and its verdict.
 * UpdateItem is the centre: it refills the slots and recomputes canCloseCase, which the start
 * button, the red dot and the chats all read. A tapped slot leads to the guess's map, and closing
 * the map leads back through UpdateItem. The start button checks readiness and price, may play a
 * chat first, and then StartCloseCase charges and opens the window, whose verdict returns to
 * CloseCaseResult. Callbacks that run later hold an engine::Ref and test it, since the panel may
 * be gone by then.
 */
#include "game/investigation/close_case_panel.h"

#include "game/investigation/case_ending.h"
#include "game/investigation/window_close_case.h"

#include "core/events/notification_center.h"
#include "core/timing/delay_call_action.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "game/investigation/analyze_rules.h"
#include "game/investigation/close_case_item.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guess_item_pop.h"
#include "game/investigation/guess_reason_panel.h"
#include "game/investigation/guide.h"
#include "game/investigation/window_analyze.h"
#include "game/shell/mission_manager.h"
#include "game/shell/panel_base.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_cw.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_unlocktip_reveal.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(CloseCasePanel);

std::function<void(CloseCasePanel&, bool)> CloseCasePanel::CaseEnding;
std::function<void(WindowBase*, std::function<void(bool)>)> CloseCasePanel::StartAccusation;

namespace {
bool Loaded(MissionName m) {
  return MissionManager::nowMissionName == m;
}
bool Replay() {
  return analyze_rules::IsReplay();
}
}  // namespace

void CloseCasePanel::Bind(engine::TypeBuilder<CloseCasePanel>& b) {
  b.Field("m_CCItem", &CloseCasePanel::m_CCItem)
      .Field("m_GuessPanel", &CloseCasePanel::m_GuessPanel)
      .Field("m_GuessReasonPanel", &CloseCasePanel::m_GuessReasonPanel)
      .Field("m_GuessItemPop", &CloseCasePanel::m_GuessItemPop)
      .Field("m_CloseCaseBtn", &CloseCasePanel::m_CloseCaseBtn)
      .Field("m_ActionBtnTran", &CloseCasePanel::m_ActionBtnTran)
      .Field("m_BtnText", &CloseCasePanel::m_BtnText)
      .Field("m_NoGuessText", &CloseCasePanel::m_NoGuessText)
      .Field("m_ProgressText", &CloseCasePanel::m_ProgressText)
      .Field("m_HpText", &CloseCasePanel::m_HpText)
      .Field("m_RedIcon", &CloseCasePanel::m_RedIcon)
      .Field("m_TestBtn", &CloseCasePanel::m_TestBtn)
      .Handler("Btn_StartCloseCase", &CloseCasePanel::Btn_StartCloseCase)
      .Handler("Btn_Help", &CloseCasePanel::Btn_Help)
      .Handler("Btn_Test", &CloseCasePanel::Btn_Test);
}

void CloseCasePanel::Awake() {
  // Registered under this as the key; OnDestroy removes the observer by the same key.
  NotificationCenter::Instance().addObserver(core::ObserverAction(this, &CloseCasePanel::OnNotify),
                                             this, NotificationName::CoseGuessReason);
  engine::Ref<CloseCasePanel> self(this);
  if (m_GuessReasonPanel)
    m_GuessReasonPanel->OnCloseCallBack = [self] {
      if (self) self->GuessReasonClose();
    };
}

void CloseCasePanel::Start() {
  if (m_RedIcon) m_RedIcon->SetActive(canCloseCase);
  if (m_TestBtn) m_TestBtn->SetActive(GameDataManager::IsDebugTest);
}

void CloseCasePanel::OnDestroy() {
  NotificationCenter::Instance().RemoveObserver(this);
}

void CloseCasePanel::OnNotify(const std::any&) {
  // Hides only the map. The row of slots stays as it is until GuessReasonClose or Open shows it.
  if (m_GuessReasonPanel) m_GuessReasonPanel->gameObject()->SetActive(false);
}

void CloseCasePanel::GuessReasonClose(const std::any&) {
  ShowSlots(true);
  // Must come before the test below, since the map just closed may have changed what has been
  // verified and this recomputes canCloseCase.
  UpdateItem();
  if (canCloseCase && GameDataManager::IsCloseCaseOK_1())
    GameFactory::StartChat("S6067", nullptr, true);
}

// Slots and map take turns: showing one hides the other.
void CloseCasePanel::ShowSlots(bool slotsShown) {
  if (m_GuessPanel) m_GuessPanel->SetActive(slotsShown);
  if (m_GuessReasonPanel) m_GuessReasonPanel->gameObject()->SetActive(!slotsShown);
}

int CloseCasePanel::CloseCasePrice() const {
  auto info = GameDataManager::Instance().GetCloseCaseData();
  // A case without a record costs nothing.
  return info ? case_progress::PriceOf(info->CloseCaseHp, "CloseCaseHp " + info->ID) : 0;
}

void CloseCasePanel::Open(int GuideType) {
  // Comes first because everything below reads what it sets: the slots' guesses, m_WeakGuideItem
  // and m_GuessList.
  UpdateItem();
  if (!GameDataManager::GetGuideData("G1001", false)) {
    // Points the guide at the slot that holds G1001, wherever it stands in the row; if no slot
    // holds it, the slots are shown without a guide.
    for (auto& slot : m_CCItem)
      if (slot && slot->m_GuessInfo && slot->m_GuessInfo->GuessID == "G1001") {
        if (Guide* guide = Guide::Instance())
          guide->InitClick(slot->gameObject()->transform(), 60, "G1001", nullptr);
        break;
      }
    ShowSlots(true);
  } else if (!GameDataManager::GetGuideData("guide8_5", false) && m_GuessReasonPanel &&
             m_GuessReasonPanel->m_GuessReasonMap) {
    // Back to the tutorial's map, when there is one to go back to.
    m_GuessReasonPanel->UpdateMap();
    ShowSlots(false);
  }
  if (m_HpText) {
    auto info = GameDataManager::Instance().GetCloseCaseData();
    // A replay shows 0 whatever the record says, matching StartCloseCase, which charges nothing
    // then.
    m_HpText->set_text(Replay() ? "0" : (info ? info->CloseCaseHp : "0"));
  }
  UIRoot* root = UIRoot::Instance();
  // Runs after the tutorial branches and overrides them: a weak guide points into the row of
  // slots, so the row is shown even if the map was chosen above.
  if (GuideType == 1 && m_WeakGuideItem) {
    if (root) root->ShowWeakGuide(m_WeakGuideItem->gameObject()->transform());
    ShowSlots(true);
  } else if (GuideType == 2 && !m_GuessList.empty()) {
    if (root && m_CloseCaseBtn) root->ShowWeakGuide(m_CloseCaseBtn->transform());
    ShowSlots(true);
  }
}

void CloseCasePanel::UpdateItem() {
  auto& data = GameDataManager::Instance();
  // Emptied first, then overwritten by each unverified slot in the loop, so the last one wins.
  // With slots 0 and 3 verified and 1 and 2 not, the guide gets slot 2; with all verified it stays
  // empty.
  m_WeakGuideItem = engine::Ref<CloseCaseItem>();
  const bool case1 = Loaded(MissionName::Mission1);
  // Done before the list is read below, so that the two removed guesses take no slot.
  if (case1 && GameDataManager::IsCloseCaseOK_1()) {
    for (const char* id : {"G1001", "G1002"})
      if (data.GetMissionGuessInfoByID(id)) data.RemoveMissionGuess(id);
  }
  m_GuessList = data.GetMissionGuess();
  engine::Ref<CloseCasePanel> self(this);
  for (size_t i = 0; i < m_CCItem.size(); ++i) {
    CloseCaseItem* slot = m_CCItem[i].get();
    if (!slot) continue;
    // Slots past the end of the list are emptied: with three guesses and five slots, indexes 3 and
    // 4 are cleared.
    if (i >= m_GuessList.size()) {
      slot->Clear();
      continue;
    }
    slot->Refresh(m_GuessList[i]);
    // Set on each pass because Clear drops the callback of a slot that was unused before.
    slot->OnItemClick = [self](CloseCaseItem* s) {
      if (self) self->GuessItemSelect(s);
    };
    auto entry =
        m_GuessList[i] ? data.GetMissionGuessMapDataByID(m_GuessList[i]->GuessID) : nullptr;
    // A guess with no map entry yet counts as unverified.
    if (!entry || !entry->IsVerify) m_WeakGuideItem = engine::Ref<CloseCaseItem>(slot);
  }
  if (m_CloseCaseBtn) m_CloseCaseBtn->SetActive(!m_GuessList.empty());
  if (m_NoGuessText) m_NoGuessText->SetActive(m_GuessList.empty());

  std::vector<CloseCaseFlows> flows;
  if (auto info = data.GetCloseCaseData())
    flows = info->Flows;
  else
    engine::Debug::LogError("====Bugly new List<CloseCaseFlows>()====");
  // Also runs with an empty list when the record is absent, so m_Progress and canCloseCase are
  // replaced on each update and never left over from the last one.
  m_Progress = case_progress::Compute(flows, data.GetMissionVerifyMapData(),
                                      case1 && !GameDataManager::IsCloseCaseOK_1());
  canCloseCase = m_Progress.canCloseCase;
  if (m_ProgressText)
    m_ProgressText->set_text(LanguageManager::GetText("SYS1058") + "\r\n" +
                             std::to_string(m_Progress.progress) + "%");
  // Posted only when the case is ready, and after canCloseCase is set, so an observer that reads
  // it gets the new value.
  if (canCloseCase)
    NotificationCenter::Instance().DoNotificationCenter(NotificationName::RefreshRedIcon);
  // Unlike the notification, the tab's own dot follows the flag both ways and goes off again when
  // the case is no longer ready.
  if (m_RedIcon) m_RedIcon->SetActive(canCloseCase);
}

// Tells the player the case is not ready, then leads on to the help tip through the chat's
// callback.
void CloseCasePanel::NotReady() {
  engine::Ref<CloseCasePanel> self(this);
  GameFactory::StartChat(
      Loaded(MissionName::Mission8) ? "S600011" : "S60001",
      [self](const std::string&) {
        if (self) self->Btn_Help();
      },
      false);
}

void CloseCasePanel::Btn_StartCloseCase() {
  SoundManager::Instance()->PlayClickEffect();
  if (!canCloseCase) {
    NotReady();
    return;
  }
  // Only a check, so that no chat starts for an accusation the player cannot pay for; the points
  // are taken in StartCloseCase.
  if (!Replay() && GameDataManager::HP() < CloseCasePrice()) {
    if (auto* cw = Window_CW::OpenWindow()) cw->ShowHpNotEnough();
    return;
  }
  // Mission10 alone goes through a chat before StartCloseCase; the other missions start at once.
  if (!Loaded(MissionName::Mission10)) {
    StartCloseCase();
    return;
  }
  SoundManager::Instance()->PlayBGM(SoundName::closecase_s, true);
  Window_Analyze::CloseWindow_Analyze();
  engine::Ref<CloseCasePanel> self(this);
  auto prelude = [self] {
    GameFactory::StartChat(
        "SA10001",
        [self](const std::string&) {
          if (self) self->StartCloseCase();
        },
        true);
  };
  MissionManager* manager = MissionManager::Instance();
  // With fewer than two panels open the chat starts straight away. Otherwise MainPanel is opened
  // first and the chat follows after a delay of 0.3.
  if (!manager || manager->GetOpenPanelNum() < 2) {
    prelude();
    return;
  }
  manager->OpenPanelByName("MainPanel");
  DelayCallAction::Instance()->DelayStart(0.3f, prelude);
}

void CloseCasePanel::StartCloseCase() {
  // Checked again because this can run from a chat callback, long after the button's own checks.
  if (!canCloseCase) {
    NotReady();
    return;
  }
  if (!Replay()) {
    // Read once, so the amount tested is the amount taken. Having exactly the price is enough: 10
    // points against a price of 10 pass and leave 0.
    const int price = CloseCasePrice();
    if (GameDataManager::HP() < price) {
      if (auto* cw = Window_CW::OpenWindow()) cw->ShowHpNotEnough();
      return;
    }
    GameDataManager::set_HP(GameDataManager::HP() - price);
  }
  // Placed after the checks and the charge, so refused attempts are not reported.
  GameAnalysis::StartCloseCase(MissionNameText(MissionManager::nowMissionName));
  if (GameDataManager::LastMission() != 3) {
    OpenWindow_CloseCase_StartCloseCase();
    return;
  }
  engine::Ref<CloseCasePanel> self(this);
  GameFactory::StartChat(
      "S6152",
      [self](const std::string&) {
        MissionManager* manager = MissionManager::Instance();
        PanelBase* port = manager ? manager->GetPanelByName("M4PortPanel") : nullptr;
        // The analysis window is closed only once the port panel has been opened, or at once when
        // there is no such panel, and the accusation window follows it.
        auto then = [self] {
          Window_Analyze::CloseWindow_Analyze();
          if (self) self->OpenWindow_CloseCase_StartCloseCase();
        };
        if (port)
          manager->OpenPanel(port, then);
        else
          then();
      },
      true);
}

void CloseCasePanel::OpenWindow_CloseCase_StartCloseCase() {
  SoundManager::Instance()->PlayBGM(SoundName::closecase_s, true);
  WindowBase* window = WindowManager::Instance()->OpenWindow(WindowName::Window_CloseCase);
  auto* accusation = dynamic_cast<Window_CloseCase*>(window);
  // With StartAccusation set, a window of whatever type will do; without it the window must really
  // be a Window_CloseCase, as its own StartCloseCase is called below.
  if (!window || (!StartAccusation && !accusation)) {
    engine::Debug::LogError("Window_CloseCase cannot start an accusation");
    return;
  }
  engine::Ref<CloseCasePanel> self(this);
  auto finished = [self](bool success) {
    if (self) self->CloseCaseResult(success);
  };
  // The accusation window plays it, unless a test put its own player in.
  if (StartAccusation)
    StartAccusation(window, finished);
  else
    accusation->StartCloseCase(finished);
}

void CloseCasePanel::CloseCaseResult(bool success) {
  // With no hook set, the free function of the same name plays the ending. Its leading :: matters:
  // without it the member would call itself.
  if (CaseEnding) {
    CaseEnding(*this, success);
    return;
  }
  ::CloseCaseResult(success);
}

void CloseCasePanel::Btn_Help() {
  SoundManager::Instance()->PlayClickEffect();
  if (auto* tip = Window_UnLockTip::OpenWindow()) tip->OpenGuessHelpTip();
}

void CloseCasePanel::Btn_Test() {
  // Goes straight to the window, with no readiness check and no charge.
  OpenWindow_CloseCase_StartCloseCase();
}

void CloseCasePanel::GuessItemSelect(CloseCaseItem* slot) {
  if (!slot || !slot->m_GuessInfo) return;
  // Kept by its own shared_ptr, because the UpdateItem call in openMap refills the slots and may
  // give this one another guess.
  std::shared_ptr<GuessDataInfo> guess = slot->m_GuessInfo;
  if (guess->isNew) {
    // Cleared and saved before the notification, so an observer that looks at the guess no longer
    // finds it new.
    guess->isNew = false;
    GameDataManager::Instance().SaveMissionGuessData();
    NotificationCenter::Instance().DoNotificationCenter(NotificationName::RefreshRedIcon);
  }
  engine::Ref<CloseCasePanel> self(this);
  auto openMap = [self, guess] {
    if (!self) return;
    // Refreshes the slots while the map takes over, so the row is current when it is shown again.
    self->UpdateItem();
    self->ShowSlots(false);
    if (self->m_GuessReasonPanel) self->m_GuessReasonPanel->Open(guess);
  };
  // The card comes first and gets the map as its next step; without a card the map opens directly.
  if (m_GuessItemPop)
    m_GuessItemPop->ShowItemPop(guess, openMap);
  else
    openMap();
}
