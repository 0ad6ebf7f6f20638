/*
 * Shows the clue list and the details of one selected clue. Open drops the old selection, takes a
 * freshly sorted list and lays out one entry per clue; an entry's callback leads to SelectClue,
 * which moves the selection and runs RefState. RefState picks the analysis widget, the question
 * widget or the stamp from the clue's kind and states, then saves. The entries and the clue list
 * share their indexes, but the entries are kept for reuse, so there can be more of them than
 * clues.
 */
#include "game/investigation/analyze_panel.h"

#include "core/events/notification_center.h"
#include "core/timing/delay_call_action.h"
#include "engine/debug.h"
#include "engine/dotween.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/investigation/analyze_item.h"
#include "game/investigation/analyze_rules.h"
#include "game/investigation/ask_item.h"
#include "game/investigation/clue_item.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/prefab_layouts.h"
#include "game/investigation/window_analyze.h"
#include "game/shell/layout_loading.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/sprite_helpers.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/field_setters.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_unlocktip_reveal.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(AnalyzePanel);

using field_setters::SetText;

void AnalyzePanel::Bind(engine::TypeBuilder<AnalyzePanel>& b) {
  // The names on the left are strings, so renaming a member does not rename its binding. The entry
  // list, the clue list and the current selection are not bound, because Open and SelectClue fill
  // them at run time.
  b.Field("m_ClueItemContent", &AnalyzePanel::m_ClueItemContent)
      .Field("m_ScrollRect", &AnalyzePanel::m_ScrollRect)
      .Field("m_TitleText", &AnalyzePanel::m_TitleText)
      .Field("m_DesText", &AnalyzePanel::m_DesText)
      .Field("m_DesText2", &AnalyzePanel::m_DesText2)
      .Field("m_ConfirmImage", &AnalyzePanel::m_ConfirmImage)
      .Field("m_AnalyzeObj", &AnalyzePanel::m_AnalyzeObj)
      .Field("m_AskObj", &AnalyzePanel::m_AskObj)
      .Field("m_ClueItemLayout", &AnalyzePanel::m_ClueItemLayout)
      .Field("m_EntryHeight", &AnalyzePanel::m_EntryHeight)
      .Handler("Btn_Help", &AnalyzePanel::Btn_Help);
}

std::vector<std::shared_ptr<Clue>> AnalyzePanel::GetShortClues() const {
  return analyze_rules::SortClues(GameDataManager::Instance().GetMissionClues());
}

// Clears the selection and hides both widgets but leaves the texts as they are. Open therefore
// calls RefState afterwards, which writes the texts for an empty selection.
void AnalyzePanel::DropSelection() {
  if (m_NowSelectClue) m_NowSelectClue->UnSelect();
  m_NowSelectClue = engine::Ref<ClueItem>();
  if (m_AskObj) m_AskObj->gameObject()->SetActive(false);
  if (m_AnalyzeObj) {
    m_AnalyzeObj->Clear();
    m_AnalyzeObj->gameObject()->SetActive(false);
  }
}

// Tells whether an entry still waits for the player. Kind 1 is finished once analysed, kind 2 once
// questioned. An analysed kind 2 clue whose role is not in the mission yet does not count either,
// since there is nobody to question.
bool AnalyzePanel::NeedsAction(const Clue& c) {
  if (c.AnalyzeOrAsk == 1) return c.StateAnalyze != 1;
  if (c.AnalyzeOrAsk == 2) {
    if (c.StateAsk == 1) return false;
    if (c.StateAnalyze == 1 && !GameDataManager::Instance().GetMissionRoleByID(c.RoleID))
      return false;
  }
  return true;
}

int AnalyzePanel::FirstOpenEntry() const {
  for (size_t k = 0; k < m_ClueList.size(); ++k)
    if (m_ClueList[k] && NeedsAction(*m_ClueList[k])) return static_cast<int>(k);
  return -1;
}

