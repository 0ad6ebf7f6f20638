#pragma once
// The inscription on the abbot's coffin lid: tapped, the detective reads it
// out and works the chest's code from it; later taps only repeat the code.
#include "engine/component.h"

class M7MimaSay : public engine::Behaviour {
  ZK_COMPONENT(M7MimaSay, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M7MimaSay>& b);

  void Btn_TextSay();
};
