/*
 * Checks two components in a running engine: a layout object shown or hidden by channel, and an
 * audio source whose volume fades over time. A channel case parses and instantiates a new layout,
 * so the channel must be set before ShownWith is called. The fade test moves time on by running
 * frames, and its expected volumes follow from the number of frames between the calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/layout.h"
#include "sdk/channel_active.h"
#include "sdk/oppo_audio_source.h"
#include "sdk_fixture.h"

namespace {

using Z_SDK::ChannelID;

class DeviceExtrasTest : public sdk_test::SdkTest {
 protected:
  // A layout object with a ChannelActive ticking `flags`, made on the
  // current channel; whether it is shown.
  bool ShownWith(const std::string& flags) {
    // The flags are pasted straight after the component type, so they must be empty or begin with
    // a comma, as in `, "TapTap": true`.
    std::string text = R"({"layout": "Probe", "root": {"name": "Probe", "children": [
        {"name": "Note", "components": [{"type": "ChannelActive")" +
                       flags + "}]}]}}";
    std::string error;
    auto layout = engine::Layout::Parse(text, "Probe", &error);
    EXPECT_TRUE(layout) << error;
    // EXPECT records a failure but carries on, so the explicit return keeps a null layout from
    // being used.
    if (!layout) return false;
    auto inst = layout->Instantiate();
    EXPECT_TRUE(inst) << inst.error;
    if (!inst) return false;
    engine::GameObject* note = inst.root->FindChild("Note");
    // Read before the root is destroyed, because the note is a child of it and goes with it.
    bool shown = note->activeSelf();
    engine::DestroyImmediate(inst.root);
    return shown;
  }
};

TEST_F(DeviceExtrasTest, AChannelNoteShowsOnlyOnTheChannelsTickedOnIt) {
  struct Case {
    ChannelID channel;
    const char* flags;
    bool shown;
  };
  const Case cases[] = {
      {ChannelID::Oppo, R"(, "GooglePlay": true)", false},
      {ChannelID::GooglePlay, R"(, "GooglePlay": true)", true},
      {ChannelID::GooglePlay, "", false},
      {ChannelID::Oppo, "", false},
      {ChannelID::TapTap, R"(, "TapTap": true, "HYKB": true)", true},
      {ChannelID::HYKB, R"(, "TapTap": true, "HYKB": true)", true},
      {ChannelID::IOS_CN, R"(, "IOS_EN": true)", false},
      {ChannelID::M4399, R"(, "M4399": true)", true},
      // A channel without a flag of its own is never shown.
      {ChannelID::Samsung,
       R"(, "Oppo": true, "Vivo": true, "HuaWei": true, "Xiaomi": true, "M4399": true,
          "TapTap": true, "HYKB": true, "IOS_EN": true, "IOS_CN": true, "GooglePlay": true)",
       false},
  };
  for (const Case& c : cases) {
    OnChannel(c.channel);
    EXPECT_EQ(ShownWith(c.flags), c.shown) << Z_SDK::ChannelIDName(c.channel) << c.flags;
  }
}

TEST_F(DeviceExtrasTest, TheQuietAudioSourceFadesItsVolumeAndAKillStopsTheFade) {
  auto* object = engine::GameObject::Create("Audio");
  auto* source = object->AddComponent<OppoAudioSource>();
  ASSERT_FLOAT_EQ(source->volume(), 1.0f);
  source->DOFade(0, 2);
  Frames(60);
  float half = source->volume();
  EXPECT_GT(half, 0.0f);
  EXPECT_LT(half, 1.0f);
  // At 60 frames a second, 60 + 61 frames are just over the fade's two seconds, so the volume has
  // reached its end.
  Frames(61);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);

  // Killed half-way without completing: the volume stays where it was.
  source->set_volume(1);
  source->DOFade(0, 2);
  Frames(60);
  half = source->volume();
  source->DOKill(false);
  // Two more seconds would have finished the fade if it were still running.
  Frames(120);
  EXPECT_FLOAT_EQ(source->volume(), half);

  // Killed with completing: the fade's end at once.
  source->DOFade(0.25f, 2);
  Frames(10);
  source->DOKill(true);
  EXPECT_FLOAT_EQ(source->volume(), 0.25f);
}

}  // namespace
