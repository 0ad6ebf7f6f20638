#pragma once
// The pop-up after a missed shot: try again, or skip the shooting for gold
// (in replays too). Its continuation hears true for a paid skip, false for a
// retry.
#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class RectTransform;
}

class M4GameFiled : public engine::Behaviour {
  ZK_COMPONENT(M4GameFiled, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M4GameFiled>& b);

  static constexpr int kSkipGold = 4;

  // The body that scales in when the pop-up opens (optional).
  engine::Ref<engine::RectTransform> m_PopTran;
  std::function<void(bool)> onCall;

  void ShowGameFiled(std::function<void(bool)> call);
  void Btn_Retry();
  void Btn_Skip();

 private:
  // Hidden first, so a continuation may show the pop-up again.
  void Answer(bool skipped);
};
