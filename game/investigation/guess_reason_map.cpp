/*
 * Ties the slots and nodes found under the map's root to the guess's saved entry. Open collects
 * the slots, restores their reasons and sets the verify button; a tap on a slot opens the picker,
 * whose answer goes to the slot, then to the saved entry, then to the button. Verify plays the
 * overlay, Check compares the slots with their right reasons, and a success leads to
 * SuccessFollowUp, which picks the chat or guide step for that guess. IsVerifyOver stays true
 * along this path and blocks a second paid check, so each way out has to clear it.
 */
#include "game/investigation/guess_reason_map.h"

#include <random>

#include "core/timing/delay_call_action.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guess_reason_panel.h"
#include "game/investigation/guide.h"
#include "game/investigation/guide_spots.h"
#include "game/investigation/reason_map_item.h"
#include "game/investigation/reason_node.h"
#include "game/investigation/reason_pop_sel_item.h"
#include "game/investigation/reason_sel_pop.h"
#include "game/investigation/verify_animation.h"
#include "game/investigation/window_analyze.h"
#include "game/investigation/window_chat.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/window_unlocktip_reveal.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(GuessReasonMap);

namespace {

// A function-local static is built on first use, so it does not depend on the order in which other
// statics are set up.
engine::Ref<GuessReasonMap>& Current() {
  static engine::Ref<GuessReasonMap> current;
  return current;
}

// The range includes both ends, so seven ids give an index from 0 to 6. The list must not be
// empty: size() - 1 would wrap around to a huge index. The result refers into the list, which
// therefore has to outlive it; the two lists used here are static.
const std::string& Pick(const std::vector<std::string>& ids) {
  static std::mt19937 rng{std::random_device{}()};
  return ids[std::uniform_int_distribution<size_t>(0, ids.size() - 1)(rng)];
}

bool Verified(const std::string& guessID) {
  return GameDataManager::Instance().IsMissionGuessVerify(guessID);
}

// Both ends count, and the number is appended without padding: 5001 to 5007 with "G" asks for
// G5001 up to G5007. One unverified guess ends the loop with false.
bool AllVerified(int from, int to, const char* prefix) {
  for (int i = from; i <= to; ++i)
    if (!Verified(prefix + std::to_string(i))) return false;
  return true;
}

}  // namespace

void GuessReasonMap::Bind(engine::TypeBuilder<GuessReasonMap>&) {}

GuessReasonMap* GuessReasonMap::Instance() {
  return Current().get();
}

const std::vector<std::string>& GuessReasonMap::SuccessParagraphs() {
  static const std::vector<std::string> ids{"S6069", "S6070", "S6071", "S6072",
                                            "S6062", "S6063", "S6064"};
  return ids;
}

const std::vector<std::string>& GuessReasonMap::FailureParagraphs() {
  static const std::vector<std::string> ids{"SA1065", "SA1066", "SA1067"};
  return ids;
}

void GuessReasonMap::Awake() {
  Current() = engine::Ref<GuessReasonMap>(this);
}

// Looks at direct children alone and gives each the first role that matches: slot, root node, then
// second-level node. The order of the children becomes the order of m_ReasonItems, and the guide
// steps rely on it when they point at the slots with index 0, 1 and 2, so moving slots in the
// layout moves those hints too.
void GuessReasonMap::GetReasonItem() {
  // Open runs again when the same guess is shown again; without the clear its slots would be
  // listed twice and IsFilled would compare against a doubled count.
  m_ReasonItems.clear();
  engine::Ref<GuessReasonMap> self(this);
  for (const auto& child : gameObject()->children()) {
    if (auto* slot = child->GetComponent<ReasonMapItem>()) {
      slot->OnClickAction = [self](ReasonMapItem* s) {
        if (self) self->ReasonItemClick(s);
      };
      m_ReasonItems.emplace_back(slot);
    } else if (auto* root = child->GetComponent<ReasonNode>()) {
      m_SelReasonNode = engine::Ref<ReasonNode>(root);
      root->OnClickAction = [self](ReasonNode* n) {
        if (self) self->OnNodeClick(n);
      };
    } else if (auto* node = child->GetComponent<ReasonNodeLv2>()) {
      node->OnClickAction = [self](ReasonNodeLv2* n) {
        if (self) self->OnNodeLv2Click(n);
      };
    }
  }
}

