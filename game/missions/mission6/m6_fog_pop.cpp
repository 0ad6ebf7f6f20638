/*
 * Shows the road button once S7010 has been watched: already at Init if that was earlier,
 * otherwise when the paragraph started by Open ends. Closing plays S7028 once and then returns to
 * the main panel. The bedroom reads the same S7010 record before it lets the player go back.
 */
#include "game/missions/mission6/m6_fog_pop.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/mission_manager.h"
#include "game/shell/panel_base.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M6FogPop);

void M6FogPop::Bind(engine::TypeBuilder<M6FogPop>& b) {
  b.Field("m_ChatID", &M6FogPop::m_ChatID).Field("m_RoadGoBtn", &M6FogPop::m_RoadGoBtn);
}

void M6FogPop::ShowRoadGo() {
  if (m_RoadGoBtn) m_RoadGoBtn->SetActive(true);
}

void M6FogPop::Init(const std::vector<std::string>& paramters) {
  PopBase::Init(paramters);
  if (GameDataManager::GetWatchChatData("S7010")) ShowRoadGo();
}

void M6FogPop::Open() {
  PopBase::Open();
  // m_ChatID only decides whether a paragraph is played; the one played is S7010 whatever the id
  // says.
  if (m_ChatID.empty()) return;
  engine::Ref<M6FogPop> self(this);
  case_beats::ParagraphOnce("S7010", [self] {
    if (self) self->ShowRoadGo();
  });
}

void M6FogPop::Close() {
  PopBase::Close();
  engine::Ref<M6FogPop> self(this);
  case_beats::ParagraphOnce("S7028", [self] {
    // The main panel is first opened by name, then Open is called on it again half a second later.
    // Neither step needs this popup, so self is tested only for the road button.
    if (MissionManager* manager = MissionManager::Instance()) manager->OpenPanelByName("MainPanel");
    auto reopen = [self] {
      if (MissionManager* manager = MissionManager::Instance())
        if (PanelBase* main = manager->GetPanelByName("MainPanel")) main->Open();
      if (self) self->ShowRoadGo();
    };
    case_beats::After(0.5f, reopen);
  });
}
