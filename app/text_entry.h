#pragma once
// Typing from the window's keyboard into the focused input field.
#include <string>

namespace app {

// Each returns false when no field has the focus.
bool TypeIntoFocusedField(const std::string& typed);
// Removes the last character (code point) of the focused field.
bool EraseInFocusedField();
// Ends the edit of the focused field (its end-of-edit listeners run).
bool EndEditInFocusedField();

}  // namespace app
