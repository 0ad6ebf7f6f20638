/*
 * Runs the interface layer shared by all windows: black overlays, loading sign, toasts and
 * banners, clue fly-ins, pop-up scaling, shakes and the pointing hand. Awake publishes the
 * instance, and Update waits for the asset bundles before running Init once, which starts the
 * managers, fits the canvas, builds the reusable tweens and opens the first window. ShowBlack,
 * HideBlack, ShowTransLoading and CloseLoading share one image, so each call changes what the last
 * one left; the Ex pair uses a separate image. When their image or text is missing, the overlay
 * calls still run the callback, so waiting callers go on.
 */
#include "game/shell/ui_root.h"

#include "core/events/event_center.h"
#include "core/sdk_tools_channel.h"
#include "core/timing/delay_call_action.h"
#include "core/timing/routine_manager.h"
#include "engine/application.h"
#include "engine/canvas.h"
#include "engine/canvas_scaler.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/graphic_raycaster.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_mask_2d.h"
#include "engine/rect_transform.h"
#include "engine/rect_transform_utility.h"
#include "engine/routine.h"
#include "engine/sequence.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/shell/canvas_fit.h"
#include "game/shell/game_manager.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/widgets/get_clue_effect.h"
#include "game/shell/window_manager.h"
#include "game/state/clues_data.h"
#include "game/state/language_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(UIRoot);

namespace {

// Set in Awake and cleared in OnDestroy, so Instance() gives null outside that span and callers
// have to allow for it.
engine::Ref<UIRoot> g_uiRoot;

// Callers may pass no callback; an empty one is skipped.
void Run(const UIRoot::Callback& cb) {
  if (cb) cb();
}

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

void UIRoot::Bind(engine::TypeBuilder<UIRoot>& b) {
  b.Field("m_RegionResolutionTran", &UIRoot::m_RegionResolutionTran)
      .Field("m_LoadingBg", &UIRoot::m_LoadingBg)
      .Field("m_LoadingImageEx", &UIRoot::m_LoadingImageEx)
      .Field("m_LoadingSign", &UIRoot::m_LoadingSign)
      .Field("m_FloatingBg", &UIRoot::m_FloatingBg)
      .Field("m_FloatingText", &UIRoot::m_FloatingText)
      .Field("m_TopMaskBg", &UIRoot::m_TopMaskBg)
      .Field("m_TopText", &UIRoot::m_TopText)
      .Field("m_RightBottomText", &UIRoot::m_RightBottomText)
      .Field("m_MissionPanel", &UIRoot::m_MissionPanel)
      .Field("m_WindowPanels", &UIRoot::m_WindowPanels)
      .Field("m_GraphicRaycast", &UIRoot::m_GraphicRaycast)
      .Field("m_Guide", &UIRoot::m_Guide)
      .Field("m_GetClueEffect", &UIRoot::m_GetClueEffect)
      .Field("m_DebugText", &UIRoot::m_DebugText)
      .Field("m_LoadText", &UIRoot::m_LoadText)
      .Field("m_PopCloseMask", &UIRoot::m_PopCloseMask)
      .Field("m_PopPanel", &UIRoot::m_PopPanel)
      .Field("m_PopScaleTrans", &UIRoot::m_PopScaleTrans)
      .Field("m_GameClipMask", &UIRoot::m_GameClipMask)
      .Field("m_UIClipMask", &UIRoot::m_UIClipMask)
      .Field("m_AllMaskImage", &UIRoot::m_AllMaskImage)
      .Field("m_SonwCanvas", &UIRoot::m_SonwCanvas)
      .Field("m_WeakGuide", &UIRoot::m_WeakGuide)
      .Field("m_padImags", &UIRoot::m_padImags)
      .Handler("Btn_ClosePop", &UIRoot::Btn_ClosePop);
}

UIRoot* UIRoot::Instance() {
  return g_uiRoot.get();
}

void UIRoot::Awake() {
  g_uiRoot = engine::Ref<UIRoot>(this);
}

void UIRoot::Start() {
  // Registered under this object, as is the listener added in Init, so the single
  // RemoveEvent(this) in OnDestroy drops both.
  Z_SDK::EventCenter::AddEvent(this, "AES_Enc_Error",
                               Z_SDK::EventAction(this, &UIRoot::OnAesEncError));
}

void UIRoot::OnDestroy() {
  Z_SDK::EventCenter::RemoveEvent(this);
  // Cleared only while it still points here, so destroying an old root does not erase a newer one
  // that has already taken its place.
  if (g_uiRoot.get() == this) g_uiRoot = {};
}

void UIRoot::Update() {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->LoadAssetBundlOk && !isInit) {
    // Raised before Init, so Init is entered at most once even if it does not finish.
    isInit = true;
    Init();
  }
}

