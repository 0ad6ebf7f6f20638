/*
 * Fills and runs the popup in which the player picks a reason for one slot of a reasoning map.
 * ShowSelPop stores the slot, its current pick and the last failed pick, dresses the cells and
 * sets the buttons. Taps on cells come back through ItemSelect, and Btn_SelAction hands the chosen
 * cell to the caller's callback once Hide has closed the popup. Reveal records that the video was
 * watched and rebuilds the popup from the stored arguments. The tutorial steps start from the end
 * of the opening animation, which is also when an animated popup first counts as shown.
 */
#include "game/investigation/reason_sel_pop.h"

#include "engine/debug.h"
#include "engine/dotween.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guide.h"
#include "game/investigation/guide_spots.h"
#include "game/investigation/reason_pop_sel_item.h"
#include "game/investigation/window_analyze.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/field_setters.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(ReasonSelPop);

namespace {
// Accepts an unset reference, so a layout without one of these objects loses only that object.
void Shown(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
using field_setters::SetText;
void Toast(const std::string& text) {
  if (UIRoot* root = UIRoot::Instance()) root->ShowFloatingText(text);
}
bool Done(const char* step) {
  return GameDataManager::GetGuideData(step, false);
}
}  // namespace

void ReasonSelPop::Bind(engine::TypeBuilder<ReasonSelPop>& b) {
  // The selection, the slot data and isShow are not registered here; they get their values at run
  // time from ShowSelPop and ItemSelect.
  b.Field("m_PopTran", &ReasonSelPop::m_PopTran)
      .Field("m_TitleName", &ReasonSelPop::m_TitleName)
      .Field("m_DesText", &ReasonSelPop::m_DesText)
      .Field("m_BtnNameText", &ReasonSelPop::m_BtnNameText)
      .Field("m_PopSelItems", &ReasonSelPop::m_PopSelItems)
      .Field("m_BtnTran", &ReasonSelPop::m_BtnTran)
      .Field("m_GetOkEvidenceBtn", &ReasonSelPop::m_GetOkEvidenceBtn)
      .Field("m_ErrText", &ReasonSelPop::m_ErrText)
      .Field("m_InfoObj", &ReasonSelPop::m_InfoObj)
      .Field("m_ErrInfoObj", &ReasonSelPop::m_ErrInfoObj)
      .Field("m_TipText", &ReasonSelPop::m_TipText)
      .Handler("Btn_SelAction", &ReasonSelPop::Btn_SelAction)
      .Handler("Btn_ClosePop", &ReasonSelPop::Btn_ClosePop)
      .Handler("Btn_LookAd", &ReasonSelPop::Btn_LookAd)
      .Handler("Btn_OpenAnalyzePanel", &ReasonSelPop::Btn_OpenAnalyzePanel)
      .Handler("Btn_GoScene", &ReasonSelPop::Btn_GoScene);
}

void ReasonSelPop::SetActiveConfirmBtn(bool flag) {
  Shown(m_BtnTran, flag);
}

void ReasonSelPop::SetActiveEvidenceBtn(bool flag) {
  // isLookAd outranks the flag: once the video was watched for this slot, a call with true still
  // hides the button (true && !true is false). m_needReason has to be the current slot before this
  // is called.
  Shown(m_GetOkEvidenceBtn, flag && !(m_needReason && m_needReason->isLookAd));
}

void ReasonSelPop::ShowHint(const char* textID) {
  Shown(m_ErrInfoObj, true);
  SetText(m_TipText, LanguageManager::GetText(textID));
  Shown(m_InfoObj, false);
}

void ReasonSelPop::ShowInfo() {
  Shown(m_ErrInfoObj, false);
  Shown(m_InfoObj, true);
}

bool ReasonSelPop::IsErr(const std::string& reasonID) const {
  // An empty m_ErrReasonID means there is no failed pick; without that test the empty id of a
  // placeholder would equal it and count as wrong. The second half finds ids that the slot itself
  // has on its list of errors.
  return (!m_ErrReasonID.empty() && reasonID == m_ErrReasonID) ||
         (m_needReason && m_needReason->IsInErrIds(reasonID));
}

ReasonPopSelItem* ReasonSelPop::FirstCell() const {
  return m_PopSelItems.empty() ? nullptr : m_PopSelItems.front().get();
}

void ReasonSelPop::ShowSelPop(const std::shared_ptr<GuessNeedReasons>& needReason,
                              const std::string& reasonID, const std::string& errReasonID,
                              const std::shared_ptr<GuessReasonMapItem>& mapData, SelAction onSel,
                              bool showAnim) {
  m_needReason = needReason;
  m_ReasonID = reasonID;
  m_ErrReasonID = errReasonID;
  m_mapData = mapData;
  // Without map data both flags are false, so the popup behaves as for a map that was not checked
  // yet.
  m_IsVerify = mapData && mapData->IsVerify;
  m_IsAlreadyVerify = mapData && mapData->IsAlreadyVerify;
  // Known again from this slot's candidates, never from the last slot's.
  m_ReasonOkID.clear();
  m_SelectItem = engine::Ref<ReasonPopSelItem>();
  SetText(m_TitleName, "");
  SetText(m_DesText, LanguageManager::GetText("SYS1102"));
  engine::Ref<ReasonSelPop> self(this);
  for (auto& cell : m_PopSelItems) {
    if (!cell) continue;
    cell->Clear();
    // The callback is kept by the cell and may run when the popup is gone, so it holds a Ref and
    // tests it before use.
    cell->OnSelAction = [self](ReasonPopSelItem* c) {
      if (self) self->ItemSelect(c);
    };
  }
  if (!needReason) return;
  auto& data = GameDataManager::Instance();
  const auto& candidates = needReason->ChoiceReasonIDS;
  // With 7 candidates and 6 cells, for example, the loop below stops after 6 and the seventh
  // cannot be picked; the log line is the only sign of it.
  if (candidates.size() > m_PopSelItems.size())
    engine::Debug::LogError("候选线索多于格子: " + needReason->ReasonID + " " +
                            std::to_string(candidates.size()) + " > " +
                            std::to_string(m_PopSelItems.size()));
  bool anyOwned = false;
  for (size_t i = 0; i < candidates.size() && i < m_PopSelItems.size(); ++i) {
    ReasonPopSelItem* cell = m_PopSelItems[i].get();
    if (!cell) continue;
    const std::string& id = candidates[i];
    const bool right = id == needReason->ReasonID;
    // A candidate the player does not own still takes up its cell, but without SetItemInfo, and
    // does not count towards anyOwned.
    if (!data.GetMissionReasonByID(id)) {
      cell->gameObject()->SetActive(true);
      if (right) {
        cell->ShowDebugImage(needReason->isLookAd);
        m_ReasonOkID = id;
      }
      continue;
    }
    anyOwned = true;
    cell->SetItemInfo(id);
    // The pick that just failed joins the slot's list and is saved once; a reopening with the same
    // errReasonID finds it there and only draws the mark.
    if (!errReasonID.empty() && id == errReasonID) {
      cell->ShowErrIcon();
      if (!needReason->IsInErrIds(id)) {
        needReason->AddErrIDs(id);
        data.SaveMissionGuessData();
      }
    } else if (needReason->IsInErrIds(id)) {
      cell->ShowErrIcon();
    }
    // Brings back the earlier pick. The steps after the loop set m_ErrText and the info area
    // again, so they have the last word over what ItemSelect does here.
    if (!reasonID.empty() && id == reasonID) ItemSelect(cell);
    if (right) {
      cell->ShowDebugImage(needReason->isLookAd);
      m_ReasonOkID = id;
    } else if (needReason->isLookAd) {
      // After the video an owned candidate other than the right one is marked wrong even if it was
      // never tried. This mark is only drawn, not added to the saved list.
      cell->ShowErrIcon();
    }
  }
  OnSelAction = std::move(onSel);
  Shown(m_ErrText, false);
  // A verified map just shows its info. Otherwise the slot is open for a pick if the map was not
  // checked yet or the slot already holds the right reason; a checked map whose slot holds another
  // id gets the SYS1103 hint.
  if (m_IsVerify) {
    SetActiveConfirmBtn(false);
    SetActiveEvidenceBtn(false);
    ShowInfo();
  } else if (!m_IsAlreadyVerify || reasonID == needReason->ReasonID) {
    SetActiveConfirmBtn(true);
    SetActiveEvidenceBtn(true);
    ShowInfo();
  } else {
    ShowHint("SYS1103");
    SetActiveEvidenceBtn(true);
  }
  // Has to follow the branches above, because the ShowInfo in them would hide this hint again.
  if (!anyOwned) ShowHint("SYS1004");
  gameObject()->SetActive(true);
  gameObject()->SetAsLastSibling();
  // Reveal takes this path: the popup is at full size and closable at once, and TutorialChain is
  // not started a second time.
  if (!showAnim || !m_PopTran) {
    if (m_PopTran) m_PopTran->set_localScale({1, 1, 1});
    isShow = true;
    return;
  }
  // isShow stays false until the half-second tween ends, so Btn_ClosePop ignores taps while the
  // popup is still growing.
  isShow = false;
  // A tween left from an earlier opening would go on driving the same scale, so it is stopped
  // before the scale is reset.
  engine::DOKill(m_PopTran.get());
  m_PopTran->set_localScale({0, 0, 1});
  engine::DOScale(m_PopTran.get(), engine::Vector3{1, 1, 1}, 0.5)
      ->SetEase(engine::Ease::OutBack)
      ->OnComplete([self] {
        if (!self) return;
        self->isShow = true;
        self->TutorialChain();
      });
}

void ReasonSelPop::ItemSelect(ReasonPopSelItem* cell) {
  if (!cell) return;
  // Comes before Select, so tapping the selected cell again leaves it selected instead of
  // switching it off.
  if (m_SelectItem) m_SelectItem->UnSelect();
  const std::string& id = cell->m_ReasonID;
  if (!id.empty())
    if (auto reason = GameDataManager::Instance().GetReasonById(id)) {
      SetText(m_TitleName, LanguageManager::GetText(reason->NameID));
      SetText(m_DesText, LanguageManager::GetText(reason->DescribeID));
    }
  m_SelectItem = engine::Ref<ReasonPopSelItem>(cell);
  cell->Select();
  // A placeholder can hold the selection, but Btn_SelAction refuses it by the same empty id.
  if (id.empty()) {
    ShowHint("SYS1004");
    // A verified map is read-only, placeholders included.
    SetActiveEvidenceBtn(!m_IsVerify);
    SetActiveConfirmBtn(!m_IsVerify);
    return;
  }
  // A reason known to be wrong can be looked at but not confirmed.
  if (IsErr(id)) {
    SetActiveConfirmBtn(false);
    SetActiveEvidenceBtn(true);
    Shown(m_ErrText, true);
  } else {
    SetActiveConfirmBtn(!m_IsVerify);
    SetActiveEvidenceBtn(!m_IsVerify);
    Shown(m_ErrText, false);
  }
  ShowInfo();
}

void ReasonSelPop::Btn_SelAction() {
  SoundManager::Instance()->PlayClickEffect();
  ReasonPopSelItem* cell = m_SelectItem.get();
  if (!OnSelAction || !cell) {
    Toast("请先从上方选择证据");
    return;
  }
  if (cell->m_ReasonID.empty()) {
    Toast("请先从上方选择已有的证据");
    return;
  }
  // Hide clears OnSelAction, so the callback is copied first. Calling it after Hide also lets it
  // open the popup again without that being undone here.
  SelAction action = OnSelAction;
  Hide();
  action(cell);
}

void ReasonSelPop::Hide() {
  isShow = false;
  OnSelAction = nullptr;
  if (m_SelectItem) m_SelectItem->UnSelect();
  m_SelectItem = engine::Ref<ReasonPopSelItem>();
  gameObject()->SetActive(false);
  SetText(m_DesText, "");
}

void ReasonSelPop::Btn_ClosePop() {
  if (!isShow) return;
  SoundManager::Instance()->PlayClickEffect();
  // Closing with nothing picked while this tutorial step is still open points the player at the
  // close button of the window behind.
  if (!m_SelectItem && !Done("分析窗口关闭"))
    if (Window_Analyze* w = Window_Analyze::GetWindow()) w->GuideCloseWindow(nullptr);
  Hide();
}

void ReasonSelPop::Btn_LookAd() {
  SoundManager::Instance()->PlayClickEffect();
  if (GameDataManager::IsDebugTest) {
    Toast("当前为调试模式");
    Reveal();
    return;
  }
  engine::Ref<ReasonSelPop> self(this);
  GameFactory::ShowRewardAd([self](bool ok) {
    // The answer comes later, when the popup may be gone; without ok nothing is revealed.
    if (ok && self) self->Reveal();
  });
}

void ReasonSelPop::Reveal() {
  if (!m_needReason) return;
  // Set before the rebuild, because ShowSelPop reads isLookAd to place the marks and to keep the
  // evidence button hidden.
  m_needReason->isLookAd = true;
  GameDataManager::Instance().SaveMissionGuessData();
  // OnSelAction is passed by value, so the copy is simply put back near the end of the call and
  // confirming still works after the reveal.
  ShowSelPop(m_needReason, m_ReasonID, m_ErrReasonID, m_mapData, OnSelAction, false);
  // A placeholder has an empty id and cannot match, so this loop selects nothing when the right
  // reason is not owned.
  for (auto& cell : m_PopSelItems)
    if (cell && !m_ReasonOkID.empty() && cell->m_ReasonID == m_ReasonOkID) {
      ItemSelect(cell.get());
      break;
    }
  GameAnalysis::VideoGuessReason();
}

void ReasonSelPop::Btn_OpenAnalyzePanel() {
  SoundManager::Instance()->PlayClickEffect();
  if (!GameDataManager::Instance().IsMissionClueAnalyzeAll())
    if (Window_Analyze* w = Window_Analyze::GetWindow()) {
      // -1 matches no tab, so Toggle_Sel opens the clue tab anew even if it is already in front.
      // The first entry is selected last, once the panel has been opened.
      w->toggleIndex = -1;
      w->Toggle_Sel(1, 0);
      w->OpenGuide();
      w->SetSelAnalyzeItem(0);
    }
  Hide();
}

void ReasonSelPop::Btn_GoScene() {
  SoundManager::Instance()->PlayClickEffect();
  Window_Analyze::CloseWindow_Analyze();
  Hide();
}

// Takes at most one branch per animated opening, chosen by the first step not done yet: guide6_1,
// guide7_1, guide8_1, then guide8_2.
void ReasonSelPop::TutorialChain() {
  ReasonPopSelItem* first = FirstCell();
  engine::GameObject* cell = first ? first->gameObject() : nullptr;
  engine::Ref<ReasonSelPop> self(this);
  // Finds the button when the spot is about to be placed, since the popup may be gone by the time
  // the dialogue ends.
  auto confirm = [self]() -> engine::GameObject* { return self ? self->m_BtnTran.get() : nullptr; };
  if (!Done("guide6_1")) {
    guide_spots::SpotOn(cell, "guide6_1", 60, [confirm] {
      GameFactory::StartChat(
          "S6109",
          [confirm](const std::string&) {
            guide_spots::SpotOn(confirm(), "guide6_2", 60, nullptr);
          },
          false);
    });
  } else if (!Done("guide7_1")) {
    guide_spots::SpotOn(cell, "guide7_1", 0, [confirm] {
      GameFactory::StartChat(
          "S6110",
          [confirm](const std::string&) { guide_spots::SpotOn(confirm(), "guide7_2", 0, nullptr); },
          false);
    });
  } else if (!Done("guide8_1")) {
    // Saved before the dialogue starts, so the next opening moves on to guide8_2 even if this
    // dialogue's callback did not run.
    GameDataManager::SaveGuideData("guide8_1");
    GameFactory::StartChat(
        "S6111",
        [](const std::string&) {
          if (Guide* guide = Guide::Instance())
            guide->InitClick(376.8552f, 0, 60, "ReasonSelPopMask", nullptr, 0);
        },
        false);
  } else if (!Done("guide8_2")) {
    guide_spots::SpotOn(cell, "guide8_2", 60,
                        [confirm] { guide_spots::SpotOn(confirm(), "guide8_3", 60, nullptr); });
  }
}
