#pragma once
// The overlay shown while a case is played: a zipper bar that slides away to
// reveal the buttons (investigation tabs, hints, settings, the sign-in gift),
// red dots for new items and for a room with a new hint, a ripple where the
// player taps the scene, and the first case's guide over its own buttons.
// Its frame drives the game facade's interstitial wait.
#include <any>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sequence;
class Transform;
}  // namespace engine

class Window_Common : public WindowBase {
  ZK_COMPONENT(Window_Common, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_Common>& b);
  static Window_Common* OpenWindow();
  static Window_Common* GetWindow();
  static void CloseWindow();

  // Bar positions (anchored y).
  static constexpr float kZipperShown = 200, kButtonsShown = 0;
  static constexpr float kZipperHidden = 0, kButtonsHidden = 200;

  engine::Ref<engine::RectTransform> m_ClickEffectTrans;
  engine::Ref<engine::RectTransform> m_ZipperTrans;
  engine::Ref<engine::RectTransform> m_ButtonTrans;
  engine::Ref<engine::GameObject> m_RedIcon;
  engine::Ref<engine::GameObject> m_TipRedIcon;
  engine::Ref<engine::GameObject> m_MoreTipShiny;
  std::vector<engine::Ref<engine::RectTransform>> m_LineTrans;
  std::vector<engine::Ref<engine::Image>> m_BtnImage;
  engine::Ref<engine::GameObject> m_GiftBtnObj;
  engine::Ref<engine::GameObject> m_GuideObj;
  std::vector<engine::Ref<engine::GameObject>> m_GuideObjs;
  engine::Ref<engine::GameObject> m_MaskImage;

  void Init(WindowName Name) override;
  void Open() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Btn_OpenRolePanel();
  void Btn_OpenReason();
  void Btn_OpenConclusion();
  void Btn_MoreClue();
  void Btn_Setting();
  void Btn_Gift();
  void Btn_ShowButton();
  void Btn_CloseButton();
  void ShowNextStep(int index);

  void ShowTipRedIcon();
  void EndabledTouch(bool canTouch);
  void ShowTop();
  void ShowGuide();
  void ShowClickEffect();
  engine::Transform* GetReasonTransform();
  engine::Transform* GetBtnConclusionTransform();
  engine::Transform* GetBtnRoleTransform();

  // The investigation red dot's rule, run on RefreshRedIcon.
  void OnNotify(const std::any& args);
  bool BarsAnimating() const;
  const std::shared_ptr<engine::Sequence>& showSequence() const { return m_ShowBtnTweener; }
  const std::shared_ptr<engine::Sequence>& closeSequence() const { return m_CloseBtnTweener; }
  const std::shared_ptr<engine::Sequence>& clickSequence() const { return m_ClickTweener; }

 private:
  void HideTipRedIcon();
  void ShowGuideStep(int index);
  std::shared_ptr<engine::Sequence> BuildBarSequence(engine::RectTransform* line, float zipperTo,
                                                     float buttonsTo);

  std::shared_ptr<engine::Sequence> m_ShowBtnTweener;
  std::shared_ptr<engine::Sequence> m_CloseBtnTweener;
  std::shared_ptr<engine::Sequence> m_ClickTweener;
};
