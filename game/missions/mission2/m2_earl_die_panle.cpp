/*
 * Plays the close-up's own paragraph on each opening until kVerdict is recorded as watched.
 */
#include "game/missions/mission2/m2_earl_die_panle.h"

#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M2EarlDiePanle);

void M2EarlDiePanle::Bind(engine::TypeBuilder<M2EarlDiePanle>& b) {
  b.Field("m_OpenChatID", &M2EarlDiePanle::m_OpenChatID);
}

void M2EarlDiePanle::Open() {
  PanelBase::Open();
  if (GameDataManager::GetWatchChatData(kVerdict)) return;
  engine::Ref<M2EarlDiePanle> self(this);
  case_beats::ParagraphNotSaved(m_OpenChatID, [self] {
    if (!self) return;
    // The close-up closes before the verdict starts; OpenChatOnce then marks this panel done when
    // that paragraph ends.
    self->Btn_Close();
    self->OpenChatOnce(kVerdict);
  });
}

void M2EarlDiePanle::Close() {
  PanelBase::Close();
}
