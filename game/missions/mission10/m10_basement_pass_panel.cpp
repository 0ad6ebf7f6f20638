/*
 * Works the shelf as a pattern lock. A tap flips one entry of m_lock and swaps that book's sprite,
 * then the whole array is compared with m_Key. A match switches the scene objects, sets the flag
 * named by m_OpenLockName and closes the panel before S10019 plays. Init reads the same flag, so a
 * shelf once opened shows open again.
 */
#include "game/missions/mission10/m10_basement_pass_panel.h"

#include "engine/image.h"
#include "engine/layout_fields.h"
#include "game/investigation/game_factory.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/common/case_panel_state.h"
#include "game/shell/mission_manager.h"
#include "game/state/mission_name.h"

ZK_REGISTER_COMPONENT(M10BasementPassPanel);

void M10BasementPassPanel::Bind(engine::TypeBuilder<M10BasementPassPanel>& b) {
  b.Field("m_BookImages", &M10BasementPassPanel::m_BookImages)
      .Field("m_ActiveTrue", &M10BasementPassPanel::m_ActiveTrue)
      .Field("m_ActiveFalse", &M10BasementPassPanel::m_ActiveFalse)
      .Handler("Btn_BookClick", &M10BasementPassPanel::Btn_BookClick);
}

void M10BasementPassPanel::ShowOpen() {
  case_panel_state::Switch(m_ActiveTrue, m_ActiveFalse);
}

void M10BasementPassPanel::Init() {
  M10PanelBase::Init();
  if (case_beats::IsFlag(m_OpenLockName)) ShowOpen();
}

void M10BasementPassPanel::Open() {
  M10PanelBase::Open();
  case_beats::ParagraphOnce("S10018", nullptr);
}

void M10BasementPassPanel::Btn_BookClick(int index) {
  if (index < 0 || index >= kBooks) return;
  const auto i = static_cast<size_t>(index);
  const bool out = m_lock[i] != 0;
  const std::string sprite = out ? kBookSprite + std::to_string(index + 1) : kPulledSprite;
  m_lock[i] = out ? 0 : 1;
  // m_lock has already changed here, so a missing image costs only the sprite swap and the tap
  // still counts.
  if (i < m_BookImages.size() && m_BookImages[i])
    GameFactory::ChangeImageSprite(MissionNameText(MissionManager::nowMissionName),
                                   m_BookImages[i].get(), sprite);
  // All nine entries must agree: with the key as set, indices 0, 4, 5 and 7 out and the rest in.
  // One extra book out keeps the shelf shut.
  if (m_lock != m_Key) return;
  ShowOpen();
  case_beats::Flag(m_OpenLockName);
  Btn_Close();
  case_beats::Paragraph("S10019", nullptr);
}