void AnalyzePanel::Open(int GuideType) {
  DropSelection();
  if (m_ConfirmImage) {
    SetImageSprite("commtex", m_ConfirmImage.get(),
                   GameDataManager::Language() == 1 ? "confirm_cn" : "confirm_en");
    m_ConfirmImage->gameObject()->SetActive(false);
  }
  // The list has to be replaced before ResetAnalyzeClues, which sizes and fills the entries from
  // it. RefState then finds no selection and returns early, so opening the tab marks no clue as
  // seen and saves nothing.
  m_ClueList = GetShortClues();
  const std::string none = LanguageManager::GetText("SYS1108");
  SetText(m_TitleText, none);
  SetText(m_DesText, none);
  SetText(m_DesText2, none);
  ResetAnalyzeClues();
  RefState();
  m_AnalyzeItemOne = m_ClueItems.empty() ? engine::Ref<ClueItem>() : m_ClueItems.front();
  if (GuideType > 0) {
    int k = FirstOpenEntry();
    if (k >= 0) {
      if (auto* root = UIRoot::Instance()) {
        // The hand on the entry itself, wherever this layout puts it.
        if (k < static_cast<int>(m_ClueItems.size()) && m_ClueItems[k])
          root->ShowWeakGuide(m_ClueItems[k]->gameObject()->transform());
        else
          root->ShowWeakGuide(engine::Vector2{-180, 150 - m_EntryHeight * k});
      }
      // Remembered even when there is no UI root to show the hand, so that the next selection
      // takes the second guide step in SelectClue.
      m_GuideType = GuideType;
    }
  }
}

// Returns null when the content parent is absent or the layout yields no ClueItem; the caller must
// check. The callback tests its reference to the panel before it forwards the tap.
ClueItem* AnalyzePanel::MakeEntry() {
  if (!m_ClueItemContent) return nullptr;
  engine::GameObject* made = InstantiatePrefab(m_ClueItemLayout, m_ClueItemContent->gameObject());
  auto* entry = made ? made->GetComponent<ClueItem>() : nullptr;
  if (!entry) return nullptr;
  engine::Ref<AnalyzePanel> self(this);
  entry->OnSelCallBack = [self](ClueItem* item) {
    if (self) self->SelectClue(item);
  };
  return entry;
}

void AnalyzePanel::ResetAnalyzeClues() {
  // Entries are only added, never destroyed: going from five clues to three keeps five entries and
  // hides the last two. The break matters, because after a failed MakeEntry the size would not
  // grow and the loop would not end.
  while (m_ClueItems.size() < m_ClueList.size()) {
    ClueItem* entry = MakeEntry();
    if (!entry) break;
    m_ClueItems.emplace_back(entry);
  }
  for (size_t i = 0; i < m_ClueItems.size(); ++i) {
    ClueItem* entry = m_ClueItems[i].get();
    if (!entry) continue;
    entry->UnSelect();
    // Named by list position, so a script can tap the n-th entry.
    entry->gameObject()->set_name("ClueItem" + std::to_string(i));
    if (i < m_ClueList.size()) {
      entry->Refresh(m_ClueList[i], 0);
      entry->IsAnalyze = m_ClueList[i]->IsAnalyze;
      auto* rt = engine::RectTransform::Of(entry->gameObject());
      // Entries are placed by hand from the top down: with a height of 78 the third one, index 2,
      // sits at y -156.
      if (rt) rt->set_anchoredPosition({rt->anchoredPosition().x, -m_EntryHeight * i});
    } else {
      entry->Clear();
      entry->gameObject()->SetActive(false);
    }
  }
  if (m_ClueItemContent) {
    // The content must be as tall as all the clues together. At 78 per entry, six clues give 468
    // and keep the scroll position, while seven give 546 and jump to the top.
    const float height = m_EntryHeight * static_cast<float>(m_ClueList.size());
    m_ClueItemContent->set_sizeDelta({m_ClueItemContent->sizeDelta().x, height});
    if (height > 509 && m_ScrollRect) m_ScrollRect->set_verticalNormalizedPosition(1);
  }
}

void AnalyzePanel::SelectClue(ClueItem* entry) {
  // A repeated tap on the selected entry stops here, so it does not run RefState with its save and
  // follow-up again. The new selection is stored before RefState because that method reads it from
  // m_NowSelectClue.
  if (!entry || entry == m_NowSelectClue.get()) return;
  if (m_NowSelectClue) m_NowSelectClue->UnSelect();
  m_NowSelectClue = engine::Ref<ClueItem>(entry);
  entry->Select();
  RefState();
  if (m_GuideType > 0) {
    // Reset first, so the hand moves on only for the first selection after a guided Open.
    m_GuideType = 0;
    const Clue* c = entry->m_Info.get();
    bool done = !c || (c->AnalyzeOrAsk == 1 && c->StateAnalyze == 1) ||
                (c->AnalyzeOrAsk == 2 &&
                 (c->StateAsk == 1 || !GameDataManager::Instance().GetMissionRoleByID(c->RoleID)));
    auto* root = UIRoot::Instance();
    if (root && !done && m_AnalyzeObj && m_AnalyzeObj->m_ActionBtn)
      root->ShowWeakGuide(m_AnalyzeObj->m_ActionBtn->transform());
  }
}

