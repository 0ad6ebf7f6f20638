#include "game/missions/mission1/m1_animation_event.h"

#include "engine/layout_fields.h"
#include "engine/rect_mask_2d.h"
#include "game/shell/init_panel.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M1AnimationEvent);

void M1AnimationEvent::Bind(engine::TypeBuilder<M1AnimationEvent>& b) {
  b.Handler("Btn_Tap", &M1AnimationEvent::Btn_Tap);
}

void M1AnimationEvent::Btn_Tap() {
  UIRoot* root = UIRoot::Instance();
  if (root) root->HideRightBottomText();
  GameDataManager::set_IsNarrativeOk(true);
  if (root && root->m_GameRectMask2D) root->m_GameRectMask2D->set_enabled(false);
  if (InitPanel* ip = InitPanel::Instance()) ip->ShowPanel(nullptr, "");
}
