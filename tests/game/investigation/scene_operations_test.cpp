// The hotspots of a case scene: each kind's tap, its one-shot done-value in
// the case's operation values, and a room loaded again with hotspots done.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "case_scene_fixture.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "game/investigation/operation_action.h"
#include "game/investigation/operation_chat.h"
#include "game/investigation/operation_get_clue.h"
#include "game/investigation/operation_item.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/ui_root.h"
#include "game/state/language_manager.h"

namespace investigation_testing {
namespace {

// A room with one hotspot of each kind and the pieces they change.
constexpr const char* kRoom = R"({
  "layout": "HotspotRoom",
  "root": {"name": "HotspotRoom", "children": [
    {"name": "Item", "components": [{"type": "Image"},
      {"type": "OperationItem", "m_OperationName": "OpItem", "m_ObjActiveTrue": ["Lamp"]}]},
    {"name": "Tv", "components": [{"type": "Image"},
      {"type": "OperationAction", "m_OperationName": "OpTv", "m_TvImage": "Screen",
       "m_RayCastFalseImages": ["Tv"]}]},
    {"name": "Body", "components": [{"type": "Image"},
      {"type": "OperationChat", "m_OperationName": "OpBody", "m_ChatId": "S9301",
       "m_GetClueNames": ["C1001"], "m_VisiableImages": ["Stain"]}]},
    {"name": "Note", "components": [{"type": "Image"},
      {"type": "OperationChat", "m_OperationName": "OpNote", "m_ChatId": "",
       "m_GetClueNames": ["C1002"], "m_ObjActiveFalse": ["NoteObj"]}]},
    {"name": "Drawer", "components": [{"type": "Image"},
      {"type": "OperationGetClue", "m_OperationName": "OpDrawer", "m_GetClueNames": ["C1001"],
       "m_ChatIDs": ["S9311", "S9312"], "m_InVisiableImages": ["DrawerShut"]}]},
    {"name": "Lamp", "active": false},
    {"name": "Screen", "active": false, "rect": {"size": [10, 10]}, "components": [{"type": "Image"}]},
    {"name": "Stain", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]},
    {"name": "NoteObj"},
    {"name": "DrawerShut", "components": [{"type": "Image"}]}]}
})";

// SetUp supplies the four paragraphs the tests play, but builds no room: a test first saves the
// done-values it wants and then calls Build, after which the hotspots show their saved state. The
// lookup helpers search by name under root, so they work only after Build.
class SceneOperationsTest : public CaseSceneTest {
 protected:
  void SetUp() override {
    CaseSceneTest::SetUp();
    for (const char* id : {"S9301", "S9311", "S9312", "S6021"}) Paragraph(id, {"C5001_2"});
  }
  // Builds the room as a case layout is built: the hotspots register
  // themselves and the registry initialises them.
  void Build() { BuildScene(kRoom, "HotspotRoom"); }
  // The name must be one in kRoom, since the found object is dereferenced.
  template <class T>
  T* Get(const char* name) const {
    return root->FindChild(name)->GetComponent<T>();
  }
  // Calls the handler directly and does no hit test, so even an image that takes no raycasts, like
  // the done Tv, can be tapped.
  template <class T>
  void Tap(const char* name) {
    engine::PointerEventData tap;
    Get<T>(name)->OnPointerClick(tap);
  }
  bool Active(const char* name) const { return root->FindChild(name)->activeSelf(); }
  float Alpha(const char* name) const { return Get<engine::Image>(name)->alpha(); }
  static bool HasClue(const char* id) {
    return GameDataManager::Instance().GetMissionClue(id) != nullptr;
  }
  static std::string Banner() { return UIRoot::Instance()->m_TopText->text(); }
};