void AnalyzePanel::SetSelAnalyzeItem(int index) {
  if (index < 0 || index >= static_cast<int>(m_ClueItems.size())) return;
  // The entry list alone is no sufficient bound: with five entries and three clues, index 4 exists
  // but is a hidden leftover.
  if (index >= static_cast<int>(m_ClueList.size())) return;
  SelectClue(m_ClueItems[index].get());
}

void AnalyzePanel::ShowCompeteAnalyze(const std::shared_ptr<Clue>& clue) {
  if (!clue) return;
  for (size_t i = 0; i < m_ClueItems.size() && i < m_ClueList.size(); ++i) {
    ClueItem* entry = m_ClueItems[i].get();
    // Compares IDs, so the caller's Clue need not be the same object as the one in the list.
    // UpdateItem runs first because SelectClue returns at once if this entry is already selected.
    // A clue that is not listed changes nothing.
    if (entry && entry->m_Info && entry->m_Info->ID == clue->ID) {
      entry->UpdateItem();
      SelectClue(entry);
      return;
    }
  }
}

void AnalyzePanel::ShowConfirmImage(bool anim) {
  if (!m_ConfirmImage) return;
  m_ConfirmImage->gameObject()->SetActive(true);
  if (!anim) return;
  if (auto* rt = engine::RectTransform::Of(m_ConfirmImage->gameObject())) {
    // A stamp animation still running would keep writing the size, so it is stopped before the
    // size jumps to 350 and shrinks to 98 within half a second.
    engine::DOKill(rt);
    rt->set_sizeDelta({350, 350});
    engine::DOSizeDelta(rt, {98, 98}, 0.5)->SetEase(engine::Ease::InBack);
  }
}

void AnalyzePanel::Btn_Help() {
  SoundManager::Instance()->PlayClickEffect();
  if (auto* tip = Window_UnLockTip::OpenWindow()) tip->OpenAnalyzeHelpTip();
}

// Redraws the detail area for the selected clue and records that it was seen. The branches build
// on each other: kinds other than 1 and 2 go first, then anything not analysed, so the last two
// handle only analysed clues, kind 2 and then kind 1.
void AnalyzePanel::RefState() {
  ClueItem* entry = m_NowSelectClue.get();
  if (!entry || !entry->m_Info) {
    SetText(m_TitleText, LanguageManager::GetText("SYS1046"));
    SetText(m_DesText, "");
    SetText(m_DesText2, "");
    return;
  }
  std::shared_ptr<Clue> clue = entry->m_Info;
  auto& data = GameDataManager::Instance();
  const std::vector<std::string> parts = clue->DescribeParts();
  SetText(m_TitleText, LanguageManager::GetText(clue->NameID));
  SetText(m_DesText, parts.empty() ? std::string() : LanguageManager::GetText(parts[0]));
  const bool analysed = clue->StateAnalyze == 1;
  if (clue->AnalyzeOrAsk != 1 && clue->AnalyzeOrAsk != 2) {
    // The mission's own reasons take precedence over the general lookup; if neither knows the ID,
    // the text is empty. This replaces the description set above.
    auto reason = data.GetMissionReasonByID(clue->ReasonID);
    if (!reason) reason = data.GetReasonById(clue->ReasonID);
    SetText(m_DesText, reason ? LanguageManager::GetText(reason->DescribeID) : std::string());
    if (m_AnalyzeObj) m_AnalyzeObj->gameObject()->SetActive(false);
    if (m_AskObj) m_AskObj->gameObject()->SetActive(false);
  } else if (!analysed) {
    if (m_ConfirmImage) m_ConfirmImage->gameObject()->SetActive(false);
    if (m_AskObj) m_AskObj->gameObject()->SetActive(false);
    if (m_AnalyzeObj) {
      m_AnalyzeObj->gameObject()->SetActive(true);
      m_AnalyzeObj->SetClueItem(entry);
    }
    SetText(m_DesText2, LanguageManager::GetText(clue->IsAnalyze ? "SYS1040" : "SYS1045"));
  } else if (clue->AnalyzeOrAsk == 2) {
    if (m_AnalyzeObj) m_AnalyzeObj->gameObject()->SetActive(false);
    if (m_AskObj) {
      m_AskObj->gameObject()->SetActive(true);
      m_AskObj->m_AnalyzePanel = engine::Ref<AnalyzePanel>(this);
      m_AskObj->SetClueItem(entry);
    }
    // Viewing moves an unquestioned clue from group 0 to group 1 of ListGroup, which shows the
    // next time the list is sorted.
    clue->IsView = true;
    // The second description part is the text for after the analysis. With only one part, that one
    // is reused and the configuration error logged. Either text stays visible only once the
    // question is done; before that the B5224 text replaces it below.
    if (parts.size() >= 2) {
      SetText(m_DesText2, LanguageManager::GetText(parts[1]));
    } else {
      SetText(m_DesText2, parts.empty() ? std::string() : LanguageManager::GetText(parts[0]));
      engine::Debug::LogError("线索分析描述配置错误-----------ID: " + clue->ID);
    }
    if (clue->StateAsk == 1) {
      ShowConfirmImage(false);
    } else {
      if (m_ConfirmImage) m_ConfirmImage->gameObject()->SetActive(false);
      SetText(m_DesText2, LanguageManager::GetText("B5224"));
    }
  } else {
    if (m_AnalyzeObj) m_AnalyzeObj->gameObject()->SetActive(false);
    if (m_AskObj) m_AskObj->gameObject()->SetActive(false);
    FollowUpAnalysed(clue, entry);
  }
  // The flag is cleared before the entry, the red icon and the save are handled, so all three work
  // with the clue as already seen.
  clue->isNew = false;
  entry->UpdateItem();
  NotificationCenter::Instance().DoNotificationCenter(NotificationName::RefreshRedIcon);
  data.SaveMissionClues();
}

