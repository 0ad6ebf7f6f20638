/*
 * Decides at the end of the room's chain whether the car is uncovered at once or the police arrive
 * first, by whether S7015 was watched. The arrival is a row of callbacks: to black, a text in, a
 * second's wait, the text out, back to light, then S7014 and S7015. The base ChatEnd comes last on
 * both paths.
 */
#include "game/missions/mission6/m6_car_panel.h"

#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/mission_manager.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(M6CarPanel);

void M6CarPanel::Bind(engine::TypeBuilder<M6CarPanel>& b) {
  b.Field("m_CanvasGroup", &M6CarPanel::m_CanvasGroup).Handler("Btn_Back", &M6CarPanel::Btn_Back);
}

void M6CarPanel::ChatEnd() {
  if (GameDataManager::GetWatchChatData("S7015")) {
    if (m_CanvasGroup) m_CanvasGroup->gameObject()->SetActive(false);
    M6PanelBase::ChatEnd();
    return;
  }
  engine::Ref<M6CarPanel> self(this);
  auto police = [self] {
    case_beats::Paragraph("S7014", [self] {
      case_beats::Paragraph("S7015", [self] {
        // The qualified name calls the base version directly and not this override.
        if (self) self->M6PanelBase::ChatEnd();
      });
    });
  };
  case_beats::BlackIn(1.5f, [police] {
    UIRoot* root = UIRoot::Instance();
    // Each step that finds no UI root goes straight to the paragraphs, so the chain still reaches
    // the base ChatEnd.
    if (!root) return police();
    root->ShowLoadText(LanguageManager::GetText("1652"), 0.5f, [police] {
      case_beats::After(1, [police] {
        UIRoot* r = UIRoot::Instance();
        if (!r) return police();
        r->HideLoadText(1, [police] { case_beats::BlackOut(1.5f, police); });
      });
    });
  });
}

void M6CarPanel::Btn_Back() {
  if (MissionManager* manager = MissionManager::Instance())
    if (PanelBase* road = manager->GetPanelByName("M6河边Panel")) road->Open();
  PanelBase::Btn_Close();
}