void UIRoot::Init() {
  // The managers come first, because the window opened at the end of Init goes through
  // WindowManager.
  WindowManager::Instance()->Init();
  MissionManager::Instance()->Init();
  SoundManager::Instance()->Init();
  LanguageManager::Instance().Init();
  m_Canvas = gameObject()->GetComponent<engine::Canvas>();
  // Must be found before BuildTweens, which leaves out the toast animation when this transform is
  // missing.
  if (m_FloatingBg) m_FloatingTrans = engine::RectTransform::Of(m_FloatingBg->gameObject());
  // Also sets m_FullScreenSize, which sizes the overlay below, so it has to run before that.
  FitCanvas();
  BuildTweens();
  if (m_LoadingBg) {
    engine::DOFade(m_LoadingBg.get(), 0, 0.5)->Complete();
    // The overlay is left enabled but fully transparent; showing it later is a matter of colour
    // and raycastTarget.
    m_LoadingBg->set_alpha(0);
    m_LoadingBg->set_enabled(true);
    if (auto* rt = engine::RectTransform::Of(m_LoadingBg->gameObject()))
      rt->set_sizeDelta(m_FullScreenSize);
  }
  WindowManager::Instance()->OpenWindow(WindowName::LogoTransition);
  Z_SDK::EventCenter::AddEvent(this, "PlayVideoName",
                               Z_SDK::EventAction(this, &UIRoot::OnPlayVideoName));
}

void UIRoot::FitCanvas() {
  int w = engine::Screen::width(), h = engine::Screen::height();
  // Used when the object has no canvas scaler; otherwise the scaler's own reference size replaces
  // it.
  engine::Vector2 reference{1136, 640};
  auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
  if (scaler) reference = scaler->referenceResolution();
  CanvasFit fit = ComputeCanvasFit(w, h, reference);
  engine::Debug::Log("屏幕宽度:" + std::to_string(w));
  engine::Debug::Log("屏幕高度:" + std::to_string(h));
  engine::Debug::Log("屏幕宽高比:" + std::to_string(fit.aspect));
  m_ScreenAspect = fit.aspect;
  if (scaler) scaler->set_matchWidthOrHeight(fit.matchWidthOrHeight);
  m_FullScreenScale = fit.fullScreenScale;
  m_FullScreenSize = fit.fullScreenSize;
  // Kept because SetUIClipMaskEnabled reads it later to force the mask on.
  IsPad = fit.isPad;
  m_IsShowAllImage = fit.isShowAllImage;
  if (m_UIClipMask) m_UIClipMask->set_enabled(fit.uiClipMaskEnabled);
}

