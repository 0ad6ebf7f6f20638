/*
 * Runs sprites through an image in two ways: UIImageAnimation counts time in Update, while
 * PlayFrameBySprites uses a coroutine that waits between sprites. In the first, Play and
 * PlayReverse set the starting frame, direction and remaining passes, Update decides when a frame
 * is due, and NextFrame steps, wraps or ends. In the second, Play restarts the named coroutine and
 * Stop ends it on the first sprite.
 */
#include "game/shell/widgets/ui_image_animation.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/routine.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

ZK_REGISTER_COMPONENT(UIImageAnimation);
ZK_REGISTER_COMPONENT(PlayFrameBySprites);

void UIImageAnimation::Bind(engine::TypeBuilder<UIImageAnimation>& b) {
  b.Field("ImageSource", &UIImageAnimation::ImageSource)
      .Field("FPS", &UIImageAnimation::FPS)
      .Field("SpriteFrames", &UIImageAnimation::SpriteFrames)
      .Field("Foward", &UIImageAnimation::Foward)
      .Field("AutoPlay", &UIImageAnimation::AutoPlay)
      .Field("LoopTime", &UIImageAnimation::LoopTime)
      .Field("m_EventTrigger", &UIImageAnimation::m_EventTrigger)
      .Handler("Play", &UIImageAnimation::Play)
      .Handler("Stop", &UIImageAnimation::Stop);
}

void UIImageAnimation::Awake() {
  if (!ImageSource) ImageSource = gameObject()->GetComponent<engine::Image>();
}

void UIImageAnimation::Start() {
  if (AutoPlay) Play();
}

void UIImageAnimation::SetSprite(int index) {
  // On an empty list the 0 or -1 passed by the play methods is refused here, so mCurFrame keeps
  // its value.
  if (index < 0 || index >= FrameCount()) return;
  mCurFrame = index;
  if (ImageSource) {
    ImageSource->set_sprite(SpriteFrames[index]);
    ImageSource->SetNativeSize();
  }
}

void UIImageAnimation::Play() {
  SetSprite(0);
  IsPlaying = true;
  Foward = true;
  // Passes left after the first: LoopTime 3 gives 2, so the animation wraps twice and ends with
  // its third pass.
  tempLoopTime = LoopTime - 1;
}

void UIImageAnimation::playByDelayTime(float d) {
  SetSprite(0);
  engine::Ref<UIImageAnimation> self(this);
  // The lambda captures nothing because it is gone while the coroutine still waits; its parameters
  // are kept in the coroutine frame.
  StartCoroutine([](engine::Ref<UIImageAnimation> self, float d) -> engine::Routine {
    co_await engine::WaitSeconds(d);
    if (self) self->Play();
  }(self, d));
}

void UIImageAnimation::PlayReverse() {
  SetSprite(FrameCount() - 1);
  IsPlaying = true;
  Foward = false;
  tempLoopTime = LoopTime - 1;
}

void UIImageAnimation::Stop() {
  SetSprite(0);
  IsPlaying = false;
}

void UIImageAnimation::Rewind() {
  mDelta = 0;
  Play();
}

void UIImageAnimation::Update() {
  if (!IsPlaying || FrameCount() == 0 || FPS <= 0) return;
  mDelta += static_cast<float>(engine::Time::deltaTime());
  // At FPS 5 a frame is due once more than 0.2 seconds have passed. The excess is dropped, so one
  // Update steps at most one frame, even after a long pause.
  if (mDelta <= 1.0f / FPS) return;
  mDelta = 0;
  NextFrame();
}

void UIImageAnimation::NextFrame() {
  int next = mCurFrame + (Foward ? 1 : -1);
  if (next >= 0 && next < FrameCount()) {
    SetSprite(next);
    return;
  }
  // A negative LoopTime never gets in here and wraps for ever; LoopTime 0 ends after one pass,
  // just like 1.
  if (LoopTime >= 0 && tempLoopTime <= 0) {
    // The last pass ended: stay on the frame shown.
    IsPlaying = false;
    m_EventTrigger.Invoke();
    if (m_EndCallBack) {
      // The callback is moved out and cleared before the call, so it fires once and may itself set
      // a new one or start the animation again.
      auto cb = std::move(m_EndCallBack);
      m_EndCallBack = nullptr;
      cb();
    }
    mDelta = 0;
    return;
  }
  if (LoopTime >= 0) --tempLoopTime;
  SetSprite(Foward ? 0 : FrameCount() - 1);
}

// ---- PlayFrameBySprites ----

void PlayFrameBySprites::Bind(engine::TypeBuilder<PlayFrameBySprites>& b) {
  b.Field("m_SpriteList", &PlayFrameBySprites::m_SpriteList)
      .Field("m_PlayType", &PlayFrameBySprites::m_PlayType)
      .Field("m_EndType", &PlayFrameBySprites::m_EndType)
      .Field("m_PlaySpd", &PlayFrameBySprites::m_PlaySpd)
      .Field("m_PlayOnEnable", &PlayFrameBySprites::m_PlayOnEnable)
      .Field("m_Delay", &PlayFrameBySprites::m_Delay)
      .Field("m_RepeatTime", &PlayFrameBySprites::m_RepeatTime)
      .Handler("Play", &PlayFrameBySprites::Play)
      .Handler("Stop", &PlayFrameBySprites::Stop);
}

engine::Image* PlayFrameBySprites::TargetImage() const {
  return gameObject()->GetComponent<engine::Image>();
}

void PlayFrameBySprites::OnEnable() {
  if (m_PlayOnEnable) Play();
}

void PlayFrameBySprites::Play() {
  StopCoroutine("PlayFrameBySprites");
  m_Playing = true;
  StartCoroutine(PlayRoutine(), "PlayFrameBySprites");
}

void PlayFrameBySprites::Stop() {
  StopCoroutine("PlayFrameBySprites");
  m_Playing = false;
  engine::Image* image = TargetImage();
  if (image && !m_SpriteList.empty()) {
    // The image is still disabled if Stop comes during the start delay.
    image->set_enabled(true);
    image->set_sprite(m_SpriteList.front());
  }
}

engine::Routine PlayFrameBySprites::PlayRoutine() {
  engine::Image* image = TargetImage();
  const int count = static_cast<int>(m_SpriteList.size());
  if (!image || count == 0) {
    m_Playing = false;
    co_return;
  }
  if (m_Delay > 0) {
    image->set_enabled(false);
    co_await engine::WaitSeconds(m_Delay);
    image->set_enabled(true);
  }
  auto show = [&](int i) -> engine::Routine {
    image->set_sprite(m_SpriteList[i]);
    co_await engine::WaitSeconds(m_PlaySpd);
  };
  // With m_RepeatTime 0 no pass is run and the routine goes on to its end steps.
  for (int pass = 0; m_RepeatTime < 0 || pass < m_RepeatTime; ++pass) {
    if (m_PlayType == PlayType::Forward) {
      for (int i = 0; i < count; ++i) co_await show(i);
    } else {
      // One bounce: out to the far end and back; each end frame once.
      for (int i = 0; i < count; ++i) co_await show(i);
      // With four sprites a bounce shows 0 1 2 3 2 1, and the next pass opens with 0. With one or
      // two sprites this loop does nothing.
      for (int i = count - 2; i > 0; --i) co_await show(i);
    }
  }
  if (m_PlayType == PlayType::PingPong && count > 0) image->set_sprite(m_SpriteList[0]);
  m_Playing = false;
  if (m_EndType == EndType::Destroy)
    engine::Destroy(gameObject());
  else if (m_EndType == EndType::Disable)
    gameObject()->SetActive(false);
}
