#pragma once
// The close-up of Gu's briefcase and its four-digit lock: the first look
// says what kind of number he would choose.
#include "game/shell/pop_base.h"

class M6PasswordPop : public PopBase {
  ZK_COMPONENT(M6PasswordPop, PopBase)
 public:
  void Open() override;
};