void GuessReasonMap::Open(const std::shared_ptr<GuessDataInfo>& guess, ReasonSelPop* pop) {
  m_GuessInfo = guess;
  m_Pop = engine::Ref<ReasonSelPop>(pop);
  // The slots and the root node have to be collected first, as the picture and the restoring below
  // work on them.
  GetReasonItem();
  if (!guess) return;
  // The guess's picture is the case's own, not the layout's.
  if (engine::GameObject* icon =
          m_SelReasonNode ? m_SelReasonNode->gameObject()->FindChild("Icon") : nullptr)
    GameFactory::ChangeImageSprite(MissionNameText(MissionManager::nowMissionName),
                                   icon->GetComponent<engine::Image>(), guess->GuessID);
  m_GuessMapItemData = GameDataManager::Instance().GetMissionGuessMapDataByID(guess->GuessID);
  if (m_GuessMapItemData) {
    // Records are matched to slots by the right reason's id, not by position. A record without
    // such a slot is passed over, and a slot without a record keeps the state it had.
    for (const auto& record : m_GuessMapItemData->GRMapInfoList) {
      if (!record) continue;
      for (auto& slot : m_ReasonItems) {
        if (!slot || slot->RightReasonID() != record->RightReasonID) continue;
        slot->SetReasonId(record->ReasonID);
        if (record->IsShowErrTip) slot->ShowErrIcon();
      }
    }
    if (m_SelReasonNode) m_SelReasonNode->VerifyIconVisiable(false);
  }
  // Comes after the restore, when m_GuessMapItemData is this guess's entry and not the one of an
  // earlier Open.
  UpdateActionBtn();
  if ((MissionManager::nowMissionName == MissionName::Mission1) &&
      !GameDataManager::GetGuideData("推论1", false)) {
    engine::Ref<GuessReasonMap> self(this);
    GameFactory::StartChat(
        "S6108",
        [self](const std::string&) {
          if (self && !self->m_ReasonItems.empty() && self->m_ReasonItems.front())
            guide_spots::SpotOn(self->m_ReasonItems.front()->gameObject(), "推论1", 60, nullptr);
        },
        true);
  }
  MissionVerify();
}

// Catches up on a chat that is still unwatched although the seven guesses are verified, for
// instance when the game was left before it played. SuccessFollowUp makes the same test right
// after a check.
void GuessReasonMap::MissionVerify() {
  if (!(MissionManager::nowMissionName == MissionName::Mission5) ||
      GameDataManager::GetWatchChatData("S6174"))
    return;
  if (!AllVerified(5001, 5007, "G")) return;
  engine::Ref<GuessReasonMap> self(this);
  GameFactory::StartChat(
      "S6174",
      [self](const std::string&) {
        if (self) self->IsVerifyOver = false;
      },
      true);
}

void GuessReasonMap::UpdateMap() {
  if (GameDataManager::GetGuideData("guide8_5", false)) return;
  // Saved before the spot is shown, so this step runs once even if the map has no third slot.
  GameDataManager::SaveGuideData("guide8_5");
  if (m_ReasonItems.size() > 2 && m_ReasonItems[2])
    guide_spots::SpotOn(m_ReasonItems[2]->gameObject(), "guide8", 60, nullptr);
}

// Compares counts instead of looking into the slots. SaveMap keeps one record for each right
// reason, so with three slots two records give false and the third gives true, while changing a
// filled slot leaves the count alone. Without an entry, only a map with no slots counts as filled.
bool GuessReasonMap::IsFilled() const {
  if (!m_GuessMapItemData) return m_ReasonItems.empty();
  return m_GuessMapItemData->GRMapInfoList.size() == m_ReasonItems.size();
}

void GuessReasonMap::UpdateActionBtn() {
  GuessReasonPanel* panel = m_GuessReasonPanel.get();
  if (!panel) return;
  // A verified guess shows its mark in place of the button. The early return matters, since
  // SetActionBtnEnabled below hides that mark.
  if (m_GuessMapItemData && m_GuessMapItemData->IsVerify) {
    panel->SetActionBtnActive(false, false);
    return;
  }
  panel->SetActionBtnActive(true, false);
  panel->SetActionBtnEnabled(m_GuessMapItemData && IsFilled());
}

// Finds the need by the slot's right reason, and falls back to the slot's position when the
// configuration has no such id: with three needs, m_Index 0 to 2 is accepted and anything else
// gives null. The returned pointer shares ownership with m_GuessInfo while pointing at one element
// of its list, so the guess stays alive as long as the picker holds the need. The list must not be
// resized in that time, or the element would move.
std::shared_ptr<GuessNeedReasons> GuessReasonMap::NeedOf(const ReasonMapItem& slot) const {
  if (!m_GuessInfo) return nullptr;
  auto& needs = m_GuessInfo->GuessNeedReasons;
  for (auto& need : needs)
    if (need.ReasonID == slot.RightReasonID())
      return std::shared_ptr<GuessNeedReasons>(m_GuessInfo, &need);
  engine::Debug::LogError("猜想ID=" + m_GuessInfo->GuessID +
                          ",猜想配置错误,没有对应的线索 线索ID=" + slot.m_RightReasonID);
  if (slot.m_Index < 0 || slot.m_Index >= static_cast<int>(needs.size())) return nullptr;
  return std::shared_ptr<GuessNeedReasons>(m_GuessInfo, &needs[slot.m_Index]);
}

