/*
 * Runs the widget that starts a clue's timed analysis, counts it down and lets the player shorten
 * it with gold or a reward video. SetClueItem attaches a clue; StartAnalyze charges HP and stores
 * an end time in the clue; FixedUpdate redraws from that time and calls CompleteAnalyze once the
 * clue is no longer being analyzed. The clue is shared, saved state, while m_Analyzeing and
 * m_IsCompleteAnalyze belong to the widget and describe only the clue now shown. Whatever changes
 * the clue must therefore save it, and callbacks that run later must check which clue is attached.
 */
#include "game/investigation/analyze_item.h"

#include <fmt/format.h>

#include <random>

#include "core/events/notification_center.h"
#include "core/timing/routine_manager.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/investigation/analyze_panel.h"
#include "game/investigation/analyze_rules.h"
#include "game/investigation/clue_item.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guide.h"
#include "game/investigation/quick_analy_pop.h"
#include "game/investigation/window_chat.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/sprite_helpers.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/field_setters.h"
#include "game/shell/widgets/progress_bar.h"
#include "game/shell/window_cw.h"
#include "game/state/game_clock_now.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "sdk/ad_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(AnalyzeItem);

namespace {
using field_setters::SetText;
// Leaves the object alone when it is already in the wanted state, and ignores an empty reference.
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}
// Seeded once, on first use, and then shared by every AnalyzeItem.
std::mt19937& Rng() {
  static std::mt19937 rng{std::random_device{}()};
  return rng;
}
}  // namespace

// The quoted names are plain strings that the compiler cannot check against the members, so
// renaming a member does not rename its binding.
void AnalyzeItem::Bind(engine::TypeBuilder<AnalyzeItem>& b) {
  b.Field("m_ProgressBar", &AnalyzeItem::m_ProgressBar)
      .Field("m_TimeText", &AnalyzeItem::m_TimeText)
      .Field("m_ActionBtn", &AnalyzeItem::m_ActionBtn)
      .Field("m_HPText", &AnalyzeItem::m_HPText)
      .Field("m_BtnText", &AnalyzeItem::m_BtnText)
      .Field("m_ImageGoldIcon", &AnalyzeItem::m_ImageGoldIcon)
      .Field("m_GoldText", &AnalyzeItem::m_GoldText)
      .Field("m_FreeText", &AnalyzeItem::m_FreeText)
      .Field("m_SpeedAnalyzeBtn", &AnalyzeItem::m_SpeedAnalyzeBtn)
      .Field("m_SpeedVideoAnalyzeBgImage", &AnalyzeItem::m_SpeedVideoAnalyzeBgImage)
      .Field("m_VideoImage", &AnalyzeItem::m_VideoImage)
      .Field("m_AskBtn", &AnalyzeItem::m_AskBtn)
      .Field("m_QuickAnalyPop", &AnalyzeItem::m_QuickAnalyPop)
      .Field("m_AnalyzePanel", &AnalyzeItem::m_AnalyzePanel)
      .Handler("Btn_BtnClick", &AnalyzeItem::Btn_BtnClick)
      .Handler("Btn_SpeedClick", &AnalyzeItem::Btn_SpeedClick)
      .Handler("Btn_LookVideoClick", &AnalyzeItem::Btn_LookVideoClick);
}

// Pausing stops only FixedUpdate, that is the redraw and the completion. The end time is a clock
// time, so the analysis itself keeps running down during a pause.
void AnalyzeItem::Awake() {
  engine::Ref<AnalyzeItem> self(this);
  auto& center = NotificationCenter::Instance();
  center.addObserver(
      [self](const std::any&) {
        // The tutorial's dialogue opens over the widget a moment later.
        RoutineManager::Instance()->DelayStart(0.5f, [self] {
          if (self) self->isPause = true;
        });
      },
      this, NotificationName::PauseAnalyze);
  center.addObserver([this](const std::any&) { isPause = false; }, this,
                     NotificationName::ResumeAnalyze);
}

