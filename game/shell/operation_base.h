#pragma once
// An operation hotspot of a case scene; the investigation fills in what it
// does. It registers itself with the case registry when it is made.
#include "engine/component.h"

class OperationBase : public engine::Behaviour {
  ZK_COMPONENT(OperationBase, engine::Behaviour)
 public:
  void OnAttached() override;
  virtual void Init() {}
};
