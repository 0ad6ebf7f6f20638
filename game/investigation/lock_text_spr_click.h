#pragma once
// A keypad code: trigger i types the digit i; a full entry is checked at
// once, cleared when wrong, and the right one opens the lock with its clues.
#include <string>
#include <vector>

#include "game/investigation/lock_base.h"

namespace engine {
class Text;
}

class LockTextSprClick : public LockBase {
  ZK_COMPONENT(LockTextSprClick, LockBase)
 public:
  static void Bind(engine::TypeBuilder<LockTextSprClick>& b);

  engine::Ref<engine::Text> m_Text;
  std::string m_Key;
  std::vector<std::string> m_GetClueNames;

  void OpenInit() override;
  void CloseInit() override;
  void Btn_TriggerClick(int index) override;
  void BtnEnter();
  void Btn_Clear();
  void Btn_Delete();

  std::string Entry() const;
};
