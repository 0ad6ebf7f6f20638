#pragma once
// A code lock of digit wheels shown as sliding strips: trigger i rolls strip
// i one step; the lock opens when the last roll has played. The variant
// that gives a clue opens without a dialogue and hands over its clue.
#include <string>
#include <vector>

#include "game/investigation/lock_base.h"

namespace engine {
class RectTransform;
}

class LockSliderText : public LockBase {
  ZK_COMPONENT(LockSliderText, LockBase)
 public:
  static void Bind(engine::TypeBuilder<LockSliderText>& b);

  std::vector<engine::Ref<engine::RectTransform>> m_ContentTrans;
  std::vector<int> m_Key;
  int m_MaxKey = 10;
  float m_ItemSpace = 0;
  std::vector<int> m_MyKey;

  void OpenInit() override;
  void CloseInit() override;
  void Btn_TriggerClick(int index) override;

 protected:
  // The moment the setting matches, before the strip has rolled.
  virtual void OnSolved() {}
  // When the strip's roll to the matching setting has ended.
  virtual void OnRolledOpen();
};

class LockSliderTextGetClube : public LockSliderText {
  ZK_COMPONENT(LockSliderTextGetClube, LockSliderText)
 public:
  static void Bind(engine::TypeBuilder<LockSliderTextGetClube>& b);

  std::string m_UnLockGetClue;

 protected:
  void OnSolved() override;
  void OnRolledOpen() override;
};