void AnalyzeItem::SetVideoSprites(bool used) {
  SetImageSprite("commtex", m_SpeedVideoAnalyzeBgImage.get(),
                 used ? "BtnEmpty3_Gray" : "BtnEmpty3");
  SetImageSprite("commtex", m_VideoImage.get(), used ? "VideoImg_Gray" : "VideoImg");
}

// Besides drawing the price, this stores it in speedUpAnalyzeGold, the amount SpeedUpAnalyze later
// charges. Zero or less swaps the gold icon and number for the free label.
void AnalyzeItem::ShowPrice(int price) {
  speedUpAnalyzeGold = price;
  const bool free = price <= 0;
  Show(m_ImageGoldIcon, !free);
  if (m_GoldText) {
    m_GoldText->gameObject()->SetActive(!free);
    m_GoldText->set_text(std::to_string(price));
  }
  Show(m_FreeText, free);
}

// Switches the widgets only and leaves the clue and m_Analyzeing to the caller. It assumes a paid
// finish; FixedUpdate brings back the free label when the price turns out to be zero.
void AnalyzeItem::ShowRunning(bool videoUsed) {
  SetText(m_BtnText, LanguageManager::GetText("SYS1039"));
  if (m_ProgressBar) m_ProgressBar->gameObject()->SetActive(true);
  if (m_TimeText) m_TimeText->gameObject()->SetActive(true);
  Show(m_ActionBtn, false);
  Show(m_SpeedAnalyzeBtn, true);
  Show(m_ImageGoldIcon, true);
  if (m_GoldText) m_GoldText->gameObject()->SetActive(true);
  Show(m_FreeText, false);
  SetVideoSprites(videoUsed);
}

void AnalyzeItem::ShowIdle() {
  if (m_TimeText) m_TimeText->gameObject()->SetActive(false);
  if (m_ProgressBar) m_ProgressBar->gameObject()->SetActive(false);
  SetText(m_BtnText, LanguageManager::GetText("SYS1005"));
  Show(m_ActionBtn, true);
  Show(m_SpeedAnalyzeBtn, false);
  Show(m_ImageGoldIcon, false);
  if (m_GoldText) m_GoldText->gameObject()->SetActive(false);
  Show(m_FreeText, true);
}

// Attaches a clue and takes the running state from it, so an analysis started earlier resumes its
// countdown. With no clue it returns before touching the widgets.
void AnalyzeItem::SetClueItem(ClueItem* clueItem) {
  m_ClueItem = engine::Ref<ClueItem>(clueItem);
  m_ClueInfo = clueItem ? clueItem->m_Info : nullptr;
  m_IsCompleteAnalyze = false;
  if (!m_ClueInfo) return;
  // A replay shows 0 because StartAnalyze takes no HP then.
  SetText(m_HPText, analyze_rules::IsReplay() ? "0" : m_ClueInfo->AnalyzeHp);
  if (m_ProgressBar) m_ProgressBar->set_Value(0);
  m_Analyzeing = m_ClueInfo->IsAnalyze;
  if (m_Analyzeing) {
    ShowRunning(m_ClueInfo->IsLookVideo);
    FixedUpdate();  // the countdown and price of this moment, not the last clue's
  } else {
    ShowIdle();
  }
}

void AnalyzeItem::Btn_BtnClick() {
  SoundManager::Instance()->PlayClickEffect();
  if (!m_ClueInfo) return;
  // In mission 5 no analysis can start until this operation is recorded; the click opens a chat
  // instead.
  if (GameDataManager::IsNowMission5() &&
      !GameDataManager::GetOperationData("M5Role1DiePanelClueGetAll")) {
    GameFactory::StartChat("S6168", nullptr, true);
    return;
  }
  if (m_Analyzeing || m_ClueInfo->IsAnalyze) return;
  auto& data = GameDataManager::Instance();
  if (data.GetAnalyzeingCount() < GameDataManager::MaxAnalyzeQueue()) {
    StartAnalyze();
    return;
  }
  // With the queue full, the pop-up decides whether the start goes ahead. It may call back much
  // later, so StartAnalyze repeats the checks made here.
  if (m_QuickAnalyPop) {
    engine::Ref<AnalyzeItem> self(this);
    m_QuickAnalyPop->ShowSelPop([self] {
      if (self) self->StartAnalyze();
    });
  }
}

