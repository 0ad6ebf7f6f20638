/*
 * Runs the life of a room panel, from registration to opening, closing and starting its dialogue.
 * Buttons do not show or hide the panel themselves: they go to MissionManager with the panel as
 * argument, while Open and Close here do the actual switching. Open also records the visit in the
 * operation data. PanelOpenChatBase extends Open so that the dialogue starts once the panel is
 * active.
 */
#include "game/shell/panel_base.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/text_metrics.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/mission_manager.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/sound_manager.h"
#include "game/shell/window_common.h"
#include "game/shell/window_manager.h"
#include "game/state/chat_ids.h"
#include "game/state/fix_game_data_factory.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(PanelBase);
ZK_REGISTER_COMPONENT(PanelOpenChatBase);

void PanelBase::Bind(engine::TypeBuilder<PanelBase>& b) {
  // The casts pick the overloads without parameters; the bare names would be ambiguous, since each
  // also has a version taking an Action.
  b.Field("m_IsDrakOpenClose", &PanelBase::m_IsDrakOpenClose)
      .Field("m_PanelID", &PanelBase::m_PanelID)
      .Handler("Btn_Open", static_cast<void (PanelBase::*)()>(&PanelBase::Btn_Open))
      .Handler("Btn_Close", static_cast<void (PanelBase::*)()>(&PanelBase::Btn_Close));
}

void PanelBase::OnAttached() {
  Behaviour::OnAttached();
  MissionManagerEx::Instance().m_Panels().push_back(engine::Ref<PanelBase>(this));
}

void PanelBase::Btn_Open(Action action) {
  SoundManager::Instance()->PlayClick();
  MissionManager::Instance()->OpenPanel(this, std::move(action));
}

void PanelBase::Btn_Close(Action action) {
  // No click sound here, unlike the overload without parameters, so a caller that wants one plays
  // it itself.
  MissionManager::Instance()->ClosePanel(this, std::move(action));
}

void PanelBase::Btn_Open() {
  SoundManager::Instance()->PlayClick();
  MissionManager::Instance()->OpenPanel(this, nullptr);
}

void PanelBase::Btn_Close() {
  SoundManager::Instance()->PlayClick();
  MissionManager::Instance()->ClosePanel(this, nullptr);
}

void PanelBase::SetActiveTrue() {
  gameObject()->SetActive(true);
}

void PanelOpenChatBase::Bind(engine::TypeBuilder<PanelOpenChatBase>& b) {
  b.Field("m_ParagraphId", &PanelOpenChatBase::m_ParagraphId)
      .Field("m_IsSave", &PanelOpenChatBase::m_IsSave)
      .Field("m_IsShowTipRedIcon", &PanelOpenChatBase::m_IsShowTipRedIcon)
      .Field("ChatEndCall", &PanelOpenChatBase::ChatEndCall);
}

void PanelBase::Open() {
  IsOpen = true;
  gameObject()->SetActive(true);
  // Written on the first opening only: a value already stored for this id is left as it is, and a
  // panel without an id records nothing.
  if (!m_PanelID.empty() && GameDataManager::IsSettingLoaded() &&
      !GameDataManager::GetOperationData(m_PanelID))
    GameDataManager::SaveOperationData(m_PanelID, "1");
  if (GameDataManager::IsGameDataInit) FixGameDataFactory::FixGameData();
  if (Investigation().ShowInterAd) Investigation().ShowInterAd("普通场景插页", 2);
}

void PanelBase::ShowTipRedIcon() {
  // The flag is looked up by the game object's name, not by m_PanelID.
  if (GameDataManager::GetOperationData(gameObject()->name())) return;
  // Only while the HUD is there; a case without it has no dot to light.
  if (auto* hud = dynamic_cast<Window_Common*>(
          WindowManager::Instance()->FindWindow(WindowName::Window_Common)))
    hud->ShowTipRedIcon();
}

void PanelBase::PlayMissBgm(int miss, const std::string& sname) {
  SoundManager* sound = SoundManager::Instance();
  // In a replay the solved flag is not consulted, only the track now playing. Otherwise case 3
  // reads the setting "OK_3" and starts no music when it is true.
  if (GameDataManager::Instance().isCaseBackGame) {
    if (sound->m_NowPlayBgName == "closecasesuc_s") return;
  } else if (GameDataManager::GetSetttingData("OK_" + std::to_string(miss), false)) {
    return;
  }
  sound->PlayBGMAsync(sname, true);
}

void PanelBase::FixData2(const ChatIdData& chatData) {
  GameDataManager& store = GameDataManager::Instance();
  if (!chatData.GuessID.empty() && !store.GetMissionGuessInfoByID(chatData.GuessID))
    store.AddGuess(chatData.GuessID, true);
  // Clues and roles are granted as the save repair grants them.
  ChatIdData rest = chatData;
  // The guess was dealt with above, so it is blanked in a copy and the repair sees only the rest;
  // chatData itself is const.
  rest.GuessID.clear();
  FixGameDataFactory::FixData2(rest);
}

void PanelOpenChatBase::Open() {
  PanelBase::Open();
  if (m_IsShowTipRedIcon) ShowTipRedIcon();
  // With m_IsSave false this check is skipped and the dialogue starts on each opening.
  if (m_IsSave && GameDataManager::GetWatchChatData(m_ParagraphId)) return;
  // An empty or one-character id means no dialogue. Code points are counted, not bytes, so a
  // single three-byte character also stops here.
  if (engine::TextMetrics::CodePointCount(m_ParagraphId) <= 1) return;
  // The dialogue may outlast the panel, so the callback holds a Ref and tests it before raising
  // ChatEndCall.
  engine::Ref<PanelOpenChatBase> self(this);
  StartChatThroughHook(
      m_ParagraphId,
      [self](const std::string&) {
        if (self) self->ChatEndCall.Invoke();
      },
      m_IsSave);
}

void PanelBase::Close() {
  IsOpen = false;
  gameObject()->SetActive(false);
}