// Builds tweens that are played many times. SetAutoKill(false) keeps each one after it finishes,
// so that Restart works again, and they start paused so nothing moves until asked.
void UIRoot::BuildTweens() {
  if (m_LoadingSign) {
    // Playing the tween shows the sign and pausing it hides the sign. The callbacks hold
    // references instead of the raw pointer, because the tween may outlive the image.
    auto* sign = m_LoadingSign.get();
    m_LoadingSignTweener =
        engine::DOLocalRotate(sign->gameObject()->transform(), {0, 0, -360}, 2,
                              engine::RotateMode::LocalAxisAdd)
            ->SetEase(engine::Ease::Linear)
            ->SetAutoKill(false)
            ->OnPlay([sign = engine::Ref<engine::Image>(sign)] { SetShown(sign.get(), true); })
            ->OnPause([sign = engine::Ref<engine::Image>(sign)] { SetShown(sign.get(), false); })
            ->Paused();
  }
  if (m_FloatingTrans && m_FloatingBg && m_FloatingText) {
    auto seq = engine::DOTween::Sequence();
    seq->Append(engine::DOLocalMoveY(m_FloatingTrans.get(), 200, 3));
    // Inserting at 0 runs both fades alongside the move, so the toast lasts 3 seconds in all;
    // appending them would make it 9.
    seq->Insert(0, engine::DOFade(m_FloatingBg.get(), 0, 3));
    seq->Insert(0, engine::DOFade(m_FloatingText.get(), 0, 3));
    seq->SetAutoKill(false)->Paused();
    // Played to its end once, so the toast starts hidden and each restart
    // shows it again from where it stands in the layout.
    seq->Complete();
    m_FloatingTweener = seq;
  }
  if (m_LoadingBg)
    m_CloseLoadingTweener = engine::DOFade(m_LoadingBg.get(), 0, 2)->SetAutoKill(false)->Paused();
  if (m_PopScaleTrans)
    m_PopScaleTweener = engine::DOScale(m_PopScaleTrans.get(), 1.0f, 0.3)
                            ->SetEase(engine::Ease::OutBack)
                            ->SetAutoKill(false)
                            ->Paused();
}

engine::GameObject* UIRoot::WindowLayer(Depth depth) const {
  // A negative depth turns into a very large unsigned index, so the one size test rejects values
  // on both sides of the range.
  size_t i = static_cast<size_t>(depth);
  if (i >= m_WindowPanels.size() || !m_WindowPanels[i]) return nullptr;
  return m_WindowPanels[i]->gameObject();
}

// ---- black overlays ----

void UIRoot::ShowBlack(bool RightNow, Callback FinishCallBack) {
  // Ends a fade started by CloseLoading; otherwise it would keep pulling the alpha of this same
  // image towards 0.
  if (m_CloseLoadingTweener) m_CloseLoadingTweener->Complete();
  if (!m_LoadingBg) return Run(FinishCallBack);
  m_LoadingBg->set_color({0, 0, 0, 0});
  // Set before the fade starts, so taps are already caught while the screen darkens.
  m_LoadingBg->raycastTarget = true;
  if (RightNow) {
    m_LoadingBg->set_alpha(1);
    return Run(FinishCallBack);
  }
  engine::DOFade(m_LoadingBg.get(), 1, 0.5)->OnComplete([cb = std::move(FinishCallBack)] {
    // The caller's work starts one frame after the screen is black.
    if (DelayCallAction* d = DelayCallAction::Instance())
      d->DelayStart(
          core::Frames(1), cb ? cb : [] {});
  });
}

void UIRoot::HideBlack(bool RightNow, Callback FinishCallBack) {
  if (m_CloseLoadingTweener) m_CloseLoadingTweener->Complete();
  if (!m_LoadingBg) return Run(FinishCallBack);
  if (RightNow) {
    m_LoadingBg->set_color({0, 0, 0, 0});
    m_LoadingBg->raycastTarget = false;
    return Run(FinishCallBack);
  }
  // The callback keeps its own reference and tests it, since the image may be destroyed during the
  // half second of fading.
  engine::Ref<engine::Image> bg = m_LoadingBg;
  engine::DOFade(m_LoadingBg.get(), 0, 0.5)->OnComplete([bg, cb = std::move(FinishCallBack)] {
    // Released when the fade ends, so taps stay blocked until the overlay is clear.
    if (bg) bg->raycastTarget = false;
    Run(cb);
  });
}

