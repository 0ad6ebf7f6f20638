#pragma once
// Repeats the minors' check each time the game comes back to the
// foreground; lives on its own kept object "NonageChecker".
#include "engine/component.h"

class NonageChecker : public engine::Behaviour {
  ZK_COMPONENT(NonageChecker, engine::Behaviour)
 public:
  static NonageChecker* instance();
  // The checker, made with its object when missing.
  static NonageChecker* Ensure();
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
};
