/*
 * Puts the spotlight on an element after checking that it is active and tagged for the step, since
 * otherwise no tap could end it.
 */
#include "game/investigation/guide_spots.h"

#include "engine/debug.h"
#include "engine/game_object.h"
#include "game/investigation/guide.h"

namespace guide_spots {

bool CanTake(engine::GameObject* target, const std::string& step) {
  if (!target || !target->activeInHierarchy()) return false;
  auto* tag = target->GetComponent<GuideStep>();
  return tag && tag->IsHaveStep(step);
}

bool SpotOn(engine::GameObject* target, const std::string& step, float radius,
            std::function<void()> finish) {
  Guide* guide = Guide::Instance();
  if (!guide) return false;
  if (!CanTake(target, step)) {
    engine::Debug::LogWarning("tutorial step " + step + ": no element to take its tap");
    return false;
  }
  if (radius > 0)
    guide->InitClick(target->transform(), radius, step, std::move(finish));
  else
    guide->InitClick(target->transform(), step, std::move(finish));
  // True says the request was handed on; the guide still shows nothing when the tutorial is not
  // running.
  return true;
}

}  // namespace guide_spots
