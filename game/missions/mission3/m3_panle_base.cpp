/*
 * Gives case 3 rooms their shared course: Open plays m_OpenChatID once, its end stores "1" under
 * m_OperationName and calls Complete, and Init calls Complete again when it finds that value.
 * Complete is virtual, so both paths reach a subclass's additions.
 */
#include "game/missions/mission3/m3_panle_base.h"

#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/common/case_panel_state.h"

ZK_REGISTER_COMPONENT(M3PanleBase);

void M3PanleBase::Bind(engine::TypeBuilder<M3PanleBase>& b) {
  b.Field("m_OperationName", &M3PanleBase::m_OperationName)
      .Field("m_ObjActiveTrue", &M3PanleBase::m_ObjActiveTrue)
      .Field("m_ObjActiveFalse", &M3PanleBase::m_ObjActiveFalse)
      .Field("m_OpenChatID", &M3PanleBase::m_OpenChatID);
}

std::string M3PanleBase::m_Value() const {
  return case_panel_state::Value(m_OperationName);
}

void M3PanleBase::set_m_Value(const std::string& value) {
  case_panel_state::SetValue(m_OperationName, value);
}

void M3PanleBase::Init() {
  PanelBase::Init();
  if (m_Value() == "1") Complete();
}

void M3PanleBase::Open() {
  PanelBase::Open();
  OpenChatOnce();
}

void M3PanleBase::OpenChatOnce() {
  engine::Ref<M3PanleBase> self(this);
  case_beats::ParagraphOnce(m_OpenChatID, [self] {
    // The paragraph may outlast the panel, so the Ref is tested before the value is stored.
    if (!self) return;
    self->set_m_Value("1");
    self->Complete();
  });
}

void M3PanleBase::Complete() {
  case_panel_state::Switch(m_ObjActiveTrue, m_ObjActiveFalse);
}
