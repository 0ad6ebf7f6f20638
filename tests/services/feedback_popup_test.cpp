#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "services/authentication_pop_base.h"
#include "services/feedback/email_feedback.h"
#include "services/feedback/pop_bug_feedback.h"
#include "services/sdk_popup_hooks.h"
#include "support/runtime_fixture.h"

using Zelkor::Pop_BugFeedback;

namespace {

class FeedbackPopupTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Both hooks capture this fixture, which is why TearDown replaces them with empty ones: a
    // later call would otherwise reach a destroyed object.
    SdkPopupHooks::Get().ShowMsg = [this](const std::string& t) { toasts.push_back(t); };
    SdkPopupHooks::Get().RemoveChild = [this](engine::GameObject*) { ++closed; };
  }
  void TearDown() override {
    SdkPopupHooks::Get() = {};
    Zelkor::SdkPopupFontSource() = nullptr;
    EmailFeedback::ResetForTests();
    RuntimeTest::TearDown();
  }
  // The contact goes into m_input1 and the report into m_input2. The fields are set after
  // AddComponent returns, so a test must not expect the component to have seen them while it was
  // being added.
  Pop_BugFeedback& Popup(const std::string& contact, const std::string& text) {
    auto* go = engine::GameObject::Create("Pop_BugFeedback");
    auto* pop = go->AddComponent<Pop_BugFeedback>();
    pop->m_input1 = engine::GameObject::Create("contact", go)->AddComponent<engine::InputField>();
    pop->m_input2 = engine::GameObject::Create("text", go)->AddComponent<engine::InputField>();
    pop->m_input1->set_text(contact);
    pop->m_input2->set_text(text);
    return *pop;
  }
  std::vector<std::string> toasts;
  int closed = 0;
};

}  // namespace

// The rows sit on the limits: 5 and 15 digits pass as a QQ number, 4 and 16 do not. A top-level
// domain of one letter or of eight is refused, while "cn" and "com" pass.
TEST_F(FeedbackPopupTest, ContactsAreQQNumbersOrPlainAddresses) {
  struct Case {
    std::string contact;
    bool email, qq;
  } cases[] = {
      {"12345", false, true},         {"123456789012345", false, true},
      {"1234", false, false},         {"1234567890123456", false, false},
      {"a@b.cn", true, false},        {"first.last+tag@mail.example.com", true, false},
      {"a@b", false, false},          {"a@b.c", false, false},
      {"a@b.abcdefgh", false, false}, {"a b@c.cn", false, false},
      {"12345@qq.com", true, false},  {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Pop_BugFeedback::IsEmail(c.contact), c.email) << c.contact;
    EXPECT_EQ(Pop_BugFeedback::IsQQ(c.contact), c.qq) << c.contact;
  }
}

// The third row breaks both rules and still expects only the contact toast, which fixes the order:
// contact first, then text.
TEST_F(FeedbackPopupTest, SendingChecksTheContactThenTheText) {
  struct Case {
    std::string contact, text, toast;
    bool closes;
  } cases[] = {
      {"1234", "broken", Pop_BugFeedback::kBadContact, false},
      {"a@b", "broken", Pop_BugFeedback::kBadContact, false},
      {"1234", "", Pop_BugFeedback::kBadContact, false},
      {"12345", "", Pop_BugFeedback::kEmptyText, false},
      {"12345", "broken", Pop_BugFeedback::kReceived, true},
      {"a@b.cn", "broken", Pop_BugFeedback::kReceived, true},
  };
  for (const auto& c : cases) {
    // All rows share one fixture, so the records are cleared first; otherwise the second row would
    // see two toasts.
    toasts.clear();
    closed = 0;
    Popup(c.contact, c.text).Btn_Send();
    EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.contact << " / " << c.text;
    EXPECT_EQ(closed, c.closes ? 1 : 0) << c.contact;
  }
}

TEST_F(FeedbackPopupTest, TheBodyListsTheAppFactsThenTheReport) {
  engine::Application::Facts().productName = "Detective";
  engine::Application::Facts().identifier = "com.zelkor.detective";
  std::string body = EmailFeedback::BuildBody("QQ:12345", "line one\nline two");
  std::vector<std::string> order = {
      "\n App名称:Detective",         "\n App版本:",          "\n 渠道:",
      "\n 包名:com.zelkor.detective", "\n 联系方式:QQ:12345", "\n 内容:\n line one\nline two"};
  // Each search starts where the previous match ended, so the parts must come in this order. Gaps
  // are allowed, which leaves the version and channel values open. The final comparison with the
  // body's size proves that nothing follows the report.
  size_t at = 0;
  for (const auto& part : order) {
    size_t found = body.find(part, at);
    ASSERT_NE(found, std::string::npos) << part;
    at = found + part.size();
  }
  EXPECT_EQ(at, body.size());
}

TEST_F(FeedbackPopupTest, TheSendButtonFollowsTheDeviceLanguage) {
  struct Case {
    engine::SystemLanguage language;
    std::string text;
  } cases[] = {{engine::SystemLanguage::ChineseSimplified, "提交"},
               {engine::SystemLanguage::ChineseTraditional, "提交"},
               {engine::SystemLanguage::English, "Submit"},
               {engine::SystemLanguage::Japanese, "Submit"}};
  for (const auto& c : cases) {
    // The language is changed between calls, so SendText must read it at each call and not keep an
    // earlier answer.
    engine::Application::Facts().systemLanguage = c.language;
    EXPECT_EQ(Pop_BugFeedback::SendText(), c.text);
  }
}

TEST_F(FeedbackPopupTest, ItsTextsTakeTheSdkFontOnceItHasLoaded) {
  auto font = std::make_shared<engine::Font>();
  bool loaded = false;
  // The source captures two locals by reference and returns null until loaded is set. It must be
  // cleared before anything calls it after the test body; TearDown does that ahead of the
  // runtime's own teardown.
  Zelkor::SdkPopupFontSource() = [&]() -> std::shared_ptr<engine::Font> {
    return loaded ? font : nullptr;
  };
  Pop_BugFeedback& pop = Popup("", "");
  auto* title = engine::GameObject::Create("title", pop.gameObject())->AddComponent<engine::Text>();
  pop.texts = {engine::Ref<engine::Text>(title)};
  Frames(3);
  EXPECT_NE(title->font(), font) << "the font has not loaded yet";
  loaded = true;
  // Nothing tells the pop-up that the font has arrived; it has to notice by itself within these
  // two frames.
  Frames(2);
  EXPECT_EQ(title->font(), font);
  EXPECT_TRUE(title->enabled());
}