// Passes the rest of the work to UnLockGuess as a callback. The callback relies on neither the
// panel nor the entry still showing this clue and checks both before touching them. It runs for
// later views too; only the sound and the stamp animation are limited to the first.
void AnalyzePanel::FollowUpAnalysed(const std::shared_ptr<Clue>& clue, ClueItem* entry) {
  engine::Ref<AnalyzePanel> self(this);
  engine::Ref<ClueItem> item(entry);
  GameFactory::UnLockGuess(clue->ChatID, clue->GuessID, [self, item, clue] {
    // Must be read before IsView is set below, or the first view could no longer be told apart.
    const bool firstView = !clue->IsView;
    if (firstView)
      DelayCallAction::Instance()->DelayStart(
          0.3f, [] { SoundManager::Instance()->PlayEffect(SoundName::stamp_e); });
    const MissionName loaded = MissionManager::nowMissionName;
    if (loaded == MissionName::Mission1 && !GameDataManager::GetWatchChatData("S6114")) {
      GameFactory::StartChat(
          "S6114",
          [](const std::string&) {
            if (auto* w = Window_Analyze::GetWindow(); w && w->IsOpen) w->OpenGuide();
          },
          true);
    }
    // Extra steps tied to single clues. In Mission3, clue 1307 reports 13071 to the case here and
    // then its own ID at the end like every other clue.
    if (loaded == MissionName::Mission2 && clue->ID == "1216") GameAnalysis::SetUserLevel(9);
    if (loaded == MissionName::Mission3 && clue->ID == "1307")
      analyze_rules::CaseAnalyzeOk("13071");
    if (loaded == MissionName::Mission3 && clue->ID == "1325") {
      analyze_rules::CaseAnalyzeOk("1325");
      if (auto* m = MissionManager::Instance()) m->OpenPanelByNameNoAnim("过道");
    }
    if (self) self->ShowConfirmImage(firstView);
    clue->IsView = true;
    // Entries are reused, so this one may hold another clue by now.
    if (item && item->m_Info == clue) item->UpdateItem();
    auto& data = GameDataManager::Instance();
    data.AddReason(clue->ReasonID, true);
    // Writes the text only while the entry is still selected; otherwise it would overwrite the
    // description of another clue. The lookup follows AddReason so that a reason added there can
    // be found.
    if (self && self->m_NowSelectClue.get() == item.get()) {
      auto reason = data.GetMissionReasonByID(clue->ReasonID);
      SetText(self->m_DesText2, reason ? LanguageManager::GetText(reason->DescribeID) : "");
    }
    data.SaveMissionClues();
    analyze_rules::CaseAnalyzeOk(clue->ID);
  });
}