void GuessReasonMap::ReasonItemClick(ReasonMapItem* slot) {
  if (!slot || !m_Pop) return;
  std::shared_ptr<GuessNeedReasons> need = NeedOf(*slot);
  if (!need) return;
  engine::Ref<GuessReasonMap> self(this);
  engine::Ref<ReasonMapItem> item(slot);
  // The picker answers later, when the map or the slot may be gone, hence the Refs tested in the
  // callback. SaveMap has to run before UpdateActionBtn, which counts the saved records: the pick
  // that fills the last slot enables the button at once.
  m_Pop->ShowSelPop(
      need, slot->m_ReasonId, slot->m_ErrReasonID, m_GuessMapItemData,
      [self, item, need](ReasonPopSelItem* cell) {
        if (!self || !item || !cell) return;
        const std::string reason = cell->m_ReasonID;
        item->SetReasonIdAin(reason);
        self->SaveMap(0, reason, need->ReasonID);
        self->UpdateActionBtn();
        self->AfterConfirmGuide();
      },
      true);
}

// Takes one guide step per confirmed pick, the first whose flag is not yet saved. With "guide7"
// saved and "guide8" not, the third slot is lit; the later steps wait for further picks.
void GuessReasonMap::AfterConfirmGuide() {
  auto slotAt = [this](size_t i) -> engine::GameObject* {
    return i < m_ReasonItems.size() && m_ReasonItems[i] ? m_ReasonItems[i]->gameObject() : nullptr;
  };
  if (!GameDataManager::GetGuideData("guide7", false)) {
    guide_spots::SpotOn(slotAt(1), "guide7", 60, nullptr);
  } else if (!GameDataManager::GetGuideData("guide8", false)) {
    guide_spots::SpotOn(slotAt(2), "guide8", 60, nullptr);
  } else if (!GameDataManager::GetGuideData("分析窗口关闭", false)) {
    if (Window_Analyze* w = Window_Analyze::GetWindow()) w->GuideCloseWindow(nullptr);
  } else if (!GameDataManager::GetGuideData("猜想验证按钮", false)) {
    GuessReasonPanel* panel = m_GuessReasonPanel.get();
    if (panel && panel->m_ActionBtnObj)
      guide_spots::SpotOn(panel->m_ActionBtnObj.get(), "猜想验证按钮", 60, nullptr);
  }
}

// Adds or updates the record of one right reason. A first pick appends a record, and a later pick
// for the same slot rewrites it, which keeps the count that IsFilled reads correct. A new pick
// also drops the error mark left by a failed check, so it does not come back on the next Open.
void GuessReasonMap::SaveMap(int index, const std::string& reasonID,
                             const std::string& rightReasonID) {
  auto& data = GameDataManager::Instance();
  if (!m_GuessMapItemData) {
    m_GuessMapItemData = std::make_shared<GuessReasonMapItem>();
    m_GuessMapItemData->GusesID = m_GuessInfo ? m_GuessInfo->GuessID : std::string();
  }
  if (auto record = m_GuessMapItemData->GetGRMapInfoByRightID(rightReasonID)) {
    record->ReasonID = reasonID;
    record->IsShowErrTip = false;
  } else {
    auto made = std::make_shared<GRMapInfo>();
    made->index = index;
    made->ReasonID = reasonID;
    made->RightReasonID = rightReasonID;
    m_GuessMapItemData->GRMapInfoList.push_back(made);
  }
  data.AddGuessMap(m_GuessMapItemData);
  // The store keeps its own entry when the guess had none: work on that one.
  if (m_GuessInfo)
    if (auto stored = data.GetMissionGuessMapDataByID(m_GuessInfo->GuessID))
      m_GuessMapItemData = stored;
}

// Despite its name the lookup goes by the right reason's id, and it gives null while the guess has
// no entry or no such record.
std::shared_ptr<GRMapInfo> GuessReasonMap::GetMapItemByIndex(
    const std::string& rightReasonID) const {
  return m_GuessMapItemData ? m_GuessMapItemData->GetGRMapInfoByRightID(rightReasonID) : nullptr;
}

