#pragma once
// The loading curtain shown while a case is made: it fades in, fills its bar
// over three seconds, runs the real work once when less than 15 % of the
// time is left, then fades out and runs its end step.
#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
class ProgressBar;

class GameLoading : public engine::Behaviour {
  ZK_COMPONENT(GameLoading, engine::Behaviour)
 public:
  using Action = std::function<void()>;
  static void Bind(engine::TypeBuilder<GameLoading>& b);
  static GameLoading* Instance();

  engine::Ref<engine::Image> m_Car;
  engine::Ref<engine::CanvasGroup> m_CanvasGroup;
  engine::Ref<ProgressBar> m_ProgressBar;
  engine::Ref<engine::Text> m_TextPoint;
  float m_TotalLoadingTime = 3;
  float m_NowLoadingTime = 0;
  bool m_IsLoading = false;

  void ShowLoading(Action Begin, Action End);
  void UpdateCar();
  float progress() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void TakeParts();
  Action m_BeginCall;
  Action m_EndCall;
};
