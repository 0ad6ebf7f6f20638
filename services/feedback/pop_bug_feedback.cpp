#include "services/feedback/pop_bug_feedback.h"

#include <regex>

#include "engine/application.h"
#include "engine/debug.h"
#include "engine/ease.h"
#include "engine/layout.h"
#include "engine/layout_fields.h"
#include "engine/resources.h"
#include "engine/ui_tweens.h"
#include "services/authentication_pop_base.h"
#include "services/feedback/email_feedback.h"
#include "services/sdk_popup_hooks.h"

namespace Zelkor {

ZK_REGISTER_COMPONENT(Pop_BugFeedback);

const char* const Pop_BugFeedback::EMAIL_PATTERN =
    R"(^[a-zA-Z0-9_+&*-]+(?:\.[a-zA-Z0-9_+&*-]+)*@(?:[a-zA-Z0-9-]+\.)+[a-zA-Z]{2,7}$)";

void Pop_BugFeedback::Bind(engine::TypeBuilder<Pop_BugFeedback>& b) {
  b.Field("m_PopOpenTweenNode", &Pop_BugFeedback::m_PopOpenTweenNode)
      .Field("texts", &Pop_BugFeedback::texts)
      .Field("m_btnText", &Pop_BugFeedback::m_btnText)
      .Field("m_input1", &Pop_BugFeedback::m_input1)
      .Field("m_input2", &Pop_BugFeedback::m_input2)
      .Handler("Btn_Send", &Pop_BugFeedback::Btn_Send)
      .Handler("Btn_Close", &Pop_BugFeedback::Btn_Close);
}

bool Pop_BugFeedback::IsEmail(const std::string& text) {
  static const std::regex pattern(EMAIL_PATTERN);
  return std::regex_match(text, pattern);
}

bool Pop_BugFeedback::IsQQ(const std::string& text) {
  static const std::regex pattern(R"(^\d{5,15}$)");
  return std::regex_match(text, pattern);
}

std::string Pop_BugFeedback::SendText() {
  auto lang = engine::Application::systemLanguage();
  bool chinese = lang == engine::SystemLanguage::Chinese ||
                 lang == engine::SystemLanguage::ChineseSimplified ||
                 lang == engine::SystemLanguage::ChineseTraditional;
  return chinese ? "提交" : "Submit";
}

Pop_BugFeedback* Pop_BugFeedback::OpenBugFeedback() {
  auto text = engine::Resources::Load("Pop_BugFeedback");
  std::string error;
  auto layout = text ? engine::Layout::Parse(*text, "Pop_BugFeedback", &error) : nullptr;
  if (!layout) {
    engine::Debug::LogWarning("Pop_BugFeedback: no layout " + error);
    return nullptr;
  }
  auto made = layout->Instantiate();
  if (!made) {
    engine::Debug::LogWarning("Pop_BugFeedback: " + made.error);
    return nullptr;
  }
  SdkPopupHooks::AddChild_(made.root, true);
  return made.root->GetComponent<Pop_BugFeedback>();
}

void Pop_BugFeedback::Awake() {
  if (m_btnText) m_btnText->set_text(SendText());
  // Grows from a tenth of its size, as the SDK's pop-ups open.
  engine::Transform* node =
      m_PopOpenTweenNode ? m_PopOpenTweenNode.get() : gameObject()->transform();
  if (node) {
    engine::Vector3 scale = node->localScale();
    node->set_localScale({scale.x * 0.1f, scale.y * 0.1f, scale.z * 0.1f});
    engine::DOScale(node, scale, 0.5)->SetDelay(0.06)->SetEase(engine::Ease::OutBack);
  }
}

void Pop_BugFeedback::Start() {
  StartCoroutine(WaitSdkFont(texts));
}

void Pop_BugFeedback::Btn_Send() {
  std::string contact = m_input1 ? m_input1->text() : "";
  std::string feedback = m_input2 ? m_input2->text() : "";
  std::string prefix;
  if (IsEmail(contact))
    prefix = "Email:";
  else if (IsQQ(contact))
    prefix = "QQ:";
  else {
    SdkPopupHooks::ShowMsg_(kBadContact);
    return;
  }
  if (feedback.empty()) {
    SdkPopupHooks::ShowMsg_(kEmptyText);
    return;
  }
  EmailFeedback::Send(prefix + contact, feedback);
  SdkPopupHooks::ShowMsg_(kReceived);
  SdkPopupHooks::RemoveChild_(gameObject());
}

void Pop_BugFeedback::Btn_Close() {
  SdkPopupHooks::RemoveChild_(gameObject());
}

}  // namespace Zelkor
