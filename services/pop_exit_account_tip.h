/*
 * Declares a two-button confirmation pop-up that carries the caller's action until one of the
 * buttons closes it.
 */
#pragma once
// Confirmation of an account cancellation.
#include <functional>
#include <vector>

#include "engine/component.h"

namespace engine {
class Text;
}

class Pop_ExitAccountTip : public engine::Behaviour {
  ZK_COMPONENT(Pop_ExitAccountTip, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<Pop_ExitAccountTip>& b);

  std::vector<engine::Ref<engine::Text>> texts;
  // May be empty; Btn_Cancel closes without running it.
  std::function<void()> onExitAction;

  static Pop_ExitAccountTip* Open(std::function<void()> onExitAction);
  void Btn_Ok();
  void Btn_Cancel();
  void OnEnable() override;
};
