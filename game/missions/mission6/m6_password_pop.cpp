/*
 * Opens as the base pop does, then requests S7024 through ParagraphOnce.
 */
#include "game/missions/mission6/m6_password_pop.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M6PasswordPop);

void M6PasswordPop::Open() {
  PopBase::Open();
  case_beats::ParagraphOnce("S7024", nullptr);
}
