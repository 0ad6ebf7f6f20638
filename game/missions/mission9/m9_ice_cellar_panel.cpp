/*
 * Decides the cellar's hints, music, paragraphs and tween from a stored visit marker and the
 * watched-chat records. Open advances the marker and Init only reads it, to restore hidden hints.
 * ChatEnd starts the alarm, which can lead on to the factory panel.
 */
#include "game/missions/mission9/m9_ice_cellar_panel.h"

#include "core/timing/delay_call_action.h"
#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/mission_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M9IceCellarPanel);

void M9IceCellarPanel::Bind(engine::TypeBuilder<M9IceCellarPanel>& b) {
  b.Field("m_OutTipGo", &M9IceCellarPanel::m_OutTipGo)
      .Field("m_TipGo2", &M9IceCellarPanel::m_TipGo2)
      .Field("m_TipGo3", &M9IceCellarPanel::m_TipGo3)
      .Field("m_DOTween", &M9IceCellarPanel::m_DOTween)
      .Handler("Btn_ClickChat", &M9IceCellarPanel::Btn_ClickChat);
}

void M9IceCellarPanel::HideTips() {
  for (auto* tip : {&m_OutTipGo, &m_TipGo2, &m_TipGo3})
    if (*tip) (*tip)->SetActive(false);
}

void M9IceCellarPanel::Init() {
  M9PanelBase::Init();
  // An empty marker counts as "1", so the hints stay until a second visit has been stored.
  const std::string count = GameDataManager::GetData(kOpenCountKey, "");
  if (GameDataManager::GetWatchChatData("S9006") && (count.empty() ? "1" : count) == "2")
    HideTips();
}

void M9IceCellarPanel::Open() {
  M9PanelBase::Open();
  // The marker stops at "2": an empty one becomes "1", and anything stored becomes "2", on the
  // third visit as on the second.
  const std::string count = GameDataManager::GetData(kOpenCountKey, "").empty() ? "1" : "2";
  GameDataManager::SaveOperationData(kOpenCountKey, count);
  if (GameDataManager::GetWatchChatData("S9006") && count == "2") {
    HideTips();
    case_beats::ParagraphOnce("S9008", nullptr);
  }
  if (m_Value() != "1") case_beats::Music(SoundName::dierole_s, true);
  if (GameDataManager::GetWatchChatData("S9013")) PlayTweenForward();
}

void M9IceCellarPanel::PlayTweenForward() {
  if (!m_DOTween) return;
  // This flag is not saved with the game data, so a new panel object plays the tween from its
  // start once more.
  if (m_TweenPlayed) {
    // With no default clip named, the first in the list is used; if the list is empty too, the
    // empty name is passed on.
    const auto& clips = m_DOTween->clips;
    m_DOTween->JumpToEnd(m_DOTween->clip.empty() && !clips.empty() ? clips.front().name
                                                                   : m_DOTween->clip);
  } else {
    m_DOTween->Play();
  }
  m_TweenPlayed = true;
}

void M9IceCellarPanel::ChatEnd() {
  M9PanelBase::ChatEnd();
  if (GameDataManager::GetWatchChatData("S90051")) return;
  // The factory's alarm: the pump that froze the cellar is still running.
  case_beats::Effect(SoundName::jingdi);
  // The lambda captures nothing, so it does not depend on this panel still existing when the delay
  // ends.
  auto alarm = [] {
    case_beats::Paragraph("S90051", [] {
      if (GameDataManager::GetWatchChatData("S9006")) return;
      if (MissionManager* manager = MissionManager::Instance())
        manager->OpenPanelByName("M9厂房Panel");
    });
  };
  // Without a delay runner the alarm starts at once, so the paragraph is not lost.
  if (DelayCallAction* delays = DelayCallAction::Instance())
    delays->DelayStart(0.5f, alarm);
  else
    alarm();
}

void M9IceCellarPanel::Btn_ClickChat(const std::string& paragraphId) {
  case_beats::ParagraphOnce(paragraphId, nullptr);
}
