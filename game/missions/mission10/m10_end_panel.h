#pragma once
// Case 10's finale: unmasked, Qin Mo holds the detective at gunpoint. Four
// stages of choices; the first stage's rash choice gets the detective shot
// and the finale starts again. The last stage ends in a shot of the
// detective's own: two crosshair lines sweep one after the other, and both
// crossing the revolver in Qin's hand, or the chandelier's chain over his
// head, ends the last chapter. A miss starts the finale again.
#include <map>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/vector_math.h"
#include "game/missions/mission10/m10_panel_base.h"
#include "game/missions/mission4/m4_crosshair_sweep.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class M4GameFiled;
class M4GunAnim;
class M4HeadImageCollider;

class M10EndPanel : public M10PanelBase {
  ZK_COMPONENT(M10EndPanel, M10PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M10EndPanel>& b);

  // Where the choice buttons rest, one under the other, and where they wait
  // out of sight.
  static constexpr float kButtonX[3] = {165, 135, 105};
  static constexpr float kButtonsAway = -1000;
  static constexpr float kSlide = 0.2f;
  // The portrait in view, out of view to the side, and lifted out of view.
  static constexpr float kHeadIn = 325;
  static constexpr float kHeadOut = 1145;
  static constexpr float kHeadUp = 1000;
  static constexpr float kHeadMove = 0.5f;

  engine::Ref<engine::RectTransform> m_ImageH_Tran;
  engine::Ref<engine::RectTransform> m_ImageV_Tran;
  engine::Ref<M4HeadImageCollider> m_Collider;
  engine::Ref<M4HeadImageCollider> m_Collider2;
  engine::Ref<M4GameFiled> m_videoGoPop;
  engine::Ref<M4GunAnim> m_GunAnim;
  engine::Ref<engine::GameObject> m_MurdererObj;
  engine::Ref<engine::RectTransform> m_BigHead;
  std::vector<engine::Ref<engine::Button>> m_Btns;
  std::vector<engine::Ref<engine::Text>> m_Texts;
  // Button index to the choice it offers now.
  std::map<int, std::string> m_Dic;

  engine::Vector2 HVector2;
  engine::Vector2 VVector2;
  int touchCount = 0;
  bool startgame = false;
  bool canTouch = false;
  crosshair_sweep::Lines lines;

  // The lines' start positions are the layout's, taken once here.
  void Awake() override;
  void Update() override;

  // Starts the finale, or starts it again, from Qin's first words.
  void StartGame();
  void Btn_OnTouch(int index);
  void Btn_GameTouch();
  // Slides the portrait in for Qin's lines, out for everyone else's.
  void ShowHead(const std::string& lineId);

  // The choice ids of the finale: "C2001" to "C2011".
  static std::string ChoiceId(int n);
  void SelBtn(const std::string& choiceId);
  // Stage k: the three choices from number k on.
  void ShowBtn(int first);
  void GoGame();

 private:
  // The buttons slide in one after the other, the portrait first.
  engine::Routine BtnMove(engine::Ref<M10EndPanel> self, std::vector<int> buttons);
  void SlideIn(std::vector<int> buttons);
  void ClearButtons();
  void ShowChoice(int index, const std::string& choiceId);
  // A paragraph of the finale, saved, whose lines move the portrait.
  void Say(const std::string& paragraphId, std::function<void()> then);
  void Fatal();
  void Shot();
  void Failed();
  void Won();
  // Counts the attempts, so that a late timer of an earlier one does nothing.
  int attempt = 0;
  bool shot = false;
  bool won = false;
};
