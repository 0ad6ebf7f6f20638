/*
 * Gives a lock its two states and the step between them. Init reads the stored flag and sets up
 * either the open look or the listening triggers; a derived lock handles taps in Btn_TriggerClick
 * and calls LockOpen when its code is right. LockOpen stores the flag and fades to the open look,
 * and m_Decided makes later taps count for nothing.
 */
#include "game/investigation/lock_base.h"

#include "core/timing/delay_call_action.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "game/shell/mission_manager.h"
#include "game/shell/widgets/extension.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(LockBase);

void LockBase::Bind(engine::TypeBuilder<LockBase>& b) {
  b.Field("m_OpreationName", &LockBase::m_OpreationName)
      .Field("m_CompleteClose", &LockBase::m_CompleteClose)
      .Field("m_Triggers", &LockBase::m_Triggers)
      .Field("m_HideImages", &LockBase::m_HideImages)
      .Field("m_RayCastFalseImages", &LockBase::m_RayCastFalseImages)
      .Field("m_ShowImages", &LockBase::m_ShowImages)
      .Field("m_RayCastTrueImages", &LockBase::m_RayCastTrueImages)
      .Field("m_InVisiableImages", &LockBase::m_InVisiableImages)
      .Field("m_VisiableImages", &LockBase::m_VisiableImages)
      .Field("m_ObjActiveTrue", &LockBase::m_ObjActiveTrue)
      .Field("m_ObjActiveFalse", &LockBase::m_ObjActiveFalse);
}

bool LockBase::IsSolvedValue() const {
  // The key is the lock's name, so two locks with the same name share one solved state.
  return GameDataManager::GetOperationData(m_OpreationName);
}

void LockBase::Init(const std::vector<std::string>& itemName) {
  if (IsSolvedValue()) {
    OpenInit();
  } else {
    CloseInit();
  }
  BagPopBase::Init(itemName);
}

void LockBase::UnwireTriggers() {
  for (auto& [button, id] : wired_)
    if (button) button->onClick.RemoveListener(id);
  wired_.clear();
}

void LockBase::CloseInit() {
  // A second set-up (the close-up initialised again) must not double taps.
  UnwireTriggers();
  m_Decided = false;
  engine::Ref<LockBase> self(this);
  for (size_t i = 0; i < m_Triggers.size(); ++i) {
    if (!m_Triggers[i]) continue;
    auto* button = m_Triggers[i]->gameObject()->GetComponent<engine::Button>();
    if (!button) continue;
    // The index is the place in m_Triggers, so skipped entries leave gaps: with the second of
    // three null, the third still reports 2.
    const int index = static_cast<int>(i);
    int id = button->onClick.AddListener([self, index] {
      if (self && !self->m_Decided) self->Btn_TriggerClick(index);
    });
    wired_.emplace_back(engine::Ref<engine::Button>(button), id);
  }
}

namespace {
void SetRaycast(const std::vector<engine::Ref<engine::Image>>& images, bool on) {
  for (auto& i : images)
    if (i) i->raycastTarget = on;
}
void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
  for (auto& o : objects)
    if (o) o->SetActive(on);
}
}  // namespace

void LockBase::ApplyOpenLooks(bool fade) {
  // Order matters where the lists overlap: a trigger also in m_RayCastTrueImages ends up tappable,
  // unless m_RayCastFalseImages holds it too, which is applied last.
  SetRaycast(m_Triggers, false);
  for (auto& i : m_HideImages)
    if (i) fade ? Extension::Hide(i.get()) : Extension::InVisiable(i.get());
  for (auto& i : m_ShowImages)
    if (i) fade ? Extension::Show(i.get()) : Extension::Visiable(i.get());
  for (auto& i : m_VisiableImages)
    if (i) Extension::Visiable(i.get());
  for (auto& i : m_InVisiableImages)
    if (i) Extension::InVisiable(i.get());
  SetRaycast(m_RayCastTrueImages, true);
  SetRaycast(m_RayCastFalseImages, false);
  SetActive(m_ObjActiveTrue, true);
  SetActive(m_ObjActiveFalse, false);
}

void LockBase::OpenInit() {
  // A lock set up unsolved earlier and now found solved must lose its old listeners.
  UnwireTriggers();
  m_Decided = true;
  ApplyOpenLooks(false);
}

void LockBase::LockOpen() {
  m_Decided = true;
  GameDataManager::SaveOperationData(m_OpreationName, "1");
  ApplyOpenLooks(true);
  if (m_CompleteClose) {
    // One frame later the call that solved the lock has returned, so the pop-up is not closed from
    // inside its own button or tween callback.
    if (auto* delays = DelayCallAction::Instance())
      delays->DelayStart(core::Frames(1), [] {
        if (auto* manager = MissionManager::Instance()) manager->ClosePop();
      });
  }
}
