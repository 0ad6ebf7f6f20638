#include "game/missions/mission6/m6_start_anim.h"

#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M6StartAnim);

void M6StartAnim::Bind(engine::TypeBuilder<M6StartAnim>& b) {
  b.Field("m_EndOperation", &M6StartAnim::m_EndOperation);
}

void M6StartAnim::AfterOpening() {
  case_beats::HudOn();
  // "M6StartAnimPanel" asks for "M6开场动画", and so on to case 10; any other
  // flag asks for none.
  for (int n = 6; n <= 10; ++n)
    if (m_EndOperation == "M" + std::to_string(n) + "StartAnimPanel") {
      case_beats::AdPoint("M" + std::to_string(n) + "开场动画", 1);
      return;
    }
}
