#pragma once
// The picture of a gained clue or guess that grows where it was found and
// flies to the clue bag, then removes itself. Until it flies it follows the
// player's taps.
#include <string>

#include "engine/component.h"
#include "engine/vector_math.h"

class GetClueEffect : public engine::Behaviour {
  ZK_COMPONENT(GetClueEffect, engine::Behaviour)
 public:
  engine::Vector2 m_TouchPos;
  bool IsAnim = false;

  void Update() override;
  void PlayClueEffect(const std::string& clueID);
  void PlayClueEffect(const std::string& clueID, float pos_x, float pos_y);
  void PlayGetGuessEffect(const std::string& GuessID);

  static constexpr engine::Vector2 kBagPos{568, 320};
  static constexpr engine::Vector2 kAnalyzeGuessPos{-497, -205};
};