// Keeps a single selection: the second-level node is released and the panel goes back to the
// guess's own texts.
void GuessReasonMap::OnNodeClick(ReasonNode* node) {
  if (m_SelReasonNodeLv2) m_SelReasonNodeLv2->UnSelect();
  m_SelReasonNodeLv2 = engine::Ref<ReasonNodeLv2>();
  m_SelReasonNode = engine::Ref<ReasonNode>(node);
  if (m_GuessReasonPanel) m_GuessReasonPanel->ShowGuessInfo();
}

void GuessReasonMap::OnNodeLv2Click(ReasonNodeLv2* node) {
  if (m_SelReasonNodeLv2 && m_SelReasonNodeLv2.get() != node) m_SelReasonNodeLv2->UnSelect();
  // The root is unselected but still referenced, because SuccessFollowUp later plays the verified
  // icon on it.
  if (m_SelReasonNode) m_SelReasonNode->UnSelect();
  m_SelReasonNodeLv2 = engine::Ref<ReasonNodeLv2>(node);
  if (m_GuessReasonPanel && node) m_GuessReasonPanel->ShowReasonInfo(node->ID);
}

void GuessReasonMap::Verify() {
  if (!m_GuessInfo) return;
  GameAnalysis::StartVerify(m_GuessInfo->GuessID);
  // Set before the overlay starts, since Btn_Verify tests it to refuse taps while the overlay and
  // the chats run.
  IsVerifyOver = true;
  SoundManager::Instance()->PlayEffect(SoundName::validationimg_e);
  engine::Ref<GuessReasonMap> self(this);
  auto check = [self] {
    if (self) self->Check();
  };
  if (VerifyAnimation* overlay = VerifyAnimation::Instance()) {
    overlay->ShowAinmation(check);
  } else {
    engine::Debug::LogError("no verification overlay: the map is checked at once");
    check();
  }
}

void GuessReasonMap::Check() {
  auto& data = GameDataManager::Instance();
  // A guess can reach the check with nothing saved; it gets an entry here, so the result has
  // somewhere to be stored.
  if (!m_GuessMapItemData && m_GuessInfo) {
    data.NewGuessMap(m_GuessInfo->GuessID);
    m_GuessMapItemData = data.GetMissionGuessMapDataByID(m_GuessInfo->GuessID);
  }
  if (!m_GuessMapItemData) {
    engine::Debug::LogError("no map entry to check for " + m_GuessInfo->GuessID);
    IsVerifyOver = false;
    return;
  }
  std::string wrongNames;
  bool allRight = true;
  // Goes through the whole list instead of stopping at the first error, so every wrong slot gets
  // its icon and its name in the failure chat. Names are joined with a comma after each, so two
  // wrong slots give "A,B,". A reason that is not found contributes its raw id.
  for (auto& slot : m_ReasonItems) {
    if (!slot) continue;
    if (slot->m_ReasonId == slot->RightReasonID()) {
      slot->HideErrIcon();
      continue;
    }
    allRight = false;
    slot->ShowErrIcon();
    auto reason = data.GetReasonById(slot->m_ReasonId);
    wrongNames += (reason ? LanguageManager::GetText(reason->NameID) : slot->m_ReasonId) + ",";
    if (auto record = m_GuessMapItemData->GetGRMapInfoByRightID(slot->RightReasonID()))
      record->IsShowErrTip = true;
  }
  // Set on success and failure alike, while IsVerify is set on success alone.
  m_GuessMapItemData->IsAlreadyVerify = true;
  engine::Ref<GuessReasonMap> self(this);
  if (allRight) {
    m_GuessMapItemData->IsVerify = true;
    // Saved before the chat starts, so the result does not depend on the chat being finished.
    data.SaveMissionGuessMapData();
    SoundManager::Instance()->PlayEffect(SoundName::GuessSuc_e);
    GameFactory::StartChat(
        Pick(SuccessParagraphs()),
        [self](const std::string&) {
          if (self) self->SuccessFollowUp();
        },
        true);
    return;
  }
  data.SaveMissionGuessMapData();
  SoundManager::Instance()->PlayEffect(SoundName::validatfail_e);
  // Ends a failed check: the tip appears and the button is released after the chat, or at once
  // when no chat window opens.
  auto failed = [self](const std::string&) {
    if (!self) return;
    if (Window_UnLockTip* tip = Window_UnLockTip::OpenWindow()) tip->ShowVerifyErrTip(nullptr);
    self->IsVerifyOver = false;
  };
  const std::string& paragraph = Pick(FailureParagraphs());
  if (Window_Chat* chat = Window_Chat::OpenWindow())
    chat->StartChat(wrongNames, paragraph, failed);
  else
    failed(paragraph);
  GameAnalysis::VerifyError(AnalyticsParams{{"猜想ID:", m_GuessInfo->GuessID}});
}

