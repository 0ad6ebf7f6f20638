/*
 * Draws one clue of the list and keeps it in step with the shared Clue object it points to.
 * Refresh fills the entry from a clue, and a refresh notification redraws the same clue through
 * UpdateItem. FixedUpdate writes the countdown while an analysis runs, unless a pause notification
 * has set isPause.
 */
#include "game/investigation/clue_item.h"

#include "core/events/notification_center.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/investigation/analyze_rules.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/sprite_helpers.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(ClueItem);

void ClueItem::Bind(engine::TypeBuilder<ClueItem>& b) {
  b.Field("m_Icon", &ClueItem::m_Icon)
      .Field("m_BG", &ClueItem::m_BG)
      .Field("m_Text", &ClueItem::m_Text)
      .Field("m_TimeText", &ClueItem::m_TimeText)
      .Field("m_FenXiOKImage", &ClueItem::m_FenXiOKImage)
      .Field("m_ViewImage", &ClueItem::m_ViewImage)
      .Field("m_NewImage", &ClueItem::m_NewImage)
      .Field("m_AskImage", &ClueItem::m_AskImage)
      .Field("m_RedIcon", &ClueItem::m_RedIcon)
      .Field("m_TextID", &ClueItem::m_TextID)
      .Handler("Btn_ItemClick", &ClueItem::Btn_ItemClick);
}

void ClueItem::Awake() {
  auto& center = NotificationCenter::Instance();
  center.addObserver(core::ObserverAction(this, &ClueItem::OnRefresh), this,
                     NotificationName::RefreshClueItem);
  center.addObserver([this](const std::any&) { isPause = true; }, this,
                     NotificationName::PauseAnalyze);
  center.addObserver([this](const std::any&) { isPause = false; }, this,
                     NotificationName::ResumeAnalyze);
}

void ClueItem::OnRefresh(const std::any&) {
  UpdateItem();
}

// Picks the icon number that RefreshStateIcon understands. For a clue with AnalyzeOrAsk 2, a
// finished question wins over the rest. With StateAsk 0, StateAnalyze 1 and IsView true it gives 4
// if the clue's role is in the case, else 0. For other clues, analysed and viewed already means
// done.
int ClueItem::StateIconOf(const Clue& c) {
  const bool analysed = c.StateAnalyze == 1;
  if (c.AnalyzeOrAsk == 2) {
    if (c.StateAsk == 1) return 1;
    if (analysed && c.IsView)
      return GameDataManager::Instance().GetMissionRoleByID(c.RoleID) ? 4 : 0;
    if (analysed) return 3;
    return c.isNew ? 2 : 0;
  }
  if (analysed) return c.IsView ? 1 : 3;
  return c.isNew ? 2 : 0;
}

// The pointer is taken by value on purpose: UpdateItem passes m_Info itself, and Clear resets
// m_Info before it is set again. A reference would be null by then.
void ClueItem::Refresh(std::shared_ptr<Clue> info, int type) {
  (void)type;
  Clear();
  m_Info = info;
  if (!info) return;
  SetImageSprite(MissionNameText(MissionManager::nowMissionName), m_Icon.get(), info->ID);
  if (m_Text) m_Text->set_text(LanguageManager::GetText(info->NameID));
  gameObject()->SetActive(true);
  SetTime("");
  if (m_RedIcon) m_RedIcon->SetActive(info->isNewAsk);
  RefreshStateIcon(StateIconOf(*info));
  if (m_TextID) {
    m_TextID->gameObject()->SetActive(GameDataManager::IsDebugTest);
    m_TextID->set_text(GameDataManager::IsDebugTest ? info->ID : "");
  }
}

void ClueItem::UpdateItem() {
  if (!m_Info) return;
  Refresh(m_Info, 0);
  // Has to follow Refresh, because the Clear inside it sets IsAnalyze to false.
  IsAnalyze = m_Info->IsAnalyze;
}

void ClueItem::RefreshStateIcon(int state) {
  if (m_FenXiOKImage) m_FenXiOKImage->SetActive(state == 1);
  if (m_NewImage) m_NewImage->SetActive(state == 2);
  if (m_ViewImage) m_ViewImage->SetActive(state == 3);
  if (m_AskImage) m_AskImage->SetActive(state == 4);
  SetTime("");
}

void ClueItem::Select() {
  if (m_BG) m_BG->set_color({0.5f, 0.5f, 0.5f, 1});
}

void ClueItem::UnSelect() {
  if (m_BG) m_BG->set_color({1, 1, 1, 1});
}

void ClueItem::Btn_ItemClick() {
  SoundManager::Instance()->PlayEffect(SoundName::button);
  // The callback runs before the red dot is cleared, so it still sees isNewAsk as it was. The
  // clues are saved only when that flag changes.
  if (OnSelCallBack) OnSelCallBack(this);
  if (m_Info && m_Info->isNewAsk) {
    m_Info->isNewAsk = false;
    if (m_RedIcon) m_RedIcon->SetActive(false);
    GameDataManager::Instance().SaveMissionClues();
  }
}

void ClueItem::Clear() {
  m_Info.reset();
  IsAnalyze = false;
  SetTime("");
  RefreshStateIcon(0);
  if (m_RedIcon) m_RedIcon->SetActive(false);
}

void ClueItem::SetTime(const std::string& text) {
  // FixedUpdate comes here on each step while the shown text changes once a second at most, so an
  // equal text is not set again.
  if (m_TimeText && m_TimeText->text() != text) m_TimeText->set_text(text);
}

void ClueItem::FixedUpdate() {
  // Tests the clue's own IsAnalyze, not the copy in this entry, so the countdown starts and stops
  // without a refresh.
  if (isPause || !m_Info || !m_Info->IsAnalyze) return;
  double r = analyze_rules::RemainingSeconds(*m_Info);
  SetTime(r < 0 ? std::string() : analyze_rules::CountdownText(analyze_rules::WholeSecondsLeft(r)));
}