TEST_F(SceneOperationsTest, ARoomLoadedWithItsHotspotsDoneShowsThemDoneQuietly) {
  for (const char* key : {"OpItem", "OpTv", "OpBody", "OpNote", "OpDrawer"})
    GameDataManager::SaveData(key, "1");
  GameDataManager::SaveWatchChatData("S9301");
  // The saved values must be in place by now: the hotspots apply their done look as they are
  // initialised.
  Build();
  EXPECT_TRUE(Active("Lamp"));
  EXPECT_TRUE(Active("Screen"));
  EXPECT_FALSE(Get<engine::Image>("Tv")->raycastTarget);
  EXPECT_FLOAT_EQ(Alpha("Stain"), 1);
  EXPECT_FALSE(Active("NoteObj"));
  EXPECT_FLOAT_EQ(Alpha("DrawerShut"), 0);
  // Leaves time for a dialogue that starts late, as the Drawer's does after its tap. The loaded
  // room may change its looks only, and give no clue and open no chat.
  Seconds(1);
  EXPECT_FALSE(ChatOpen());
  EXPECT_FALSE(HasClue("C1001"));
  EXPECT_FALSE(HasClue("C1002"));

  // Taps on done hotspots: the clue drawer only says it was found, the
  // switched-on screen and the played body do nothing.
  Tap<OperationGetClue>("Drawer");
  Tap<OperationAction>("Tv");
  Tap<OperationChat>("Body");
  Seconds(1);
  EXPECT_FALSE(ChatOpen());
  EXPECT_FALSE(HasClue("C1001"));
  EXPECT_EQ(Banner(), LanguageManager::GetText(std::string("SYS1069")));
  // The layout gives the Screen a height of 10, and unfolding would bring it to 96, so 10 shows
  // that no unfolding ran.
  EXPECT_FLOAT_EQ(Get<engine::RectTransform>("Screen")->sizeDelta().y, 10) << "not unfolded again";
}

