/*
 * Keeps a room's done state as the value "1" stored under m_OperationName. OpenChatOnce leads to
 * SetDone at the paragraph's end, which stores the value and switches the objects; Init repeats
 * only the switch on a later load.
 */
#include "game/missions/mission2/m2_panle_base.h"

#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/common/case_panel_state.h"

ZK_REGISTER_COMPONENT(M2PanleBase);

void M2PanleBase::Bind(engine::TypeBuilder<M2PanleBase>& b) {
  b.Field("m_OperationName", &M2PanleBase::m_OperationName)
      .Field("m_ObjActiveTrue", &M2PanleBase::m_ObjActiveTrue)
      .Field("m_ObjActiveFalse", &M2PanleBase::m_ObjActiveFalse);
}

std::string M2PanleBase::m_Value() const {
  return case_panel_state::Value(m_OperationName);
}

void M2PanleBase::set_m_Value(const std::string& value) {
  case_panel_state::SetValue(m_OperationName, value);
}

void M2PanleBase::Init() {
  PanelBase::Init();
  // A value other than "1" leaves the objects as the layout set them.
  if (m_Value() == "1") Complete();
}

void M2PanleBase::Complete() {
  case_panel_state::Switch(m_ObjActiveTrue, m_ObjActiveFalse);
}

void M2PanleBase::SetDone() {
  set_m_Value("1");
  Complete();
}

void M2PanleBase::OpenChatOnce(const std::string& paragraphId) {
  engine::Ref<M2PanleBase> self(this);
  case_beats::ParagraphOnce(paragraphId, [self] {
    if (self) self->SetDone();
  });
}