// Darkens the second overlay and shows the loading text over the same `t` seconds. The wording is
// not set here: the text appears with whatever string it currently holds. A `t` of 0 or less skips
// both fades and runs the callback before returning.
void UIRoot::ShowBlackEx(float t, Callback FinishCallBack) {
  if (m_LoadingImageEx) m_LoadingImageEx->raycastTarget = true;
  if (m_LoadText) {
    SetShown(m_LoadText.get(), true);
    m_LoadText->set_color({1, 1, 1, 0});
    if (t > 0)
      m_TextFadeTweener = engine::DOFade(m_LoadText.get(), 1, t);
    else
      m_LoadText->set_alpha(1);
  }
  if (!m_LoadingImageEx) return Run(FinishCallBack);
  if (t > 0) {
    engine::Ref<engine::Image> ex = m_LoadingImageEx;
    engine::DOFade(m_LoadingImageEx.get(), 1, t)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([ex, cb = std::move(FinishCallBack)] {
          // The fade changes alpha alone; this sets the colour to solid black, whatever tint the
          // image had.
          if (ex) ex->set_color({0, 0, 0, 1});
          Run(cb);
        });
  } else {
    m_LoadingImageEx->set_color({0, 0, 0, 1});
    Run(FinishCallBack);
  }
}

void UIRoot::HideBlackEx(float t, Callback FinishCallBack) {
  // The text fades on its own without a callback; FinishCallBack follows the image's fade, or runs
  // at once when there is no image.
  HideLoadText(t);
  if (!m_LoadingImageEx) return Run(FinishCallBack);
  engine::Ref<engine::Image> ex = m_LoadingImageEx;
  // Both the instant and the faded path end here, so they leave the same state.
  auto done = [ex, cb = std::move(FinishCallBack)] {
    if (ex) {
      ex->set_alpha(0);
      ex->raycastTarget = false;
    }
    Run(cb);
  };
  if (t <= 0) return done();
  engine::DOFade(m_LoadingImageEx.get(), 0, t)->SetEase(engine::Ease::Linear)->OnComplete(done);
}

void UIRoot::ShowLoadText(const std::string& str, float t, Callback FinishCallBack) {
  if (!m_LoadText) return Run(FinishCallBack);
  m_LoadText->set_text(str);
  SetShown(m_LoadText.get(), true);
  // Starts from transparent white, so a repeated call fades in from nothing even if the text was
  // already visible.
  m_LoadText->set_color({1, 1, 1, 0});
  if (t <= 0) {
    m_LoadText->set_alpha(1);
    return Run(FinishCallBack);
  }
  m_TextFadeTweener = engine::DOFade(m_LoadText.get(), 1, t)->OnComplete(std::move(FinishCallBack));
}

void UIRoot::HideLoadText(float t, Callback FinishCallBack) {
  if (!m_LoadText) return Run(FinishCallBack);
  engine::Ref<engine::Text> text = m_LoadText;
  auto done = [text, cb = std::move(FinishCallBack)] {
    if (text) {
      // Emptied so that a later ShowBlackEx does not bring back old words.
      text->set_text("");
      SetShown(text.get(), false);
      text->set_color({1, 1, 1, 0});
    }
    Run(cb);
  };
  if (t <= 0) return done();
  m_TextFadeTweener = engine::DOFade(m_LoadText.get(), 0, t)->OnComplete(done);
}

void UIRoot::ShowTransLoading() {
  if (m_LoadingBg) {
    // At alpha 0.4 the screen stays visible beneath, yet taps are caught as with the full black
    // overlay.
    m_LoadingBg->set_color({0, 0, 0, 0.4f});
    m_LoadingBg->raycastTarget = true;
  }
  if (m_LoadingSignTweener) m_LoadingSignTweener->Restart();
}

void UIRoot::CloseLoading(bool Fade) {
  if (m_LoadingSignTweener) m_LoadingSignTweener->Pause();
  if (!m_LoadingBg) return;
  // Taps pass through at once here, even while the 2-second fade is still running, unlike in
  // HideBlack, which waits for its fade to end.
  m_LoadingBg->raycastTarget = false;
  if (Fade && m_CloseLoadingTweener)
    m_CloseLoadingTweener->Restart();
  else
    m_LoadingBg->set_alpha(0);
}

// ---- texts ----

