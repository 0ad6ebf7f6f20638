#pragma once
// Tutorial spots of the close-case screens, only where a tap can reach:
// a spot on a hidden element, or on one not tagged for its step, would hold
// the screen for good.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace guide_spots {

// The spot on the element's centre, with that radius (0 or less: sized by
// the element). False, and nothing shown, when the element cannot take the
// step's tap.
bool SpotOn(engine::GameObject* target, const std::string& step, float radius,
            std::function<void()> finish);
// The element is shown and tagged for the step.
bool CanTake(engine::GameObject* target, const std::string& step);

}  // namespace guide_spots
