/*
 * Edits the input field that has the focus, searched for anew on each call; without one, nothing
 * changes and the caller gets false.
 */
#include "app/text_entry.h"

#include "engine/game_object.h"
#include "engine/input_field.h"
#include "engine/runtime.h"

namespace app {

namespace {

engine::InputField* FocusedField() {
  engine::InputField* found = nullptr;
  engine::Runtime::Get().ForEachObject([&](engine::GameObject& o) {
    // The walk cannot be stopped, so later objects are skipped and the first match wins.
    if (found || !o.activeInHierarchy()) return;
    for (auto* field : o.GetComponents<engine::InputField>())
      if (field->isFocused() && field->isActiveAndEnabled()) {
        found = field;
        return;
      }
  });
  return found;
}

}  // namespace

bool TypeIntoFocusedField(const std::string& typed) {
  auto* field = FocusedField();
  if (!field) return false;
  field->AppendText(typed);
  return true;
}

bool EraseInFocusedField() {
  auto* field = FocusedField();
  if (!field) return false;
  std::string text = field->text();
  // Back over continuation bytes to the start of the last code point.
  size_t end = text.size();
  while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
  // Drops the lead byte: for a two-byte "é" the loop took the second byte, this the first. An
  // empty text stays empty and still counts as handled.
  if (end > 0) --end;
  text.resize(end);
  field->set_text(text);
  return true;
}

bool EndEditInFocusedField() {
  auto* field = FocusedField();
  if (!field) return false;
  field->DeactivateInputField();
  return true;
}

}  // namespace app
