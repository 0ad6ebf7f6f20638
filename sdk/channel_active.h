#pragma once
// Shows its object only on the distribution channels ticked on it (buttons
// and notes of one store in a shared layout); hidden everywhere else.
#include "engine/component.h"

class ChannelActive : public engine::Behaviour {
  ZK_COMPONENT(ChannelActive, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ChannelActive>& b);

  bool Oppo = false;
  bool Vivo = false;
  bool HuaWei = false;
  bool Xiaomi = false;
  bool M4399 = false;
  bool TapTap = false;
  bool HYKB = false;
  bool IOS_EN = false;
  bool IOS_CN = false;
  bool GooglePlay = false;

  // Whether the object is shown on the running channel.
  bool IsShownOnChannel() const;
  void Awake() override;
};