void UIRoot::ShowFloatingText(const std::string& Text) {
  if (!m_FloatingText) return;
  m_FloatingText->set_text(Text);
  // The background is sized to the text plus 50 in each direction: a text of 300 by 40 gets a box
  // of 350 by 90. The text must be set first, as the preferred size depends on it.
  if (m_FloatingTrans)
    m_FloatingTrans->set_sizeDelta(
        {m_FloatingText->preferredWidth() + 50, m_FloatingText->preferredHeight() + 50});
  // There is one toast, so a new message replaces the old one and starts the animation over.
  if (m_FloatingTweener) m_FloatingTweener->Restart();
}

void UIRoot::ShowFloatingText(int ID) {
  ShowFloatingText(LanguageManager::GetText(ID));
}

void UIRoot::ShowTopText(const std::string& Text) {
  RoutineManager* rm = RoutineManager::Instance();
  // Drops the hide still pending from an earlier banner. With one banner at 0 s and another at 2
  // s, the second stays until 5 s instead of vanishing at 3 s.
  if (rm) rm->RemoveRoutine("HideTopText");
  if (m_TopText) {
    m_TopText->set_text(Text);
    m_TopText->set_enabled(true);
  }
  if (m_TopMaskBg) m_TopMaskBg->set_enabled(true);
  if (!rm) return;
  engine::Ref<engine::Text> text = m_TopText;
  engine::Ref<engine::Image> bg = m_TopMaskBg;
  // The references go in as parameters, not captures: a coroutine copies its parameters into its
  // frame, while the captures would die with the temporary lambda before the 3 seconds pass.
  rm->AddRoutine(
      "HideTopText",
      [](engine::Ref<engine::Text> text, engine::Ref<engine::Image> bg) -> engine::Routine {
        co_await engine::WaitSeconds(3);
        if (text) text->set_enabled(false);
        if (bg) bg->set_enabled(false);
      }(text, bg));
}

void UIRoot::ShowRightBottomText(const std::string& str) {
  if (m_RightBottomTweener) m_RightBottomTweener->Complete();
  if (!m_RightBottomText) return;
  SetShown(m_RightBottomText.get(), true);
  // `str` is a text id, not the words to show; an empty one falls back to the default id.
  m_RightBottomText->set_text(LanguageManager::GetText(str.empty() ? std::string("SYS1074") : str));
  m_RightBottomText->set_color({1, 1, 1, 0});
  // Fades up for 0.8 s and back for 0.8 s without end, until HideRightBottomText stops it.
  m_RightBottomTweener =
      engine::DOFade(m_RightBottomText.get(), 1, 0.8)->SetLoops(-1, engine::LoopType::Yoyo);
}

void UIRoot::HideRightBottomText() {
  if (m_RightBottomTweener) {
    m_RightBottomTweener->Complete();
    // An endless tween does not finish by itself, so it has to be killed and its handle dropped.
    m_RightBottomTweener->Kill();
    m_RightBottomTweener = nullptr;
  }
  SetShown(m_RightBottomText.get(), false);
  engine::Debug::Log("============HideRightBottomText===============");
}

// ---- fly-in effects ----

GetClueEffect* UIRoot::MakeClueEffect() {
  // Builds a fresh object beside the template and copies its placement and image settings, so
  // several effects can fly at once while the template stays untouched. Gives null when no
  // template is wired; callers check for that.
  if (!m_GetClueEffect) return nullptr;
  engine::GameObject* tpl = m_GetClueEffect->gameObject();
  engine::GameObject* copy = engine::GameObject::Create(tpl->name(), tpl->parent());
  engine::RectTransform* rect = engine::RectTransform::Require(*copy);
  if (auto* from = engine::RectTransform::Of(tpl)) {
    rect->set_anchorMin(from->anchorMin());
    rect->set_anchorMax(from->anchorMax());
    rect->set_pivot(from->pivot());
    rect->set_sizeDelta(from->sizeDelta());
    rect->set_anchoredPosition(from->anchoredPosition());
  }
  auto* image = copy->AddComponent<engine::Image>();
  image->set_sprite(m_GetClueEffect->sprite());
  image->set_color(m_GetClueEffect->color());
  image->raycastTarget = m_GetClueEffect->raycastTarget;
  // Unseen until its turn comes.
  image->set_alpha(0);
  auto* effect = copy->AddComponent<GetClueEffect>();
  copy->SetActive(true);
  return effect;
}