TEST_F(SceneOperationsTest, AChatHotspotGivesItsCluesWhenItsParagraphEnds) {
  struct Case {
    const char* name;
    bool save;
    bool replaysOnSecondTap;
  };
  const Case cases[] = {{"saved: once", true, false}, {"not saved: every tap", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the hotspot back to undone and empties the clues, so the second case cannot pass on
    // what the first one left behind.
    GameDataManager::SaveData("OpBody", "0");
    GameDataManager::Instance().ClearMissionClues();
    Build();
    Get<OperationChat>("Body")->m_IsSave = c.save;
    Tap<OperationChat>("Body");
    ASSERT_TRUE(ChatOpen());
    EXPECT_EQ(Chat()->m_ParagraphId, "S9301");
    EXPECT_FALSE(HasClue("C1001")) << "given at the paragraph's end";
    TapToEnd();
    EXPECT_FALSE(ChatOpen());
    EXPECT_TRUE(HasClue("C1001"));
    // The done-value is written in both cases. With m_IsSave false it does not stop the next tap
    // from playing the paragraph again.
    EXPECT_EQ(GameDataManager::GetData("OpBody", "0"), "1");
    EXPECT_FLOAT_EQ(Alpha("Stain"), 1);
    EXPECT_EQ(Banner(), LanguageManager::GetText(std::string("SYS1021")) +
                            LanguageManager::GetText(std::string("CN1001")))
        << "the banner names the clue";
    Tap<OperationChat>("Body");
    EXPECT_EQ(ChatOpen(), c.replaysOnSecondTap);
    TapToEnd();
  }
}

TEST_F(SceneOperationsTest, AChatHotspotWithoutAParagraphFinishesOnTheFirstTap) {
  Build();
  // There is no paragraph end to wait for, so the clue, the done-value and the change to NoteObj
  // all come within the tap.
  Tap<OperationChat>("Note");
  EXPECT_FALSE(ChatOpen());
  EXPECT_TRUE(HasClue("C1002"));
  EXPECT_EQ(GameDataManager::GetData("OpNote", "0"), "1");
  EXPECT_FALSE(Active("NoteObj"));
}

TEST_F(SceneOperationsTest, TheTutorialsClosingParagraphEndsTheTutorialUnlessItWasShown) {
  struct Case {
    const char* name;
    bool guideShown;
    bool stillGuiding;
  };
  const Case cases[] = {{"tutorial running", false, false}, {"tutorial shown", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::SaveData("OpBody", "0");
    // Stays set once saved, so the case that needs it unset has to run first.
    if (c.guideShown) GameDataManager::SaveSetting("ShowGuideHP", "1");
    Build();
    Get<OperationChat>("Body")->m_EndChatID = "S6021";
    GameDataManager::Instance().guideing = true;
    Tap<OperationChat>("Body");
    TapToEnd();
    ASSERT_TRUE(ChatOpen());
    EXPECT_EQ(Chat()->m_ParagraphId, "S6021");
    // The flag must last through the closing paragraph; it falls only when S6021 has ended, and
    // not at all if ShowGuideHP was saved.
    EXPECT_TRUE(GameDataManager::Instance().guideing);
    TapToEnd();
    EXPECT_TRUE(GameDataManager::GetWatchChatData("S6021"));
    EXPECT_EQ(GameDataManager::Instance().guideing, c.stillGuiding);
  }
}

TEST_F(SceneOperationsTest, AClueHotspotGivesItsCluesOnceThenPlaysItsChain) {
  Build();
  Tap<OperationGetClue>("Drawer");
  // The clue comes with the tap itself, where the chat hotspot waits for its paragraph to end.
  EXPECT_TRUE(HasClue("C1001"));
  EXPECT_TRUE(Get<OperationGetClue>("Drawer")->isGet);
  EXPECT_FLOAT_EQ(Alpha("DrawerShut"), 0);
  EXPECT_FALSE(ChatOpen()) << "the chain starts a moment later";
  Seconds(0.2);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S9311");
  TapToEnd();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S9312");
  TapToEnd();
  Seconds(0.2);
  EXPECT_FALSE(ChatOpen());
  EXPECT_TRUE(Watched("S9312"));

  Tap<OperationGetClue>("Drawer");
  Seconds(0.2);
  EXPECT_FALSE(ChatOpen());
  EXPECT_EQ(Banner(), LanguageManager::GetText(std::string("SYS1069")));
}

TEST_F(SceneOperationsTest, AClueHotspotWhoseChainWasWatchedGivesItsCluesWithoutADialogue) {
  // S9312 is the last of the chain. Having watched it is enough to keep the whole chain shut,
  // S9311 included, which was not watched.
  GameDataManager::SaveWatchChatData("S9312");
  Build();
  Tap<OperationGetClue>("Drawer");
  Seconds(0.5);
  EXPECT_TRUE(HasClue("C1001"));
  EXPECT_FALSE(ChatOpen());
}

TEST_F(SceneOperationsTest, AnActionHotspotUnfoldsItsScreenOnce) {
  Build();
  Tap<OperationAction>("Tv");
  EXPECT_EQ(GameDataManager::GetData("OpTv", "0"), "1");
  EXPECT_TRUE(Active("Screen"));
  auto* screen = Get<engine::RectTransform>("Screen");
  // Unfolding starts from height 0, whatever the layout says, and ends at 205 by 96 within 0.6
  // seconds.
  EXPECT_FLOAT_EQ(screen->sizeDelta().y, 0);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(screen->sizeDelta().x, 205);
  EXPECT_FLOAT_EQ(screen->sizeDelta().y, 96);
  Tap<OperationAction>("Tv");
  // Read straight after the second tap: starting over would show 0 here.
  EXPECT_FLOAT_EQ(screen->sizeDelta().y, 96);
}

TEST_F(SceneOperationsTest, AnItemHotspotAppliesItsChangesOnEveryTap) {
  Build();
  EXPECT_FALSE(Active("Lamp"));
  Tap<OperationItem>("Item");
  EXPECT_TRUE(Active("Lamp"));
  // Turned off by hand, so that only the second tap can light the lamp again.
  root->FindChild("Lamp")->SetActive(false);
  Tap<OperationItem>("Item");
  EXPECT_TRUE(Active("Lamp"));
  EXPECT_EQ(GameDataManager::GetData("OpItem", "0"), "1");
}

}  // namespace
}  // namespace investigation_testing
