#pragma once
// The done-value of a case panel, kept like a hotspot's among the case's
// operation values ("1" = done), and the objects its after-state switches.
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {
class GameObject;
}

namespace case_panel_state {

// The value under `key`, "0" when absent.
std::string Value(const std::string& key);
void SetValue(const std::string& key, const std::string& value);
// Activates the first list and deactivates the second, skipping empty entries.
void Switch(const std::vector<engine::Ref<engine::GameObject>>& on,
            const std::vector<engine::Ref<engine::GameObject>>& off);

}  // namespace case_panel_state
