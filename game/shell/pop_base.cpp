/*
 * Covers close-ups that belong to a case layout, close-ups of bag items, and pop-ups that start a
 * dialogue. Button presses go through MissionManager, while Open and Close only switch the object
 * itself. A PopBase registers itself and gets Init with an empty list from
 * MissionManagerEx::OpenMission; a BagPopBase does not register, so that pass does not reach it.
 */
#include "game/shell/pop_base.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/text_metrics.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/mission_manager.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/operation_base.h"
#include "game/shell/sound_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(PopBase);
ZK_REGISTER_COMPONENT(BagPopBase);
ZK_REGISTER_COMPONENT(PopOpenChatBase);

void PopOpenChatBase::Bind(engine::TypeBuilder<PopOpenChatBase>& b) {
  b.Field("m_ParagraphId", &PopOpenChatBase::m_ParagraphId)
      .Field("m_IsSave", &PopOpenChatBase::m_IsSave)
      .Field("ChatEndCall", &PopOpenChatBase::ChatEndCall);
}

void PopOpenChatBase::Open() {
  PopBase::Open();
  // A saved dialogue that was already watched is not started again, though the pop-up itself is
  // already showing by now.
  if (m_IsSave && GameDataManager::GetWatchChatData(m_ParagraphId)) return;
  if (engine::TextMetrics::CodePointCount(m_ParagraphId) <= 1) return;
  engine::Ref<PopOpenChatBase> self(this);
  StartChatThroughHook(
      m_ParagraphId,
      [self](const std::string&) {
        if (self) self->ChatEndCall.Invoke();
      },
      m_IsSave);
}

void PopBase::Bind(engine::TypeBuilder<PopBase>& b) {
  b.Handler("Btn_Open", &PopBase::Btn_Open).Handler("Btn_Close", &PopBase::Btn_Close);
}

void BagPopBase::Bind(engine::TypeBuilder<BagPopBase>& b) {
  b.Field("m_BagItemName", &BagPopBase::m_BagItemName)
      .Field("m_Operations", &BagPopBase::m_Operations)
      .Field("m_IsDelete", &BagPopBase::m_IsDelete);
}

void PopBase::OnAttached() {
  Behaviour::OnAttached();
  MissionManagerEx::Instance().m_Pops().push_back(engine::Ref<PopBase>(this));
}

void PopBase::Btn_Open() {
  MissionManager::Instance()->OpenPop(this);
}

void PopBase::Btn_Close() {
  // ClosePop takes no argument, so which pop-up closes is the manager's choice, not this object's.
  MissionManager::Instance()->ClosePop();
}

void PopBase::Open() {
  SoundManager::Instance()->PlayClick();
  // Later siblings are drawn on top, so this puts the newest pop-up above the others under the
  // same parent.
  gameObject()->SetAsLastSibling();
  gameObject()->SetActive(true);
}

void PopBase::Close() {
  gameObject()->SetActive(false);
}

void BagPopBase::Init(const std::vector<std::string>& paramter) {
  // Only the first entry is used; an empty list keeps the name bound from the layout.
  if (!paramter.empty()) m_BagItemName = paramter.front();
  for (auto& op : m_Operations)
    if (op) op->Init();
}
