/*
 * Opens the study with its paragraph, music and level, and gates the way out: Btn_Back closes the
 * panel once clue kLeaveClue is analysed and otherwise shows a banner.
 */
#include "game/missions/mission2/m2_study_room_panel.h"

#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(M2StudyRoomPanel);

void M2StudyRoomPanel::Bind(engine::TypeBuilder<M2StudyRoomPanel>& b) {
  b.Field("m_OpenChatID", &M2StudyRoomPanel::m_OpenChatID)
      .Handler("Btn_Back", &M2StudyRoomPanel::Btn_Back);
}

void M2StudyRoomPanel::Open() {
  PanelBase::Open();
  ShowTipRedIcon();
  OpenChatOnce(m_OpenChatID);
  case_beats::Music(SoundName::dierole_s, true);
  case_beats::Level(8);
}

void M2StudyRoomPanel::Close() {
  PanelBase::Close();
}

void M2StudyRoomPanel::Btn_Back() {
  // The clue is checked in this handler; the class adds no such check to Close.
  if (GameDataManager::Instance().IsCluesAnalyzeOk(kLeaveClue)) {
    Btn_Close();
    return;
  }
  if (UIRoot* root = UIRoot::Instance()) root->ShowTopText(LanguageManager::GetText(kCannotLeave));
}
