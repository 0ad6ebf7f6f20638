/*
 * Opens a room through PanelBase directly, bypassing M3PanleBase's own opening, and calls
 * OpenChatOnce 0.8 seconds later if the panel still exists.
 */
#include "game/missions/mission4/m4_panle_base.h"

#include "core/timing/delay_call_action.h"
#include "engine/layout_fields.h"

ZK_REGISTER_COMPONENT(M4PanleBase);

void M4PanleBase::Open() {
  PanelBase::Open();
  engine::Ref<M4PanleBase> self(this);
  if (auto* delays = DelayCallAction::Instance())
    delays->DelayStart(kOpenChatDelay, [self] {
      if (self) self->OpenChatOnce();
    });
}
