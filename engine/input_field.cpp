/*
 * Keeps the entered text within its limit, mirrors it to the text component and reports edits.
 * Typing goes through AppendText to set_text, while focus decides whether typing counts and
 * whether ending the edit fires onEndEdit.
 */
#include "engine/input_field.h"

#include "engine/layout_fields.h"
#include "engine/text_metrics.h"

namespace engine {

ZK_REGISTER_COMPONENT(InputField);

void InputField::Bind(TypeBuilder<InputField>& b) {
  b.Setter("text", &InputField::SetTextWithoutNotify)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit);
}

std::string InputField::Limited(std::string value) const {
  if (characterLimit > 0 &&
      TextMetrics::CodePointCount(value) > static_cast<size_t>(characterLimit))
    return TextMetrics::Prefix(value, static_cast<size_t>(characterLimit));
  return value;
}

void InputField::ShowText() {
  if (Text* t = textComponent.get()) t->set_text(text_);
  // The placeholder shows only while the text is empty.
  if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::SetTextWithoutNotify(std::string value) {
  text_ = Limited(std::move(value));
  ShowText();
}

void InputField::set_text(std::string value) {
  value = Limited(std::move(value));
  // Compared after cutting, so typing past the limit is no change: with limit 3, "abc" plus "d" is
  // cut back to "abc" and no event fires.
  if (value == text_) return;
  text_ = std::move(value);
  ShowText();
  onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (IsInteractable() && isActiveAndEnabled()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that ends the edit again returns at once and onEndEdit
  // does not repeat.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::AppendText(const std::string& typed) {
  if (focused_) set_text(text_ + typed);
}

void InputField::OnPointerClick(PointerEventData&) {
  ActivateInputField();
}

void InputField::OnEnable() {
  ShowText();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Disabling a focused field ends its edit, so onEndEdit still gets the text.
  DeactivateInputField();
}

}  // namespace engine
