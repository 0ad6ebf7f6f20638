#pragma once
// A one-line text entry: tapping focuses it, the front-end or a test types
// into it, and ending the edit (Return, a press elsewhere, or by code) tells
// onEndEdit the text.
#include <string>

#include "engine/selectable.h"
#include "engine/text.h"
#include "engine/unity_event.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
  ZK_COMPONENT(InputField, Selectable)
 public:
  const std::string& text() const { return text_; }
  // Cut to characterLimit code points; tells onValueChanged when it changed.
  void set_text(std::string value);
  void SetTextWithoutNotify(std::string value);

  // 0: no limit.
  int characterLimit = 0;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  UnityEvent<std::string> onValueChanged;
  UnityEvent<std::string> onEndEdit;

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the edit: onEndEdit runs with the text.
  void DeactivateInputField();
  // Typing: appends to the text while focused.
  void AppendText(const std::string& typed);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDeselect() override { DeactivateInputField(); }
  void OnEnable() override;
  void OnDisable() override;
  static void Bind(TypeBuilder<InputField>& b);

 private:
  std::string Limited(std::string value) const;
  void ShowText();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
