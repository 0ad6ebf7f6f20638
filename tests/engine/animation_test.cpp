// Animation clips from layouts: tracks move, fade and toggle objects over
// time, events call methods by name, and states can be held, stopped or
// jumped to their end.
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/image.h"
#include "engine/layout.h"
#include "engine/layout_fields.h"
#include "support/runtime_fixture.h"

namespace animation_test {

using engine::GameObject;

// Receives the clip events of these tests and records what it was called with. The per-instance
// record serves tests whose object survives; the static one serves the test that destroys it.
class GunAnim : public engine::Behaviour {
  ZK_COMPONENT(GunAnim, engine::Behaviour)
 public:
  std::vector<std::string> heard;
  // Set by the fixture's SetUp, and needed by Hold alone. The tests that build their own layout
  // leave it null, and their clips have no Hold event.
  engine::Animation* animation = nullptr;
  // Outlives the component, for handlers that destroy it.
  static inline std::vector<std::string> journal;
  void AnimEnd() {
    heard.push_back("AnimEnd");
    journal.push_back("AnimEnd");
  }
  // Writes its record before destroying the object, and touches no member afterwards, since this
  // component goes away with its object.
  void Vanish() {
    journal.push_back("Vanish");
    engine::DestroyImmediate(gameObject());
  }
  void Say(const std::string& line) { heard.push_back("Say " + line); }
  // Speed 0 freezes the state's time but does not stop it, so the clip still counts as playing
  // until someone sets the speed again.
  void Hold() {
    heard.push_back("Hold");
    (*animation)["Stage"]->speed = 0;
  }
  // Ties the method names used in the layouts' events to member functions. A name changed here
  // must change in the JSON too. Say takes the event's "arg" as its parameter; the others take
  // none.
  static void Bind(engine::TypeBuilder<GunAnim>& b) {
    b.Handler("AnimEnd", &GunAnim::AnimEnd)
        .Handler("Vanish", &GunAnim::Vanish)
        .Handler("Say", &GunAnim::Say)
        .Handler("Hold", &GunAnim::Hold);
  }
};
ZK_REGISTER_COMPONENT(GunAnim);

// Keys are pairs of time and value. Shoot has no "wrap" and ends after 1 second, while Stage loops
// over 2 seconds. Automatic play is off, so a test decides when a clip starts, and Flash begins
// inactive so that its "active" track has something to change.
const char* kLayout = R"({"root": {"name": "Gun", "components": [
  {"type": "GunAnim"},
  {"type": "Animation", "clip": "Shoot", "playAutomatically": false, "clips": [
    {"name": "Shoot", "length": 1,
     "tracks": [
       {"path": "Barrel", "property": "anchoredPosition", "keys": [[0, [0, 0]], [0.5, [100, 50]], [1, [100, 50]]]},
       {"path": "Barrel", "property": "localScale", "keys": [[0, [1, 1]], [1, [2, 2]]]},
       {"path": "Flash", "property": "alpha", "keys": [[0, 0], [1, 1]]},
       {"path": "Flash", "property": "active", "keys": [[0, false], [0.5, true]]}],
     "events": [{"time": 0, "method": "Say", "arg": "S6154"},
                {"time": 0.5, "method": "Say", "arg": "bang"},
                {"time": 1, "method": "AnimEnd"}]},
    {"name": "Stage", "length": 2, "wrap": "loop",
     "events": [{"time": 0.5, "method": "Hold"}, {"time": 1.5, "method": "Say", "arg": "S6137"}]}
  ]}],
  "children": [{"name": "Barrel", "components": [{"type": "Image"}]},
               {"name": "Flash", "active": false, "components": [{"type": "Image"}]}]}})";

// Builds the Gun layout afresh for each test, so clip times, object states and the recorded calls
// do not carry over.
class AnimationTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    std::string error;
    auto layout = engine::Layout::Parse(kLayout, "Gun", &error);
    // A failed assertion leaves SetUp at once, with the parser's message as the explanation,
    // before the null layout is used.
    ASSERT_TRUE(layout) << error;
    auto inst = layout->Instantiate();
    ASSERT_TRUE(inst) << inst.error;
    root_ = inst.root;
    anim_ = root_->GetComponent<engine::Animation>();
    gun_ = root_->GetComponent<GunAnim>();
    gun_->animation = anim_;
  }
  engine::RectTransform* Barrel() { return engine::RectTransform::Of(root_->FindChild("Barrel")); }
  GameObject* Flash() { return root_->FindChild("Flash"); }
  // Runs n frames of dt seconds each, so Step(0.25, 3) advances 0.75 seconds.
  void Step(double dt, int n = 1) { rt().StepFrames(n, dt); }

  GameObject* root_ = nullptr;
  engine::Animation* anim_ = nullptr;
  GunAnim* gun_ = nullptr;
};

