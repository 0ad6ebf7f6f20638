#pragma once
// A frame animation on an image: FPS frames a second over SpriteFrames,
// forward or backward, looping LoopTime passes (-1 without end); the end
// fires the layout's event and then the end callback once.
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/unity_event.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

class UIImageAnimation : public engine::Behaviour {
  ZK_COMPONENT(UIImageAnimation, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<UIImageAnimation>& b);

  engine::Ref<engine::Image> ImageSource;
  int mCurFrame = 0;
  float mDelta = 0;
  int tempLoopTime = 0;
  float FPS = 5;
  std::vector<std::shared_ptr<engine::Sprite>> SpriteFrames;
  bool IsPlaying = false;
  bool Foward = true;
  bool AutoPlay = false;
  int LoopTime = 1;
  engine::UnityEvent<> m_EventTrigger;

  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
  void Play();
  void play() { Play(); }
  void playByDelayTime(float d);
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  void Stop();
  void Rewind();
  void setEndCallBack(std::function<void()> cb) { m_EndCallBack = std::move(cb); }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetSprite(int index);
  void NextFrame();
  std::function<void()> m_EndCallBack;
};

// A sprite sequence played when its object is enabled: forward over all
// sprites or bouncing between the ends, m_RepeatTime times (negative: for
// ever), then destroying or deactivating its object, or nothing.
class PlayFrameBySprites : public engine::Behaviour {
  ZK_COMPONENT(PlayFrameBySprites, engine::Behaviour)
 public:
  enum class PlayType { Forward = 0, PingPong = 1 };
  enum class EndType { None = 0, Disable = 1, Destroy = 2 };
  static void Bind(engine::TypeBuilder<PlayFrameBySprites>& b);

  std::vector<std::shared_ptr<engine::Sprite>> m_SpriteList;
  PlayType m_PlayType = PlayType::Forward;
  EndType m_EndType = EndType::None;
  float m_PlaySpd = 0.1f;
  bool m_PlayOnEnable = true;
  float m_Delay = 0;
  int m_RepeatTime = -1;

  void OnEnable() override;
  void Play();
  void Stop();
  bool isPlaying() const { return m_Playing; }

 private:
  engine::Routine PlayRoutine();
  engine::Image* TargetImage() const;
  bool m_Playing = false;
};
