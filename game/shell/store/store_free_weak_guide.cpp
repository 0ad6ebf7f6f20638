/*
 * Shows a hint object and hides it again through a named routine on the shared DelayCallAction
 * host or through an event, whichever comes first. Both ways end in HideWeakGuide.
 */
#include "game/shell/store/store_free_weak_guide.h"

#include "core/events/event_center.h"
#include "core/timing/delay_call_action.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"

ZK_REGISTER_COMPONENT(StoreFreeWeakGuide);

void StoreFreeWeakGuide::Bind(engine::TypeBuilder<StoreFreeWeakGuide>& b) {
  b.Field("m_WeakGuide", &StoreFreeWeakGuide::m_WeakGuide);
}

void StoreFreeWeakGuide::Start() {
  Z_SDK::EventCenter::AddEvent(this, kHideEvent,
                               Z_SDK::EventAction0(this, &StoreFreeWeakGuide::HideWeakGuide));
}

void StoreFreeWeakGuide::OnDestroy() {
  Z_SDK::EventCenter::RemoveEvent(this);
}

void StoreFreeWeakGuide::ShowWeakGuide() {
  if (m_WeakGuide) m_WeakGuide->SetActive(true);
  if (DelayCallAction* host = DelayCallAction::Instance())
    host->AddRoutine(kRoutineName, AutoHideWeakGuide(this));
}

// Static with a Ref to the entry, because the host runs the routine and the entry may be destroyed
// during the wait; the Ref is tested before use.
engine::Routine StoreFreeWeakGuide::AutoHideWeakGuide(engine::Ref<StoreFreeWeakGuide> self) {
  co_await engine::WaitSeconds(3);
  if (self) self->HideWeakGuide();
}

void StoreFreeWeakGuide::HideWeakGuide() {
  // Removing the timer first keeps an earlier showing's timer from cutting a later one short.
  if (DelayCallAction* host = DelayCallAction::Instance()) host->RemoveRoutine(kRoutineName);
  if (m_WeakGuide) m_WeakGuide->SetActive(false);
}
