#pragma once
// The wall safe behind the painting, shut by a lock of turning pieces: once
// they all point right the close-up shuts and the detective reads what the
// safe held.
#include "engine/object.h"
#include "game/missions/mission10/m10_panel_base.h"

class LockRotateSprite;

class M10OfficePass2Panel : public M10PanelBase {
  ZK_COMPONENT(M10OfficePass2Panel, M10PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M10OfficePass2Panel>& b);

  engine::Ref<LockRotateSprite> m_Lrs;

  void Open() override;
};
