#pragma once
// First-install defaults of one store channel; the boot object carries one
// row per channel.
#include <string>

#include "game/state/game_channel.h"

struct DefaultValue {
  std::string name;
  GameChannel channel = GameChannel::TapTap_Free;
  int m_MaxAnalyzeQueue = 2;
  int m_HP = 110;
  int m_Gold = 5;
  int m_TipNum = 5;
  bool m_IsOpenSound = true;
};
