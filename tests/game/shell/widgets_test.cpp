// The common widgets: the loading curtain, bars, frame animations, the
// carousel, the chat trigger, language-bound texts and text helpers.
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/extension.h"
#include "game/shell/widgets/game_loading.h"
#include "game/shell/widgets/language_sprite.h"
#include "game/shell/widgets/progress_bar.h"
#include "game/shell/widgets/scene_effects.h"
#include "game/shell/widgets/ui_control_scroll_flow.h"
#include "game/shell/widgets/ui_image_animation.h"
#include "game/state/language_manager.h"
#include "screen_fixture.h"

namespace shell_testing {
namespace {

using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
// The names carry the frame's index, "f0", "f1" and so on, so a test can tell by name which frame
// is on screen.
Sprites MakeSprites(int n) {
  Sprites out;
  for (int i = 0; i < n; ++i)
    out.push_back(engine::Sprite::Make("f" + std::to_string(i), {10, 10}));
  return out;
}
// An image without a sprite gives an empty name. The pointer itself must not be null.
std::string SpriteOf(engine::Image* image) {
  return image->sprite() ? image->sprite()->name : "";
}

class WidgetsTest : public ScreenTest {
 protected:
  // The object hangs under the canvas root, so it is part of the live tree and gets its updates
  // when frames are stepped. It starts active; a test that must set fields before activation
  // switches it off first.
  engine::GameObject* NewImage(const std::string& name) {
    auto* o = engine::GameObject::Create(name, UIRoot::Instance()->gameObject());
    engine::RectTransform::Require(*o);
    o->AddComponent<engine::Image>();
    return o;
  }
};

TEST_F(WidgetsTest, TheLoadingCurtainRunsItsWorkOnceNearTheEndAndThenItsEnd) {
  GameLoading* loading = GameLoading::Instance();
  ASSERT_NE(loading, nullptr);
  int begun = 0, ended = 0;
  double begunAt = -1;
  double t = 0;
  // The first callback notes the simulated time through the reference to t. The loop below adds a
  // frame's time only after the frame has run, so begunAt can lag by one frame; the tolerance of
  // 0.05 s is three frames.
  loading->ShowLoading([&] { ++begun, begunAt = t; }, [&] { ++ended; });
  EXPECT_TRUE(loading->m_CanvasGroup->blocksRaycasts);
  std::string tip = loading->m_TextPoint->text();
  bool known = false;
  // The curtain may show any of the five tips, so the test accepts each of them rather than a
  // fixed one.
  for (int i = 1; i <= 5; ++i)
    known |= tip == LanguageManager::GetText("Tips100" + std::to_string(i));
  EXPECT_TRUE(known) << tip;
  // The limit of 5 s keeps the test from hanging when the end is never reported.
  for (; t < 5 && !ended; t += 1.0 / 60) Frames(1);
  EXPECT_EQ(begun, 1);
  EXPECT_EQ(ended, 1);
  // Fade in 0.5 s, then less than 15 % of 3 s left after 2.55 s.
  EXPECT_NEAR(begunAt, 0.5 + 2.55, 0.05);
  // The whole run is 3.8 s: 0.5 s in, 3 s of progress and 0.3 s out.
  EXPECT_NEAR(t, 0.5 + 3 + 0.3, 0.05);
  EXPECT_FALSE(loading->m_CanvasGroup->blocksRaycasts);
  EXPECT_FLOAT_EQ(loading->progress(), 1);
  // One more second, to show that neither callback comes a second time.
  Frames(60);
  EXPECT_EQ(begun, 1);
  EXPECT_EQ(ended, 1);
}

TEST_F(WidgetsTest, AProgressBarKeepsItsValueBetweenZeroAndOne) {
  auto* o = NewImage("Bar");
  auto* fill = NewImage("Fill")->GetComponent<engine::Image>();
  auto* bar = o->AddComponent<ProgressBar>();
  bar->m_BarImage = fill;
  // Values outside the range are clamped rather than refused, and the image's fill has to follow
  // the clamped value: 1.5 gives 1 in both places.
  for (auto [in, out] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}}) {
    bar->set_Value(in);
    EXPECT_FLOAT_EQ(bar->Value(), out);
    EXPECT_FLOAT_EQ(fill->fillAmount(), out);
  }
}

