/*
 * Steers the monitor by two watched-chat records, S9022 and then S9023. Once S9023 is recorded,
 * Open hides the video at once; with S9022 alone it plays S9023 and hides the video from the
 * callback.
 */
#include "game/missions/mission9/m9_office_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M9OfficePanel);

void M9OfficePanel::Bind(engine::TypeBuilder<M9OfficePanel>& b) {
  b.Field("m_VideoGo", &M9OfficePanel::m_VideoGo)
      .Handler("Btn_ClosePanel", &M9OfficePanel::Btn_ClosePanel)
      .Handler("Btn_CameraClick", &M9OfficePanel::Btn_CameraClick);
}

void M9OfficePanel::HideVideo() {
  if (m_VideoGo) m_VideoGo->SetActive(false);
}

void M9OfficePanel::Open() {
  M9PanelBase::Open();
  if (GameDataManager::GetWatchChatData("S9023")) {
    HideVideo();
  } else if (GameDataManager::GetWatchChatData("S9022")) {
    // Back at a tape already watched, the gap shows.
    engine::Ref<M9OfficePanel> self(this);
    // The callback tests its Ref first, since the panel may be gone by the time it runs.
    case_beats::Paragraph("S9023", [self] {
      if (self) self->HideVideo();
    });
  }
  case_beats::AdPoint("M9办公室", 2);
}

void M9OfficePanel::Btn_CameraClick() {
  // Taps ask for S9022 first and S10027 after it; once S9023 is recorded they do nothing.
  if (!GameDataManager::GetWatchChatData("S9022"))
    case_beats::Paragraph("S9022", nullptr);
  else if (!GameDataManager::GetWatchChatData("S9023"))
    case_beats::Paragraph("S10027", nullptr);
}

void M9OfficePanel::Btn_ClosePanel() {
  Btn_Close([] { case_beats::ParagraphOnce("S9012", nullptr); });
}