// Charges the HP, stamps the end time on the clue and saves it. Every refusal comes before the HP
// is taken, so a rejected start costs nothing.
void AnalyzeItem::StartAnalyze() {
  if (!m_ClueInfo || m_ClueInfo->IsAnalyze || m_ClueInfo->StateAnalyze == 1) return;
  auto& data = GameDataManager::Instance();
  // The queue may have filled again while the pop-up's action waited.
  if (data.GetAnalyzeingCount() >= GameDataManager::MaxAnalyzeQueue()) return;
  if (!analyze_rules::IsReplay()) {
    int price = analyze_rules::PriceOf(m_ClueInfo->AnalyzeHp);
    // HP equal to the price is enough: with 10 HP a price of 10 passes and leaves 0.
    if (GameDataManager::HP() < price) {
      if (auto* cw = Window_CW::OpenWindow()) cw->ShowHpNotEnough();
      return;
    }
    GameDataManager::set_HP(GameDataManager::HP() - price);
  }
  ShowRunning(false);
  SetText(m_GoldText, "");
  if (m_AnalyzePanel) SetText(m_AnalyzePanel->m_DesText2, LanguageManager::GetText("SYS1040"));
  const int64_t now = GameClockNow();
  int64_t end = now + m_ClueInfo->AnalyzeTime;
  // Caps a duration above the limit, so that a wrong value in the clue data cannot lock the clue
  // for longer. A clue started at 1000 with a time of 300 ends at 1300; one over the limit ends at
  // 1000 plus the limit.
  if (m_ClueInfo->AnalyzeTime > analyze_rules::kMaxAnalyzeSeconds) {
    int64_t corrected = now + analyze_rules::kMaxAnalyzeSeconds;
    engine::Debug::LogError(fmt::format("分析时间错误{0},强制重置分析时间:{1}", end, corrected));
    end = corrected;
  }
  m_ClueInfo->ReasoningFinishTime = end;
  m_ClueInfo->IsAnalyze = true;
  m_Analyzeing = true;
  m_IsCompleteAnalyze = false;
  SetText(m_BtnText, LanguageManager::GetText("SYS1039"));
  // Saved only after the end time and IsAnalyze are set, so the stored clue already counts as
  // running.
  data.SaveMissionClues();
  data.AddAnalyzeingClue(m_ClueInfo->ID);
  if (m_ClueItem) m_ClueItem->UpdateItem();
  // Fills in the countdown and price at once instead of leaving them blank until the next tick.
  FixedUpdate();
}

// Recomputes everything from the stored end time rather than counting ticks, so skipped ticks and
// pauses cause no drift.
void AnalyzeItem::FixedUpdate() {
  if (!m_Analyzeing || isPause || !m_ClueInfo) return;
  // The widget still runs but the clue's flag is down: that difference is the signal to complete.
  // No method of this class clears IsAnalyze.
  if (!m_ClueInfo->IsAnalyze) {
    CompleteAnalyze();
    return;
  }
  double r = analyze_rules::RemainingSeconds(*m_ClueInfo);
  int64_t t = analyze_rules::WholeSecondsLeft(r);
  if (m_ProgressBar) m_ProgressBar->set_Value(analyze_rules::Progress(r, m_ClueInfo->AnalyzeTime));
  std::string text = analyze_rules::CountdownText(t);
  // The text is set only when it differs, as this runs many times within one displayed second.
  if (m_TimeText && m_TimeText->text() != text) m_TimeText->set_text(text);
  const int price = analyze_rules::FinishNowGold(t);
  // Comparing prices alone is not enough: ShowRunning hides the free label, and if the stored
  // price is already 0 a new 0 would not bring it back.
  if (price != speedUpAnalyzeGold || (m_FreeText && m_FreeText->activeSelf() != (price <= 0)))
    ShowPrice(price);
}

