// The shipped feedback and rating pop-ups, opened from their layouts and
// used through their buttons.
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/input_field.h"
#include "sdk/analytics_ga.h"
#include "services/feedback/email_feedback.h"
#include "services/feedback/pop_bug_feedback.h"
#include "services/rating/pop_rate.h"
#include "services/sdk_popup_hooks.h"
#include "support/runtime_fixture.h"

namespace {

// Opens both pop-ups and presses their buttons by node path, so a renamed node or a lost binding
// in a layout fails here. The fixture puts recorders behind the global pop-up hooks and analytics:
// the mask flag, the toast texts, and the parameters of events sent with parameters. Those
// recorders point into the fixture, so TearDown removes them before it is destroyed.
struct EventLog : IAnalytics {
  std::vector<AnalyticsParams> params;
  void Init() override {}
  void OnEvent(const std::string&) override {}
  void OnEvent(const std::string&, const std::string&) override {}
  void OnEvent(const std::string&, const AnalyticsParams& p) override { params.push_back(p); }
};

class SdkPopupsLayoutTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Fixed because the tests compare English captions such as "Rate us" and "Submit".
    engine::Application::Facts().systemLanguage = engine::SystemLanguage::English;
    SdkPopupHooks::Get().AddChild = [this](engine::GameObject*, bool mask) { masked = mask; };
    SdkPopupHooks::Get().ShowMsg = [this](const std::string& t) { toasts.push_back(t); };
    AnalyticsGA::ResetForTests();
    events = std::make_shared<EventLog>();
    AnalyticsGA::RegisterAnalytics(events);
  }
  void TearDown() override {
    SdkPopupHooks::Get() = {};
    AnalyticsGA::ResetForTests();
    EmailFeedback::ResetForTests();
    RuntimeTest::TearDown();
  }
  // A failed ASSERT here leaves only this helper; the calling test goes on, so the path is printed
  // to tell which press failed.
  static void Click(engine::GameObject& root, const std::string& path) {
    auto* go = root.FindChild(path);
    ASSERT_NE(go, nullptr) << path;
    auto* button = go->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    // Invokes the handler directly, without pointer input or a check that the button is visible.
    button->onClick.Invoke();
  }
  bool masked = false;
  std::vector<std::string> toasts;
  std::shared_ptr<EventLog> events;
};

}  // namespace

TEST_F(SdkPopupsLayoutTest, TheRatingPopupRatesThroughItsButtons) {
  int got = 0;
  auto* pop = Zelkor::Pop_Rate::OpenRate([&](int stars) { got = stars; });
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE(masked);
  EXPECT_EQ(pop->m_Title->text(), "Rate us");
  EXPECT_EQ(pop->m_RateText->text(), "Submit");
  ASSERT_EQ(pop->m_StarImgs.size(), 5u);
  auto& root = *pop->gameObject();
  // Submit stays hidden until a star is chosen.
  EXPECT_FALSE(root.FindChild("Body/Rate")->activeSelf());
  Click(root, "Body/Stars/Star4");
  EXPECT_TRUE(root.FindChild("Body/Rate")->activeSelf());
  Frames(40);  // the opening tween runs out
  Click(root, "Body/Rate");
  EXPECT_EQ(got, 4);
  ASSERT_EQ(events->params.size(), 1u);
  // The star count is part of the parameter's name, not its value.
  EXPECT_EQ(events->params[0][0].first, "星级-4");
}

TEST_F(SdkPopupsLayoutTest, TheFeedbackPopupChecksItsFieldsThroughItsButton) {
  auto* pop = Zelkor::Pop_BugFeedback::OpenBugFeedback();
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE(masked);
  EXPECT_EQ(pop->m_btnText->text(), "Submit");
  auto& root = *pop->gameObject();
  // One character shorter than the "12345" accepted below. The text is good, so the first press
  // can only complain about the contact; the second passes the contact and stops at the empty
  // text.
  pop->m_input1->set_text("1234");
  pop->m_input2->set_text("it froze");
  Click(root, "Body/Send");
  pop->m_input1->set_text("12345");
  pop->m_input2->set_text("");
  Click(root, "Body/Send");
  EXPECT_EQ(toasts, (std::vector<std::string>{Zelkor::Pop_BugFeedback::kBadContact,
                                              Zelkor::Pop_BugFeedback::kEmptyText}));
  Click(root, "Body/Close");
  // Closing takes effect by the next frame.
  Frames(1);
  EXPECT_EQ(engine::Runtime::Get().FindActive("Pop_BugFeedback"), nullptr);
}
