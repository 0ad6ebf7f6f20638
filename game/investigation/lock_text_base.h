#pragma once
// A code lock of digit wheels shown as numbers: trigger i turns digit i.
#include <vector>

#include "game/investigation/lock_base.h"

namespace engine {
class Text;
}

class LockTextBase : public LockBase {
  ZK_COMPONENT(LockTextBase, LockBase)
 public:
  static void Bind(engine::TypeBuilder<LockTextBase>& b);

  std::vector<engine::Ref<engine::Text>> m_Texts;
  std::vector<int> m_Key;
  int m_MaxKey = 10;
  std::vector<int> m_MyKey;

  void OpenInit() override;
  void CloseInit() override;
  void Btn_TriggerClick(int index) override;
};