// Picks what follows a correct check by guess id, mission and chats already watched. A branch that
// starts a chat and leaves the flag to its callback must return, as falling through to the last
// line would release the button while the chat still plays.
void GuessReasonMap::SuccessFollowUp() {
  GuessReasonPanel* panel = m_GuessReasonPanel.get();
  if (panel) panel->SetActionBtnActive(false, true);
  if (m_SelReasonNode) m_SelReasonNode->ShowVerifyIconAin();
  const std::string id = m_GuessInfo ? m_GuessInfo->GuessID : std::string();
  engine::Ref<GuessReasonMap> self(this);
  // The default argument lets the same lambda serve as a chat callback, which receives a string,
  // and as a plain call.
  auto over = [self](const std::string& = {}) {
    if (self) self->IsVerifyOver = false;
  };
  const bool firstTutorial =
      !GameDataManager::GetGuideData("分析窗口关闭2", false) && GameDataManager::LastMission() == 0;
  if (firstTutorial) {
    // Saved first, so this branch is taken for one success only and later ones go on to the tests
    // below.
    GameDataManager::SaveGuideData("分析窗口关闭2");
    if (Window_Analyze* w = Window_Analyze::GetWindow()) {
      engine::Ref<GuessReasonPanel> keep(panel);
      w->GuideCloseWindow([keep] {
        if (Window_Analyze* win = Window_Analyze::GetWindow())
          if (auto* page = win->gameObject()->FindDescendant("CloseCasePanel"))
            if (auto* slots = page->FindChild("GuessPanel")) slots->SetActive(true);
        if (keep) keep->gameObject()->SetActive(false);
        GameDataManager::SaveGuideData("GuideOK");
      });
    }
    over();
    return;
  }
  if (id == "G1002") {
    GameDataManager::SaveOperationData("OKGuess_" + id, "1");
    // The callbacks run after this method has returned, so the panel is held in a Ref of its own.
    engine::Ref<GuessReasonPanel> keep(panel);
    GameFactory::StartChat(
        "S6067",
        [self, keep](const std::string&) {
          if (self) self->IsVerifyOver = false;
          engine::GameObject* close = keep ? keep->gameObject()->FindChild("Btn_close") : nullptr;
          guide_spots::SpotOn(close, "guide9", 0, [] {
            // The tab's slot page comes back with this tap's close: the
            // next spot waits for it.
            DelayCallAction::Instance()->DelayStart(0.1f, [] {
              Window_Analyze* w = Window_Analyze::GetWindow();
              engine::GameObject* page =
                  w ? w->gameObject()->FindDescendant("CloseCasePanel") : nullptr;
              guide_spots::SpotOn(page ? page->FindChild("GuessPanel/CloseCaseBtn") : nullptr,
                                  "m_ActionBtnTran", 0, nullptr);
            });
          });
        },
        true);
    return;
  }
  // The two guesses can be verified in either order; the chat waits for the second. If G3001 is
  // done first, the branch further down does nothing and the flag is simply cleared. When G3005
  // follows, the first test holds, the chat plays and the panel opens after it.
  if ((id == "G3001" && Verified("G3005")) || (id == "G3005" && Verified("G3001"))) {
    if (!GameDataManager::GetWatchChatData("SS2014")) {
      GameFactory::StartChat(
          "SS2014",
          [over](const std::string&) {
            over();
            if (auto* m = MissionManager::Instance()) m->OpenPanelByNameNoAnim("过道");
          },
          true);
      return;
    }
  } else if (id == "G3001" || id == "G3005") {
    // nothing
  } else if (id == "G4005" && !GameDataManager::GetWatchChatData("S6151")) {
    GameFactory::StartChat("S6151", over, true);
    return;
  } else if ((MissionManager::nowMissionName == MissionName::Mission5) &&
             !GameDataManager::GetWatchChatData("S6174")) {
    // While one of the seven is still open, nothing plays and control runs on to the common end.
    if (AllVerified(5001, 5007, "G")) {
      GameFactory::StartChat("S6174", over, true);
      return;
    }
  } else if ((MissionManager::nowMissionName == MissionName::Mission9) &&
             !GameDataManager::GetWatchChatData("S9024")) {
    // Here the flag is cleared before the chat, which therefore needs no callback.
    over();
    if (id == "G9004") GameFactory::StartChat("S9024", nullptr, true);
    return;
  }
  over();
}