TEST_F(WidgetsTest, AFrameAnimationLoopsItsPassesThenStopsAndReportsOnce) {
  auto* o = NewImage("Anim");
  auto* anim = o->AddComponent<UIImageAnimation>();
  anim->SpriteFrames = MakeSprites(3);
  anim->FPS = 10;
  // Three frames at 10 per second make a pass of 0.3 s, so two passes take 0.6 s. The 120 frames
  // stepped below are 2 s, well past the end.
  anim->LoopTime = 2;
  int events = 0, ends = 0;
  // The two reports differ in lifetime: the event's listener stays for later plays, while the end
  // callback is dropped after its first run.
  anim->m_EventTrigger.AddListener([&] { ++events; });
  anim->setEndCallBack([&] { ++ends; });
  anim->Play();
  EXPECT_EQ(SpriteOf(anim->ImageSource.get()), "f0");
  Frames(120);
  EXPECT_FALSE(anim->IsPlaying);
  EXPECT_EQ(SpriteOf(anim->ImageSource.get()), "f2");  // the last frame shown
  EXPECT_EQ(events, 1);
  EXPECT_EQ(ends, 1);
  anim->Play();
  Frames(120);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(ends, 1);  // the end callback runs once

  // A loop count of -1 never ends: 300 frames are 5 s, or more than 16 passes.
  anim->LoopTime = -1;
  anim->PlayReverse();
  EXPECT_EQ(SpriteOf(anim->ImageSource.get()), "f2");
  Frames(300);
  EXPECT_TRUE(anim->IsPlaying);
  anim->Stop();
  // Stop puts the first frame back, even after playing in reverse.
  EXPECT_EQ(SpriteOf(anim->ImageSource.get()), "f0");
}

TEST_F(WidgetsTest, ASpriteSequencePlaysItsPassesAndEndsAsSet) {
  auto* o = NewImage("Seq");
  // Activation starts the sequence, so the object stays inactive until the sprites, speed and end
  // type are set.
  o->SetActive(false);
  auto* seq = o->AddComponent<PlayFrameBySprites>();
  seq->m_SpriteList = MakeSprites(3);
  seq->m_PlaySpd = 0.1f;
  // Two passes of three sprites at 0.1 s each last 0.6 s. The checks fall at 0.4 s and 0.9 s, on
  // either side of the end.
  seq->m_RepeatTime = 2;
  seq->m_EndType = PlayFrameBySprites::EndType::Disable;
  o->SetActive(true);
  EXPECT_TRUE(seq->isPlaying());
  Frames(24);  // 0.4 s: the second pass
  EXPECT_TRUE(o->activeSelf());
  Frames(30);
  EXPECT_FALSE(o->activeSelf());

  // Activating the object again restarts a sequence that had disabled it.
  o->SetActive(true);
  seq->Stop();
  EXPECT_FALSE(seq->isPlaying());
  EXPECT_EQ(SpriteOf(o->GetComponent<engine::Image>()), "f0");
}

TEST_F(WidgetsTest, TheCarouselCentresOneItemAndMovesOneAtATime) {
  auto* flowObject = NewImage("Flow");
  auto* flow = flowObject->AddComponent<UI_Control_ScrollFlow>();
  // A move takes 0.2 s, which is 12 frames, so the 20 frames stepped after each one let it come to
  // rest.
  flow->m_Duration = 0.2f;
  for (int i = 0; i < 3; ++i) {
    auto* item = engine::GameObject::Create("Item" + std::to_string(i), flowObject);
    engine::RectTransform::Require(*item);
    flow->AddChild(item->AddComponent<UI_Control_ScrollFlow_Item>());
  }
  flow->Refresh();
  std::vector<int> arrived;
  flow->MoveEnd = [&](UI_Control_ScrollFlow_Item* item) { arrived.push_back(item->index); };
  int tapped = -1;
  flow->OnItemClick = [&](UI_Control_ScrollFlow_Item* item) { tapped = item->index; };
  auto x = [&](int i) {
    return engine::RectTransform::Of(flow->m_Items[i]->gameObject())->anchoredPosition().x;
  };
  EXPECT_FLOAT_EQ(x(0), 0);
  // Neighbours lie m_Width apart, with the centred item at 0.
  EXPECT_FLOAT_EQ(x(1), flow->m_Width);

  flow->ToNext();
  Frames(20);
  EXPECT_EQ(flow->Current(), 1);
  EXPECT_FLOAT_EQ(x(1), 0);
  flow->ToNext();
  flow->ToNext();  // past the end: stays on the last
  Frames(20);
  EXPECT_EQ(flow->Current(), 2);
  flow->ToBefore();
  Frames(20);
  EXPECT_EQ(arrived.back(), 1);

  // A tap on another item moves to it; on the centred one it is reported.
  flow->ItemTapped(flow->m_Items[0].get());
  Frames(20);
  EXPECT_EQ(flow->Current(), 0);
  EXPECT_EQ(tapped, -1);
  flow->ItemTapped(flow->m_Items[0].get());
  EXPECT_EQ(tapped, 0);

  // A drag comes to rest on the nearest item.
  engine::PointerEventData drag;
  flow->OnBeginDrag(drag);
  // Dragging left moves on through the items. From item 0, a drag of 0.7 widths leaves item 1 only
  // 0.3 away and item 0 a full 0.7, so it settles on item 1.
  drag.delta = {-flow->m_Width * 0.7f, 0};
  flow->OnDrag(drag);
  flow->OnEndDrag(drag);
  Frames(20);
  EXPECT_EQ(flow->Current(), 1);

  flow->Clear();
  flow->ToNext();  // an empty carousel does nothing
  EXPECT_EQ(flow->CurrentItem(), nullptr);
}

