#pragma once
// The root of the game's canvas: the window, mission and pop-up layers, the
// fit to the screen, and the screen services every screen uses (black
// overlays, loading, toasts, banners, fly-in effects, pop-up zoom, shakes,
// the pointing hand, masks).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/vector_math.h"
#include "game/shell/window_name.h"

namespace engine {
class Canvas;
class CanvasScaler;
class GameObject;
class GraphicRaycaster;
class Image;
class RectMask2D;
class RectTransform;
class Sequence;
class Text;
class Transform;
}  // namespace engine
struct Clue;
class GetClueEffect;

class UIRoot : public engine::Behaviour {
  ZK_COMPONENT(UIRoot, engine::Behaviour)
 public:
  using Callback = std::function<void()>;
  static void Bind(engine::TypeBuilder<UIRoot>& b);
  static UIRoot* Instance();

  engine::Ref<engine::Canvas> m_Canvas;
  engine::Ref<engine::RectTransform> m_RegionResolutionTran;
  engine::Ref<engine::Image> m_LoadingBg;
  engine::Ref<engine::Image> m_LoadingImageEx;
  engine::Ref<engine::Image> m_LoadingSign;
  engine::Ref<engine::Image> m_FloatingBg;
  engine::Ref<engine::Text> m_FloatingText;
  engine::Ref<engine::Image> m_TopMaskBg;
  engine::Ref<engine::Text> m_TopText;
  engine::Ref<engine::Text> m_RightBottomText;
  engine::Ref<engine::RectTransform> m_MissionPanel;
  std::vector<engine::Ref<engine::RectTransform>> m_WindowPanels;
  engine::Ref<engine::GraphicRaycaster> m_GraphicRaycast;
  engine::Ref<engine::GameObject> m_Guide;
  engine::Ref<engine::Image> m_GetClueEffect;
  engine::Ref<engine::Text> m_DebugText;
  engine::Ref<engine::Text> m_LoadText;
  engine::Ref<engine::Image> m_PopCloseMask;
  engine::Ref<engine::RectTransform> m_PopPanel;
  engine::Ref<engine::RectTransform> m_PopScaleTrans;
  engine::Ref<engine::RectMask2D> m_GameClipMask;
  engine::Ref<engine::RectMask2D> m_UIClipMask;
  // The names the hub and the cases use for the two masks.
  engine::Ref<engine::RectMask2D>& m_GameRectMask2D = m_GameClipMask;
  engine::Ref<engine::RectMask2D>& m_UIRectMask2D = m_UIClipMask;
  engine::Ref<engine::Image> m_AllMaskImage;
  engine::Ref<engine::Canvas> m_SonwCanvas;
  engine::Ref<engine::GameObject> m_WeakGuide;
  std::vector<engine::Ref<engine::Image>> m_padImags;

  engine::Vector3 m_FullScreenScale{1, 1, 1};
  engine::Vector2 m_FullScreenSize{1136, 640};
  float m_ScreenAspect = 1;
  bool m_IsShowAllImage = false;
  bool IsPad = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Once, in the frame after the bundles are loaded.
  void Init();
  bool isInitDone() const { return isInit; }
  // The canvas fit alone (Init runs it); also for a changed screen.
  void FitCanvas();

  // The window layer of a depth (null when the layout lacks it).
  engine::GameObject* WindowLayer(Depth depth) const;

  void ShowBlack(bool RightNow, Callback FinishCallBack = nullptr);
  void HideBlack(bool RightNow, Callback FinishCallBack = nullptr);
  void ShowBlackEx(float t, Callback FinishCallBack = nullptr);
  void HideBlackEx(float t, Callback FinishCallBack = nullptr);
  void ShowLoadText(const std::string& str, float t, Callback FinishCallBack = nullptr);
  void HideLoadText(float t, Callback FinishCallBack = nullptr);
  void ShowTransLoading();
  void CloseLoading(bool Fade);

  void ShowFloatingText(const std::string& Text);
  void ShowFloatingText(int ID);
  void ShowTopText(const std::string& Text);
  void ShowRightBottomText(const std::string& str);
  void HideRightBottomText();

  // Fly-in effects: copies of m_GetClueEffect made beside it. The k-th id
  // plays at k * 0.15 s, the k-th clue at k * 0.3 s (with its name on the
  // top banner).
  void ShowGetClueEffect(const std::vector<std::string>& Values);
  void ShowGetClueEffect(const std::vector<std::shared_ptr<Clue>>& clueList);
  void ShowGetReasonEffect(const std::string& id, engine::Vector2 pos);
  void ShowGetGuessEffect(const std::string& id);

  void ShowPops();
  void HidePops();
  void Btn_ClosePop();

  void DoShake();
  void DoShakeLoop();
  void StopShake();

  void ShowWeakGuide(engine::Vector2 Pos);
  void ShowWeakGuide(engine::Transform* tra);
  // The centre of a UI element as a local point of this canvas.
  engine::Vector2 UIPointConvert(engine::Transform* transform) const;
  void HideWeakGuide();

  void SetUIClipMaskEnabled(bool flag);
  void SetUIRectMask2DEnabled(bool flag) { SetUIClipMaskEnabled(flag); }
  void ShowPadBorad();

 private:
  void OnAesEncError(const std::any& args);
  void OnPlayVideoName(const std::any& args);
  void BuildTweens();
  // A fresh copy of the fly-in template beside it, or null without one.
  GetClueEffect* MakeClueEffect();

  engine::Ref<engine::RectTransform> m_FloatingTrans;
  std::shared_ptr<engine::Tween> m_LoadingSignTweener;
  std::shared_ptr<engine::Tween> m_CloseLoadingTweener;
  std::shared_ptr<engine::Tween> m_CloseBlackTweener;
  std::shared_ptr<engine::Tween> m_PopScaleTweener;
  std::shared_ptr<engine::Tween> m_FloatingTweener;
  std::shared_ptr<engine::Tween> m_TextFadeTweener;
  std::shared_ptr<engine::Tween> m_RightBottomTweener;
  std::shared_ptr<engine::Tween> shakeTweener;
  bool isInit = false;
};
