#pragma once
// The pointing hand over a free store entry: shown for 3 s, and hidden at
// once by the event "HideStoreWeakGuide" (closing the store, any video tap).
// The free entries share one timer name, so a second hand shown within the
// 3 s stops the first one's timer.
#include <any>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

class StoreFreeWeakGuide : public engine::Behaviour {
  ZK_COMPONENT(StoreFreeWeakGuide, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<StoreFreeWeakGuide>& b);
  static constexpr const char* kHideEvent = "HideStoreWeakGuide";
  static constexpr const char* kRoutineName = "AutoHideWeakGuide";

  engine::Ref<engine::GameObject> m_WeakGuide;

  void Start() override;
  void OnDestroy() override;
  void ShowWeakGuide();
  void HideWeakGuide();

 private:
  static engine::Routine AutoHideWeakGuide(engine::Ref<StoreFreeWeakGuide> self);
};