namespace {
// Runs `play` on the effect `delay` seconds from now (at once for 0).
void PlayLater(GetClueEffect* effect, float delay, std::function<void(GetClueEffect&)> play) {
  if (!effect) return;
  // Held as a reference because the effect may be destroyed before its delay is over; the step is
  // then dropped.
  engine::Ref<GetClueEffect> ref(effect);
  auto run = [ref, play = std::move(play)] {
    if (ref) play(*ref);
  };
  if (delay <= 0) return run();
  if (DelayCallAction* d = DelayCallAction::Instance()) d->DelayStart(delay, run);
}
}  // namespace

void UIRoot::ShowGetClueEffect(const std::vector<std::string>& Values) {
  // All copies are made up front and then started 0.15 s apart: three ids play at 0, 0.15 and 0.3
  // s. A null copy is ignored by PlayLater.
  std::vector<GetClueEffect*> copies;
  for (size_t k = 0; k < Values.size(); ++k) copies.push_back(MakeClueEffect());
  for (size_t k = 0; k < Values.size(); ++k)
    PlayLater(copies[k], 0.15f * static_cast<float>(k),
              [id = Values[k]](GetClueEffect& e) { e.PlayClueEffect(id); });
}

void UIRoot::ShowGetClueEffect(const std::vector<std::shared_ptr<Clue>>& clueList) {
  std::vector<GetClueEffect*> copies;
  for (size_t k = 0; k < clueList.size(); ++k) copies.push_back(MakeClueEffect());
  // The delayed steps may run after this root is gone, so they test this reference before showing
  // the banner.
  engine::Ref<UIRoot> self(this);
  for (size_t k = 0; k < clueList.size(); ++k) {
    if (!clueList[k]) continue;
    // The id and the banner text are taken now, so the delayed step does not depend on the clue
    // object or on a later language change.
    std::string id = clueList[k]->ID;
    std::string banner = LanguageManager::GetText(std::string("SYS1021")) +
                         LanguageManager::GetText(clueList[k]->NameID);
    // Each banner replaces the one before and restarts its 3 seconds. With three clues starting at
    // 0, 0.3 and 0.6 s, the last banner goes at about 3.6 s.
    PlayLater(copies[k], 0.3f * static_cast<float>(k), [self, id, banner](GetClueEffect& e) {
      e.PlayClueEffect(id, 0, 0);
      if (self) self->ShowTopText(banner);
    });
  }
}

void UIRoot::ShowGetReasonEffect(const std::string& id, engine::Vector2 pos) {
  if (GetClueEffect* e = MakeClueEffect()) e->PlayClueEffect(id, pos.x, pos.y);
}

void UIRoot::ShowGetGuessEffect(const std::string& id) {
  if (GetClueEffect* e = MakeClueEffect()) e->PlayGetGuessEffect(id);
  // Plays even when no effect could be made.
  SoundManager::Instance()->PlayEffect("getGuess_e");
}

// ---- pop-up layer ----

void UIRoot::ShowPops() {
  // Restart plays the opening from its first frame, even if the pop-up was already open.
  if (m_PopScaleTweener) m_PopScaleTweener->Restart();
  if (m_PopCloseMask) m_PopCloseMask->set_enabled(true);
}

void UIRoot::HidePops() {
  // Rewind jumps back to the tween's starting scale and stays there, so closing has no animation.
  if (m_PopScaleTweener) m_PopScaleTweener->Rewind();
  if (m_PopCloseMask) m_PopCloseMask->set_enabled(false);
}

void UIRoot::Btn_ClosePop() {
  SoundManager::Instance()->PlayEffect("button");
  // Closing is left to MissionManager; this handler does not touch the pop-up's scale or mask
  // itself.
  MissionManager::Instance()->ClosePop();
}

