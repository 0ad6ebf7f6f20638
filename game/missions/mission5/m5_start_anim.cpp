/*
 * Hands over from the animation to the main panel in two steps: AnimEnd saves the flag and shows
 * the tap area, then Btn_Click goes to black and swaps the panels behind it. OnTap and
 * AfterOpening are hooks for derived classes, run before the black and after the swap.
 */
#include "game/missions/mission5/m5_start_anim.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/mission_manager.h"
#include "game/shell/panel_base.h"
#include "game/shell/ui_root.h"

ZK_REGISTER_COMPONENT(M5StartAnim);

void M5StartAnim::Bind(engine::TypeBuilder<M5StartAnim>& b) {
  b.Field("m_ClickObj", &M5StartAnim::m_ClickObj)
      .Field("m_StartAnimPanel", &M5StartAnim::m_StartAnimPanel)
      .Handler("AnimEnd", &M5StartAnim::AnimEnd)
      .Handler("Btn_Click", &M5StartAnim::Btn_Click);
}

void M5StartAnim::AnimEnd() {
  if (UIRoot* root = UIRoot::Instance()) root->ShowRightBottomText("");
  case_beats::Flag(OpeningFlag());
  if (m_ClickObj) m_ClickObj->SetActive(true);
}

void M5StartAnim::OnTap() {
  case_beats::Music(SoundName::dierole_s, false);
}

void M5StartAnim::Btn_Click() {
  UIRoot* root = UIRoot::Instance();
  if (root) root->HideRightBottomText();
  OnTap();
  engine::Ref<M5StartAnim> self(this);
  auto opened = [self] {
    if (!self) return;
    // The flag must be saved by now: without it the main panel would show its first visit again.
    if (MissionManager* manager = MissionManager::Instance())
      if (PanelBase* main = manager->GetPanelByName("MainPanel")) main->Open();
    if (self->m_StartAnimPanel) self->m_StartAnimPanel->SetActive(false);
    if (UIRoot* r = UIRoot::Instance()) r->HideBlack(false);
    self->AfterOpening();
  };
  // Without a UI root there is no fade, but the swap still has to happen, so it runs at once.
  if (root)
    root->ShowBlack(false, opened);
  else
    opened();
}

void M5StartAnim::AfterOpening() {
  case_beats::AdPoint("M5开场动画", 1);
}
