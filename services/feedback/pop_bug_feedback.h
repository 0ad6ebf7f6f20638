#pragma once
// The bug report pop-up on the SDK overlay: a contact (an e-mail address or
// a QQ number) and a text, sent as a feedback mail. Nothing of the game
// opens it.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/input_field.h"
#include "engine/rect_transform.h"
#include "engine/text.h"

namespace Zelkor {

class Pop_BugFeedback : public engine::Behaviour {
  ZK_COMPONENT(Pop_BugFeedback, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<Pop_BugFeedback>& b);

  // Builds the pop-up from the built-in layout "Pop_BugFeedback" onto the
  // overlay, masked; null (with a warning) when the layout is missing.
  static Pop_BugFeedback* OpenBugFeedback();

  void Awake() override;
  // The texts take the SDK's pop-up font once it has loaded.
  void Start() override;
  void Btn_Send();
  void Btn_Close();
  static bool IsEmail(const std::string& text);
  static bool IsQQ(const std::string& text);
  // The send button's text for the device language.
  static std::string SendText();

  engine::Ref<engine::Transform> m_PopOpenTweenNode;
  std::vector<engine::Ref<engine::Text>> texts;
  engine::Ref<engine::Text> m_btnText;
  engine::Ref<engine::InputField> m_input1;
  engine::Ref<engine::InputField> m_input2;

  static const char* const EMAIL_PATTERN;
  static constexpr const char* kBadContact = "联系方式输入错误";
  static constexpr const char* kEmptyText = "反馈内容不能为空";
  static constexpr const char* kReceived = "已收到您的反馈";
};

}  // namespace Zelkor