void AnalyzeItem::Btn_SpeedClick() {
  if (!m_Analyzeing) return;
  SoundManager::Instance()->PlayClickEffect();
  SpeedUpAnalyze();
}

// Finishes the analysis now for the price last shown, or for nothing when the rules make it free.
// Too little gold opens a window and changes nothing.
void AnalyzeItem::SpeedUpAnalyze() {
  if (!m_ClueInfo || !m_Analyzeing) return;
  const int price = analyze_rules::FinishNowIsFree() ? 0 : speedUpAnalyzeGold;
  if (price > 0) {
    if (GameDataManager::Gold() < price) {
      if (auto* cw = Window_CW::OpenWindow()) cw->ShowGoldNotEnough();
      return;
    }
    GameDataManager::set_Gold(GameDataManager::Gold() - price);
  }
  // StateAnalyze 1 also makes StartAnalyze refuse this clue from now on. CompleteAnalyze does the
  // saving, so both fields must be set before it is called.
  m_ClueInfo->ReasoningFinishTime = -1;
  m_ClueInfo->StateAnalyze = 1;
  StopRunning();
  CompleteAnalyze();
  if (price > 0) GameAnalysis::OnPurchase("加速分析_" + m_ClueInfo->ID, 1, price);
}

// Offers one video per clue, within the ad limit. The checks run from the clue's own state to the
// ad count and then to whether an ad is ready, and each refusal shows its own message.
void AnalyzeItem::Btn_LookVideoClick() {
  if (!m_Analyzeing || !m_ClueInfo || m_ClueInfo->IsLookVideo) {
    if (auto* root = UIRoot::Instance())
      root->ShowFloatingText(LanguageManager::GetText("SYS1071"));
    return;
  }
  SoundManager::Instance()->PlayClickEffect();
  if (GameDataManager::AdCount() >= GameDataManager::AdMaxCount) {
    if (auto* cw = Window_CW::OpenWindow()) cw->ShowAdEnough();
    return;
  }
  if (GameDataManager::IsDebugTest) {
    // The developer mode plays no video: the count still goes up.
    GameDataManager::set_AdCount(GameDataManager::AdCount() + 1);
    ApplyVideo();
    return;
  }
  if (!AdManager::IsRewardAdOk()) {
    if (auto* root = UIRoot::Instance())
      root->ShowFloatingText(LanguageManager::GetText("SYS1110"));
    return;
  }
  engine::Ref<AnalyzeItem> self(this);
  // Holds the clue itself, so the reward can still be given after the widget has moved on or been
  // cleared.
  std::shared_ptr<Clue> clue = m_ClueInfo;
  GameFactory::ShowRewardAd([self, clue](bool ok) {
    if (!ok) {
      engine::Runtime::Get().set_timeScale(1);
      if (auto* cw = Window_CW::OpenWindow()) cw->ShowAdNotReady();
      return;
    }
    GameDataManager::set_AdCount(GameDataManager::AdCount() + 1);
    // The widget may show another clue by now; the reward belongs to this one.
    if (self && self->m_ClueInfo == clue) {
      self->ApplyVideo();
      return;
    }
    if (!clue->IsAnalyze || clue->IsLookVideo) return;
    // The same cut as in ApplyVideo, without touching the widget, which now shows something else.
    int64_t d = clue->ReasoningFinishTime - GameClockNow();
    clue->ReasoningFinishTime = d <= 60 ? -1 : clue->ReasoningFinishTime - d / 2;
    clue->IsLookVideo = true;
    GameDataManager::Instance().SaveMissionClues();
    GameAnalysis::VideoSpeedUpAnalyze(clue->ID);
  });
}