TEST_F(AnimationTest, TracksInterpolateAndEventsFireOnTime) {
  ASSERT_TRUE(anim_->Play("Shoot"));
  // A quarter second is halfway between the position keys at 0 and 0.5, giving x 50 and y 25.
  // Scale runs over the whole second, so it is 1 + 0.25. Quarters add up exactly in binary, so the
  // next step lands on 0.5 without rounding.
  Step(0.25);
  EXPECT_EQ(gun_->heard, (std::vector<std::string>{"Say S6154"}));
  EXPECT_NEAR(Barrel()->anchoredPosition().x, 50, 1e-3);
  EXPECT_NEAR(Barrel()->anchoredPosition().y, 25, 1e-3);
  EXPECT_NEAR(Barrel()->localScale().x, 1.25f, 1e-4);
  EXPECT_FALSE(Flash()->activeSelf()) << "a flag steps, it does not blend";
  Step(0.25);
  EXPECT_TRUE(Flash()->activeSelf());
  EXPECT_EQ(gun_->heard.back(), "Say bang");
  EXPECT_NEAR(Flash()->GetComponent<engine::Image>()->alpha(), 0.5f, 1e-4);
  // Three more steps carry the time from 0.5 past the clip's end at 1, where the AnimEnd event
  // sits: an event on the very last moment must still fire.
  Step(0.25, 3);
  EXPECT_EQ(gun_->heard, (std::vector<std::string>{"Say S6154", "Say bang", "AnimEnd"}));
  EXPECT_FALSE(anim_->IsPlaying("Shoot")) << "a once clip stops at its end";
  EXPECT_NEAR(Barrel()->localScale().x, 2, 1e-4) << "and keeps its last frame";
  Step(0.25, 4);
  EXPECT_EQ(gun_->heard.size(), 3u) << "events fire once";
}

TEST_F(AnimationTest, SpeedZeroHoldsAStateUntilItIsResumed) {
  ASSERT_TRUE(anim_->Play("Stage"));
  Step(0.1, 6);  // 0.6 s: the Hold event at 0.5 sets speed 0
  EXPECT_EQ(gun_->heard, (std::vector<std::string>{"Hold"}));
  // The held time is read back rather than assumed to be 0.5, since the frame that fired the event
  // may have gone a little past it.
  float held = anim_->State("Stage")->time;
  Step(0.1, 20);
  EXPECT_FLOAT_EQ(anim_->State("Stage")->time, held);
  EXPECT_TRUE(anim_->IsPlaying("Stage"));
  anim_->State("Stage")->speed = 1;
  // One second on from about 0.5 reaches the Say event at 1.5, still short of the loop's end at 2.
  // The next second passes the end, wraps round and meets Hold at 0.5 again.
  Step(0.1, 10);
  EXPECT_EQ(gun_->heard.back(), "Say S6137");
  // A loop goes round and fires its events again.
  Step(0.1, 10);
  EXPECT_EQ(gun_->heard.back(), "Hold");
}

TEST_F(AnimationTest, JumpToEndAndPlayingAnotherClipStopTheFirst) {
  ASSERT_TRUE(anim_->Play("Shoot"));
  Step(0.1);
  // Jumping from 0.1 applies the last keys directly: Barrel is at 100 and Flash is on. The events
  // at 0.5 and 1 are skipped over in silence, so just the one at time 0 has been heard.
  ASSERT_TRUE(anim_->JumpToEnd("Shoot"));
  EXPECT_FALSE(anim_->IsPlaying("Shoot"));
  EXPECT_NEAR(Barrel()->anchoredPosition().x, 100, 1e-3);
  EXPECT_TRUE(Flash()->activeSelf());
  EXPECT_EQ(gun_->heard, (std::vector<std::string>{"Say S6154"})) << "no events by default";

  ASSERT_TRUE(anim_->Play("Shoot"));
  Step(0.1);
  // With the second argument true the skipped events are called as well, ending with AnimEnd.
  ASSERT_TRUE(anim_->JumpToEnd("Shoot", true));
  EXPECT_EQ(gun_->heard.back(), "AnimEnd");

  anim_->Play("Shoot");
  // Playing a clip stops the one that was running, with no call to stop it. An unknown name is
  // refused with false and one log line.
  anim_->Play("Stage");
  EXPECT_FALSE(anim_->IsPlaying("Shoot"));
  EXPECT_FALSE(anim_->Play("Nope"));
  EXPECT_EQ(CountLogs("no clip 'Nope'"), 1);
}