// ---- shakes ----

void UIRoot::DoShake() {
  SoundManager::Instance()->PlayEffect("shake_e");
  if (!m_RegionResolutionTran) return;
  engine::Ref<engine::RectTransform> rt = m_RegionResolutionTran;
  // Shakes sideways by up to 8 units with no fade-out, so it can end off centre; the completion
  // step puts the region back at (0, 0), the rest position both shakes rely on.
  engine::DOShakeAnchorPos(m_RegionResolutionTran.get(), 0.5, {8, 0}, 50, 180, false, false)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete([rt] {
        if (rt) rt->set_anchoredPosition({0, 0});
      });
}

void UIRoot::DoShakeLoop() {
  if (!m_RegionResolutionTran) return;
  // Loops until stopped. The handle holds one tween, so pair each call with StopShake before
  // starting another.
  shakeTweener =
      engine::DOShakeAnchorPos(m_RegionResolutionTran.get(), 0.5, {8, 0}, 50, 180, false, false)
          ->SetEase(engine::Ease::Linear)
          ->SetLoops(-1);
}

void UIRoot::StopShake() {
  if (shakeTweener) {
    shakeTweener->Pause();
    shakeTweener->Complete();
    shakeTweener->Kill();
    shakeTweener = nullptr;
  }
  // Runs even when no loop was active, so the region ends at its rest position either way.
  if (m_RegionResolutionTran) m_RegionResolutionTran->set_anchoredPosition({0, 0});
}

// ---- pointing hand, masks ----

void UIRoot::ShowWeakGuide(engine::Vector2 Pos) {
  if (!m_WeakGuide) return;
  // Moved before being activated, so the hand does not flash at its previous place.
  if (auto* rt = engine::RectTransform::Of(m_WeakGuide.get())) rt->set_anchoredPosition(Pos);
  m_WeakGuide->SetActive(true);
}

void UIRoot::ShowWeakGuide(engine::Transform* tra) {
  ShowWeakGuide(UIPointConvert(tra));
}

// Turns the centre of an element's world rectangle into a position local to this canvas, so the
// hand can point at elements under other parents. A null transform, or one that is not a
// rectangle, gives (0, 0).
engine::Vector2 UIRoot::UIPointConvert(engine::Transform* transform) const {
  auto* rect = transform ? transform->AsRect() : nullptr;
  auto* canvasRect = engine::RectTransform::Of(gameObject());
  if (!rect || !canvasRect) return {};
  engine::Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      canvasRect, rect->WorldRect().center(), local);
  return local;
}

void UIRoot::HideWeakGuide() {
  if (m_WeakGuide) m_WeakGuide->SetActive(false);
}

void UIRoot::SetUIClipMaskEnabled(bool flag) {
  // On a pad the mask stays on whatever the caller asks: IsPad with flag false still enables it.
  if (m_UIClipMask) m_UIClipMask->set_enabled(IsPad || flag);
}

void UIRoot::ShowPadBorad() {
  for (auto& image : m_padImags)
    if (image) SetShown(image.get(), true);
}

// ---- events ----

void UIRoot::OnAesEncError(const std::any& args) {
  std::string file;
  // The pointer form of any_cast gives null for a payload of another type instead of throwing, so
  // the name just stays empty.
  if (auto* s = std::any_cast<std::string>(&args)) file = *s;
  // Reported before the alert, because the alert's button quits the application.
  GameAnalysis::SaveDataError(file);
  Z_SDK::Tools::ShowNativeAlert(
      "Error", "我们发现您的存档由于某种原因发生了异常，为了您的进度安全请退出后重启游戏。", "退出",
      "", [] { engine::Application::Quit(); });
}

void UIRoot::OnPlayVideoName(const std::any& args) {
  std::string name;
  // A payload that is not a string is still reported, with an empty name.
  if (auto* s = std::any_cast<std::string>(&args)) name = *s;
  GameAnalysis::PlayAdNameEvent(name);
}
