/*
 * The animation's end event plays S6133, then calls m_AnimEndCall, which the owner must have set
 * if anything is to follow.
 */
#include "game/missions/mission3/m3_end_anim.h"

#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M3EndAnim);

void M3EndAnim::Bind(engine::TypeBuilder<M3EndAnim>& b) {
  b.Handler("AnimEnd", &M3EndAnim::AnimEnd);
}

void M3EndAnim::AnimEnd() {
  engine::Ref<M3EndAnim> self(this);
  case_beats::Paragraph("S6133", [self] {
    if (self && self->m_AnimEndCall) self->m_AnimEndCall();
  });
}