// FireEvent calls the events with the given method name, with no clip playing, and returns how
// many it called. Say gives 3: two from Shoot in time order and then one from Stage, each with its
// own argument.
TEST_F(AnimationTest, ATestCanFireAnEventByName) {
  EXPECT_EQ(anim_->FireEvent("AnimEnd"), 1);
  EXPECT_EQ(anim_->FireEvent("Say"), 3);
  EXPECT_EQ(gun_->heard,
            (std::vector<std::string>{"AnimEnd", "Say S6154", "Say bang", "Say S6137"}));
  EXPECT_EQ(anim_->FireEvent("Unknown"), 0);
}

// Both events sit at 0.1 and one step of 0.2 covers them together. The first destroys the object,
// so the second must not be called on what is left.
TEST_F(AnimationTest, AHandlerThatDestroysTheObjectEndsThePass) {
  auto layout = engine::Layout::Parse(R"({"root": {"name": "A", "components": [{"type": "GunAnim"},
    {"type": "Animation", "clips": [{"name": "Out", "events": [
      {"time": 0.1, "method": "Vanish"}, {"time": 0.1, "method": "AnimEnd"}]}]}]}})",
                                      "vanish", nullptr);
  ASSERT_TRUE(layout);
  auto inst = layout->Instantiate();
  ASSERT_TRUE(inst);
  // The journal is static and outlasts a test, so earlier entries have to go first.
  GunAnim::journal.clear();
  // A Ref turns false once its object is destroyed, which a plain pointer could not show.
  engine::Ref<GunAnim> gun(inst.root->GetComponent<GunAnim>());
  inst.root->GetComponent<engine::Animation>()->Play("Out");
  Step(0.2);
  EXPECT_FALSE(gun) << "destroyed by its own event";
  EXPECT_EQ(GunAnim::journal, (std::vector<std::string>{"Vanish"})) << "the pass stopped there";
  Step(0.2, 3);
  EXPECT_EQ(GunAnim::journal.size(), 1u);
}

// The layout names a clip and says nothing of playAutomatically, so this also pins down that
// automatic play is the default.
TEST_F(AnimationTest, PlaysAutomaticallyWhenEnabled) {
  auto layout = engine::Layout::Parse(R"({"root": {"name": "A", "components": [{"type": "GunAnim"},
    {"type": "Animation", "clip": "Blink", "clips": [{"name": "Blink", "length": 0.2, "events": [{"time": 0.1, "method": "AnimEnd"}]}]}]}})",
                                      "auto", nullptr);
  ASSERT_TRUE(layout);
  auto inst = layout->Instantiate();
  ASSERT_TRUE(inst);
  Step(0.2);
  EXPECT_EQ(inst.root->GetComponent<GunAnim>()->heard, (std::vector<std::string>{"AnimEnd"}));
}

// One malformed clip as JSON, with a fragment of the error it must cause.
struct BadClip {
  const char* clip;
  const char* message;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BadClip& c, std::ostream* os) {
  *os << c.message;
}

class AnimationClipErrorTest : public testing_support::RuntimeTest,
                               public testing::WithParamInterface<BadClip> {};

// Puts the clip into an otherwise valid layout, so the clip is the sole cause of failure. The
// error must give both the JSON path to the clips and the fault itself.
TEST_P(AnimationClipErrorTest, BadClipsFailTheLayout) {
  std::string text =
      std::string(R"({"root": {"name": "A", "components": [{"type": "Animation", "clips": [)") +
      GetParam().clip + "]}]}}";
  std::string error;
  EXPECT_FALSE(engine::Layout::Parse(text, "Anim", &error));
  EXPECT_NE(error.find("/root/components/0/clips"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The two "key 0" cases fail for different reasons: alpha is given a pair where it takes one
// number, and the position key has a negative time. The event case has a time but no method to
// call.
INSTANTIATE_TEST_SUITE_P(
    Clips, AnimationClipErrorTest,
    testing::Values(
        BadClip{R"({"length": 1})", "needs a name"},
        BadClip{R"({"name": "x", "wrap": "bounce"})", "wrap is one of"},
        BadClip{R"({"name": "x", "tracks": [{"property": "glow", "keys": []}]})",
                "unknown property 'glow'"},
        BadClip{R"({"name": "x", "tracks": [{"property": "alpha", "keys": [[0, [1, 2]]]}]})",
                "key 0"},
        BadClip{
            R"({"name": "x", "tracks": [{"property": "anchoredPosition", "keys": [[-1, [1, 2]]]}]})",
            "key 0"},
        BadClip{R"({"name": "x", "events": [{"time": 1}]})", "event 0"},
        BadClip{R"({"name": "x", "speed": 2})", "unknown clip key 'speed'"}));

}  // namespace animation_test
