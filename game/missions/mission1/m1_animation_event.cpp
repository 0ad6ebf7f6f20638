/*
 * Ends the intro in two steps: the animation's finish event makes the picture tappable half a
 * second later, and the tap marks the narrative as done and asks InitPanel to go on. Until then
 * Awake has the picture ignore taps, so the animation cannot be cut short through it.
 */
#include "game/missions/mission1/m1_animation_event.h"

#include "core/timing/delay_call_action.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_mask_2d.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/init_panel.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M1AnimationEvent);

void M1AnimationEvent::Bind(engine::TypeBuilder<M1AnimationEvent>& b) {
  b.Field("panelBg", &M1AnimationEvent::panelBg)
      .Handler("AnimationFinish1001", &M1AnimationEvent::AnimationFinish1001)
      .Handler("AnimFinish3002", &M1AnimationEvent::AnimFinish3002)
      .Handler("Btn_PanelClick", &M1AnimationEvent::Btn_PanelClick)
      // The name the shell's intro layout binds.
      .Handler("Btn_Tap", &M1AnimationEvent::Btn_PanelClick);
}

void M1AnimationEvent::Awake() {
  // Not before the narrative has played.
  if (panelBg) panelBg->raycastTarget = false;
}

void M1AnimationEvent::AnimationFinish1001() {
  engine::Ref<M1AnimationEvent> self(this);
  auto ready = [self] {
    if (!self) return;
    if (UIRoot* root = UIRoot::Instance()) root->ShowRightBottomText("");
    if (self->panelBg) self->panelBg->raycastTarget = true;
  };
  // Without the delayed-call host the picture is made tappable at once; otherwise the intro would
  // wait for a tap it cannot receive.
  if (DelayCallAction* delay = DelayCallAction::Instance())
    delay->DelayStart(0.5f, ready);
  else
    ready();
}

void M1AnimationEvent::Btn_PanelClick() {
  UIRoot* root = UIRoot::Instance();
  if (root) root->HideRightBottomText();
  // Set before ShowPanel, so code run by the panel change already reads the narrative as done.
  GameDataManager::set_IsNarrativeOk(true);
  if (root && root->m_GameRectMask2D) root->m_GameRectMask2D->set_enabled(false);
  if (InitPanel* ip = InitPanel::Instance()) ip->ShowPanel(case_beats::MaskReset, "");
}
