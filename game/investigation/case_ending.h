#pragma once
// What follows an accusation: a won case advances the player's progress and
// plays the case's closing beats; a lost one only changes the music. The
// steps that belong to a case's own scene, or to the investigation window,
// go through hooks their owners fill.
#include <functional>

namespace engine {
class Transform;
}

struct CaseEndingHooks {
  using Action = std::function<void()>;
  // The investigation window's suspects panel is emptied.
  Action ClearRolePanel;
  // The investigation window's close-button spotlight, then `then`.
  std::function<void(Action then)> GuideCloseWindow;
  // Case 1's main panel: its stage tip `index`, and its stage object.
  std::function<void(int index)> ShowStTip;
  std::function<engine::Transform*(int index)> StageObject;
  // Case 3's rain stops.
  Action HideRain;
  // Case 4's harbour shooting game and case 10's finale start.
  Action StartPortGame;
  Action StartFinale;
};

CaseEndingHooks& CaseEnding();

// The close-case tab's finished callback of an accusation.
void CloseCaseResult(bool success);
