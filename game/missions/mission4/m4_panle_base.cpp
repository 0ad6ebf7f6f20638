#include "game/missions/mission4/m4_panle_base.h"

#include "core/timing/delay_call_action.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/common/case_panel_state.h"

ZK_REGISTER_COMPONENT(M4PanleBase);

void M4PanleBase::Bind(engine::TypeBuilder<M4PanleBase>& b) {
  b.Field("m_OperationName", &M4PanleBase::m_OperationName)
      .Field("m_ObjActiveTrue", &M4PanleBase::m_ObjActiveTrue)
      .Field("m_ObjActiveFalse", &M4PanleBase::m_ObjActiveFalse)
      .Field("m_OpenChatID", &M4PanleBase::m_OpenChatID);
}

std::string M4PanleBase::m_Value() const {
  return case_panel_state::Value(m_OperationName);
}

void M4PanleBase::set_m_Value(const std::string& value) {
  case_panel_state::SetValue(m_OperationName, value);
}

void M4PanleBase::Init() {
  PanelBase::Init();
  if (m_Value() == "1") Complete();
}

void M4PanleBase::Open() {
  PanelBase::Open();
  engine::Ref<M4PanleBase> self(this);
  if (auto* delays = DelayCallAction::Instance())
    delays->DelayStart(kOpenChatDelay, [self] {
      if (self) self->OpenChatOnce();
    });
}

void M4PanleBase::OpenChatOnce() {
  engine::Ref<M4PanleBase> self(this);
  case_beats::ParagraphOnce(m_OpenChatID, [self] {
    if (!self) return;
    self->set_m_Value("1");
    self->Complete();
  });
}

void M4PanleBase::Complete() {
  case_panel_state::Switch(m_ObjActiveTrue, m_ObjActiveFalse);
}