// Takes half of the remaining time off, or all of it when 60 seconds or less are left. With 600
// seconds left the end moves 300 earlier; with 61 left, integer division takes 30 and leaves 31.
// It does not complete the analysis itself: that stays with FixedUpdate.
void AnalyzeItem::ApplyVideo() {
  if (!m_ClueInfo || !m_ClueInfo->IsAnalyze) return;
  int64_t d = m_ClueInfo->ReasoningFinishTime - GameClockNow();
  if (d <= 60)
    m_ClueInfo->ReasoningFinishTime = -1;
  else
    m_ClueInfo->ReasoningFinishTime -= d / 2;
  m_ClueInfo->IsLookVideo = true;
  SetVideoSprites(true);
  GameDataManager::Instance().SaveMissionClues();
  GameAnalysis::VideoSpeedUpAnalyze(m_ClueInfo->ID);
}

// Resets the widget only; the clue's own fields stay as they are.
void AnalyzeItem::StopRunning() {
  m_Analyzeing = false;
  SetText(m_TimeText, "");
  if (m_ProgressBar) m_ProgressBar->gameObject()->SetActive(false);
}

// Ends the analysis once per attached clue, reached from FixedUpdate or from SpeedUpAnalyze.
// AnalyzeOrAsk then picks the follow-up: 1 reports the case result, 2 leads the player to question
// a role, and other values do nothing more.
void AnalyzeItem::CompleteAnalyze() {
  if (m_IsCompleteAnalyze || !m_ClueInfo) return;
  // Set before the calls below, so a nested call returns at once. SetClueItem, StartAnalyze and
  // Clear reset it.
  m_IsCompleteAnalyze = true;
  GameDataManager::Instance().SaveMissionClues();
  StopRunning();
  // A local owner keeps the clue valid even if m_ClueInfo changes during the calls that follow.
  std::shared_ptr<Clue> clue = m_ClueInfo;
  engine::Ref<AnalyzeItem> self(this);
  if (m_AnalyzePanel) m_AnalyzePanel->RefState();
  if (clue->AnalyzeOrAsk == 1) {
    // Clue 1307 reports two results, 13071 first and then its own.
    if (clue->ID == "1307") analyze_rules::CaseAnalyzeOk("13071");
    analyze_rules::CaseAnalyzeOk(clue->ID);
    return;
  }
  if (clue->AnalyzeOrAsk != 2) return;
  SoundManager::Instance()->PlayEffect(SoundName::needAsk_e);
  auto& data = GameDataManager::Instance();
  // Without that role in the mission there is nobody to question, so a fixed chat replaces the
  // random line.
  if (!data.GetMissionRoleByID(clue->RoleID)) {
    GameFactory::StartChat("SS1231", nullptr, true);
    return;
  }
  static const char* const kLines[] = {"SA1068", "SA1069", "SA1070"};
  // Both bounds are inclusive, so 0 to 2 covers the three lines; adding a line means raising the
  // upper bound.
  const char* id = kLines[std::uniform_int_distribution<int>(0, 2)(Rng())];
  Window_Chat::ReplaceDic replace{
      {"<%clue>", LanguageManager::GetText(clue->NameID)},
      {"<%role>", LanguageManager::GetText(data.GetRoleNameByID(clue->RoleID))}};
  Window_Chat* chat = Window_Chat::OpenWindow();
  if (!chat) return;
  // Runs later, so it checks the widget again. The guide points at the ask button only while its
  // "AskButton" record is unset and the button is visible.
  chat->StartChat(replace, id, [self](const std::string&) {
    if (!self || GameDataManager::GetGuideData("AskButton", false)) return;
    if (auto* guide = Guide::Instance();
        guide && self->m_AskBtn && self->m_AskBtn->activeInHierarchy())
      guide->InitClick(self->m_AskBtn->transform(), 60, "AskButton", nullptr);
  });
}

// Detaches the clue and resets the widget's own state. What is on screen stays until the next
// SetClueItem, and isPause is kept.
void AnalyzeItem::Clear() {
  m_ClueItem = engine::Ref<ClueItem>();
  m_ClueInfo.reset();
  m_Analyzeing = false;
  m_IsCompleteAnalyze = false;
  speedUpAnalyzeGold = 0;
}
