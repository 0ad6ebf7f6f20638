#pragma once
// The harbour: after the accusation the murderer runs for the boats and the
// player shoots. Two crosshair lines sweep the screen one after the other;
// the first counted tap freezes the horizontal one, the second freezes the
// vertical one and fires. Both lines on the head is a hit and ends the
// chapter; a miss offers a retry or a paid skip.
#include "engine/object.h"
#include "engine/vector_math.h"
#include "game/missions/mission4/m4_crosshair_sweep.h"
#include "game/missions/mission4/m4_panle_base.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class M4GameFiled;
class M4GunAnim;
class M4HeadImageCollider;

class M4PortPanel : public M4PanleBase {
  ZK_COMPONENT(M4PortPanel, M4PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M4PortPanel>& b);


  engine::Ref<engine::RectTransform> m_ImageH_Tran;
  engine::Ref<engine::RectTransform> m_ImageV_Tran;
  engine::Ref<M4HeadImageCollider> m_Collider;
  engine::Ref<M4GameFiled> m_videoGoPop;
  engine::Ref<engine::GameObject> m_MurdererObj;
  engine::Ref<M4GunAnim> m_GunAnim;

  engine::Vector2 HVector2;
  engine::Vector2 VVector2;
  int touchCount = 0;
  bool startgame = false;
  bool canTouch = false;
  crosshair_sweep::Lines lines;

  // The lines' start positions are the layout's, taken once here: a restart
  // with a line in mid-sweep must not move them.
  void Awake() override;
  void Update() override;

  // The murderer's words, then the first attempt.
  void StartGame();
  // A new attempt from the start positions (the directions are kept).
  void GoGame();
  void Btn_GameTouch();

 private:
  void Shot();
  void Missed();
  void Won();
  // Counts the attempts, so that a late timer of an earlier one does nothing.
  int attempt = 0;
  bool won = false;
};