TEST_F(WidgetsTest, AChatTriggerPlaysItsParagraphOnceWhenSaved) {
  auto* o = NewImage("Trigger");
  auto* trigger = o->AddComponent<ComponentChargeChat>();
  int ended = 0;
  trigger->ChatEndCall.AddListener([&] { ++ended; });
  EXPECT_FALSE(trigger->StartChat());  // no paragraph
  EnterCase1();
  // A one-line paragraph: the dialogue's first tap shows the whole line,
  // the second ends it.
  auto paragraph = std::make_shared<ChatIdData>();
  paragraph->ID = "S1001";
  paragraph->ChatID = {"C5001_1"};
  GameDataManager::m_ChatParagraphDic["S1001"] = paragraph;
  // ASSERT_NE returns from the function it stands in, which must return void. A failure here
  // therefore ends only this lambda, not the test.
  auto tapThrough = [] {
    WindowBase* chat = WindowManager::Instance()->FindWindow(WindowName::Window_Chat);
    ASSERT_NE(chat, nullptr);
    Press(chat->gameObject(), "Mask");
    Press(chat->gameObject(), "Mask");
  };
  trigger->m_ParagraphId = "S1001";
  EXPECT_TRUE(trigger->StartChat());
  tapThrough();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(trigger->StartChat());  // watched already
  // Without saving, the watched mark left by the first run no longer holds the paragraph back.
  trigger->m_IsSave = false;
  EXPECT_TRUE(trigger->StartChat());
  tapThrough();
  EXPECT_EQ(ended, 2);
}

TEST_F(WidgetsTest, TextsByIdFollowTheLanguage) {
  auto* o = NewImage("Label");
  // Removed at once rather than later, so the image is gone before the text is added to the same
  // object.
  engine::DestroyImmediate(o->GetComponent<engine::Image>());
  auto* text = o->AddComponent<engine::Text>();
  Extension::SetText(text, TextID::BtnYes);
  EXPECT_EQ(text->text(), LanguageManager::GetText("202"));
  // An unknown id is shown as it stands, so a missing entry is visible on screen instead of
  // leaving an empty label.
  Extension::SetText(text, "NO_SUCH_ID");
  EXPECT_EQ(text->text(), "NO_SUCH_ID");

  // Inactive while the key is set, so that the component already has it when activation makes it
  // fill in the text.
  o->SetActive(false);
  auto* bound = o->AddComponent<LanguageText>();
  bound->m_LanguageKey = "126";
  o->SetActive(true);
  Frames(1);
  EXPECT_EQ(text->text(), LanguageManager::GetText("126"));

  // The tick is the final state; the check comes after 40 frames, two thirds of a second, and not
  // right after the call.
  Extension::PasswordRight(text);
  Frames(40);
  EXPECT_EQ(text->text(), Extension::kTick);
}

TEST_F(WidgetsTest, APointerBobsTowardItsDirection) {
  struct Case {
    ComponentCursorMove::Direction d;
    float rotation;
    engine::Vector2 offset;
  };
  using D = ComponentCursorMove::Direction;
  for (Case c :
       {Case{D::Down, 0, {0, -10}}, Case{D::Up, 180, {0, 10}}, Case{D::Left, 270, {-10, 0}},
        Case{D::Right, 90, {10, 0}}, Case{D::LeftDown, -45, {10, 10}}}) {
    EXPECT_FLOAT_EQ(ComponentCursorMove::RotationOf(c.d), c.rotation);
    EXPECT_EQ(ComponentCursorMove::OffsetOf(c.d), c.offset);
  }
  auto* o = NewImage("Pointer");
  o->SetActive(false);
  // The direction is set before activation, so the movement starts with it.
  o->AddComponent<ComponentCursorMove>()->m_Direction = D::Right;
  o->SetActive(true);
  Frames(30);  // half a second: at the far end
  EXPECT_NEAR(engine::RectTransform::Of(o)->anchoredPosition().x, 10, 0.01);
  o->SetActive(false);
  // A pointer that kept moving while hidden would have left the far end during these 15 frames.
  Frames(15);
  o->SetActive(true);
  EXPECT_NEAR(engine::RectTransform::Of(o)->anchoredPosition().x, 10, 0.5);  // paused while hidden
}

}  // namespace
}  // namespace shell_testing
