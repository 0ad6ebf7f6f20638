/*
 * Chooses what the room says from the watched-chat records, and hands the paragraph ids of clicks
 * to ParagraphOnce.
 */
#include "game/missions/mission9/m9_ice_cellar_out_panel.h"

#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M9IceCellarOutPanel);

void M9IceCellarOutPanel::Bind(engine::TypeBuilder<M9IceCellarOutPanel>& b) {
  b.Handler("Btn_ClickChat", &M9IceCellarOutPanel::Btn_ClickChat);
}

void M9IceCellarOutPanel::Open() {
  // Checked ahead of the base Open, so S9006 is requested before anything the base opening starts.
  if (GameDataManager::GetWatchChatData("S9005") && !GameDataManager::GetWatchChatData("S9006"))
    case_beats::Paragraph("S9006", nullptr);
  M9PanelBase::Open();
}

void M9IceCellarOutPanel::Btn_ClickChat(const std::string& paragraphId) {
  case_beats::ParagraphOnce(paragraphId, nullptr);
}
