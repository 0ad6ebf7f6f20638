#pragma once
// A lock of rotating pieces: trigger i turns piece i (the trigger itself) by
// a fixed step; it opens when every piece stands at its key angle.
#include <functional>
#include <vector>

#include "game/investigation/lock_base.h"

class LockRotateSprite : public LockBase {
  ZK_COMPONENT(LockRotateSprite, LockBase)
 public:
  static void Bind(engine::TypeBuilder<LockRotateSprite>& b);

  float m_OnceRotate = 45;
  std::vector<float> m_Key;
  std::vector<float> m_MyKey;
  std::function<void()> OnCompleteCall;

  void OpenInit() override;
  void CloseInit() override;
  void Btn_TriggerClick(int index) override;
};
