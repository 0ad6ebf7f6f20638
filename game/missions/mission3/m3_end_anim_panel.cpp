/*
 * Open starts the music, installs the animation's continuation and then opens the panel. Once the
 * animation and its last paragraph finish, that continuation goes through the loading screen to
 * the hub.
 */
#include "game/missions/mission3/m3_end_anim_panel.h"

#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission3/m3_end_anim.h"
#include "game/shell/sound_manager.h"

ZK_REGISTER_COMPONENT(M3EndAnimPanel);

void M3EndAnimPanel::Bind(engine::TypeBuilder<M3EndAnimPanel>& b) {
  b.Field("m_EndAnim", &M3EndAnimPanel::m_EndAnim)
      .Handler("Btn_BgTouch", &M3EndAnimPanel::Btn_BgTouch);
}

void M3EndAnimPanel::Open() {
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayBGM(SoundName::M1M2Narrative, true);
  IsTouchGo = false;
  if (m_EndAnim) {
    engine::Ref<M3EndAnimPanel> self(this);
    m_EndAnim->m_AnimEndCall = [self] {
      if (self) self->IsTouchGo = true;
      case_beats::Loading(
          [] {
            case_beats::MaskReset();
            case_beats::ToHubLeavingReplay(nullptr);
          },
          nullptr);
    };
  }
  // The base Open comes last, so an animation that starts with the panel finds its continuation
  // already set.
  PanelBase::Open();
}
