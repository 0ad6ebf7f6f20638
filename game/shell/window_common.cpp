#include "game/shell/window_common.h"

#include <string>

#include "core/events/notification_center.h"
#include "engine/game_object.h"
#include "engine/graphic_raycaster.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/sequence.h"
#include "engine/ui_tweens.h"
#include "game/shell/game_manager.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_alreadybuytip.h"
#include "game/shell/window_gift.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_setting.h"
#include "game/state/game_data_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(Window_Common);

void Window_Common::Bind(engine::TypeBuilder<Window_Common>& b) {
  b.Field("m_ClickEffectTrans", &Window_Common::m_ClickEffectTrans)
      .Field("m_ZipperTrans", &Window_Common::m_ZipperTrans)
      .Field("m_ButtonTrans", &Window_Common::m_ButtonTrans)
      .Field("m_RedIcon", &Window_Common::m_RedIcon)
      .Field("m_TipRedIcon", &Window_Common::m_TipRedIcon)
      .Field("m_MoreTipShiny", &Window_Common::m_MoreTipShiny)
      .Field("m_LineTrans", &Window_Common::m_LineTrans)
      .Field("m_BtnImage", &Window_Common::m_BtnImage)
      .Field("m_GiftBtnObj", &Window_Common::m_GiftBtnObj)
      .Field("m_GuideObj", &Window_Common::m_GuideObj)
      .Field("m_GuideObjs", &Window_Common::m_GuideObjs)
      .Field("m_MaskImage", &Window_Common::m_MaskImage)
      .Handler("Btn_OpenRolePanel", &Window_Common::Btn_OpenRolePanel)
      .Handler("Btn_OpenReason", &Window_Common::Btn_OpenReason)
      .Handler("Btn_OpenConclusion", &Window_Common::Btn_OpenConclusion)
      .Handler("Btn_MoreClue", &Window_Common::Btn_MoreClue)
      .Handler("Btn_Setting", &Window_Common::Btn_Setting)
      .Handler("Btn_Gift", &Window_Common::Btn_Gift)
      .Handler("Btn_ShowButton", &Window_Common::Btn_ShowButton)
      .Handler("Btn_CloseButton", &Window_Common::Btn_CloseButton)
      .Handler("ShowNextStep", &Window_Common::ShowNextStep);
}

Window_Common* Window_Common::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_Common>(WindowName::Window_Common);
}

Window_Common* Window_Common::GetWindow() {
  return WindowManager::Instance()->GetWindow<Window_Common>(WindowName::Window_Common);
}

void Window_Common::CloseWindow() {
  WindowManager::Instance()->CloseWindow(WindowName::Window_Common);
}

std::shared_ptr<engine::Sequence> Window_Common::BuildBarSequence(engine::RectTransform* line,
                                                                  float zipperTo, float buttonsTo) {
  auto seq = engine::DOTween::Sequence();
  if (line)
    seq->Append(engine::DOSizeDelta(line, {57, 102}, 0.1)->SetLoops(2, engine::LoopType::Yoyo));
  if (m_ZipperTrans) seq->Append(engine::DOAnchorPosY(m_ZipperTrans.get(), zipperTo, 0.25));
  if (m_ButtonTrans) seq->Insert(0.5, engine::DOAnchorPosY(m_ButtonTrans.get(), buttonsTo, 0.25));
  seq->SetAutoKill(false)->SetTarget(this)->Pause();
  return seq;
}

void Window_Common::Init(WindowName Name) {
  WindowBase::Init(Name);
  engine::RectTransform* open = m_LineTrans.size() > 0 ? m_LineTrans[0].get() : nullptr;
  engine::RectTransform* close = m_LineTrans.size() > 1 ? m_LineTrans[1].get() : nullptr;
  m_ShowBtnTweener = BuildBarSequence(open, kZipperShown, kButtonsShown);
  m_CloseBtnTweener = BuildBarSequence(close, kZipperHidden, kButtonsHidden);

  m_ClickTweener = engine::DOTween::Sequence();
  if (m_ClickEffectTrans) {
    m_ClickTweener->Insert(0, engine::DOScale(m_ClickEffectTrans.get(), 1.0f, 0.3));
    if (auto* image = m_ClickEffectTrans->gameObject()->GetComponent<engine::Image>())
      m_ClickTweener->Insert(0, engine::DOFade(image, 0, 0.3));
  }
  m_ClickTweener->SetAutoKill(false)->SetTarget(this);
  m_ClickTweener->Complete();  // the ripple starts invisible
}

void Window_Common::Awake() {
  NotificationCenter::Instance().addObserver(core::ObserverAction(this, &Window_Common::OnNotify),
                                             this, NotificationName::RefreshRedIcon);
}

void Window_Common::OnDestroy() {
  NotificationCenter::Instance().RemoveObserver(this);
  for (auto* seq : {&m_ShowBtnTweener, &m_CloseBtnTweener, &m_ClickTweener})
    if (*seq) (*seq)->Kill();
}

void Window_Common::Start() {
  OnNotify({});
}

void Window_Common::Open() {
  WindowBase::Open();
  if (GameDataManager::GetData("ShowTipRedIcon", "0") == "1")
    ShowTipRedIcon();
  else
    HideTipRedIcon();
}

void Window_Common::OnNotify(const std::any&) {
  if (!m_RedIcon) return;
  auto& data = GameDataManager::Instance();
  bool show = false;
  for (auto& c : data.GetMissionClues())
    if (c && c->isNew) show = true;
  if (!show)
    for (auto& r : data.GetMissionRole())
      if (r && r->isNew) show = true;
  if (!show)
    for (auto& g : data.GetMissionGuess())
      if (g && g->isNew) show = true;
  if (!show) show = CanCloseCaseThroughHook();
  m_RedIcon->SetActive(show);
}

void Window_Common::Update() {
  if (engine::Input::GetMouseButtonDown(0)) ShowClickEffect();
  if (Investigation().Update) Investigation().Update();
  if (m_GiftBtnObj) {
    bool due = GameDataManager::IsSignToday() &&
               GameDataManager::GetSetttingData("GuideStep", std::string()) == "1";
    if (m_GiftBtnObj->activeSelf() != due) m_GiftBtnObj->SetActive(due);
  }
}

// ---- buttons ----

void Window_Common::Btn_OpenRolePanel() {
  OpenAnalyzeThroughHook(0);
}
void Window_Common::Btn_OpenReason() {
  OpenAnalyzeThroughHook(1);
}
void Window_Common::Btn_OpenConclusion() {
  OpenAnalyzeThroughHook(2);
}

void Window_Common::Btn_MoreClue() {
  SoundManager::PlayClick();
  GameAnalysis::NamedEvent("Get_tips");
  Window_AlreadyBuyTip::OpenWindow();
  HideTipRedIcon();
}

void Window_Common::Btn_Setting() {
  SoundManager::PlayClick();
  Window_Setting::OpenWindow();
}

void Window_Common::Btn_Gift() {
  SoundManager::PlayClick();
  Window_Gift::OpenWindow();
}

bool Window_Common::BarsAnimating() const {
  return (m_ShowBtnTweener && m_ShowBtnTweener->IsPlaying()) ||
         (m_CloseBtnTweener && m_CloseBtnTweener->IsPlaying());
}

void Window_Common::Btn_ShowButton() {
  if (BarsAnimating()) return;
  SoundManager::Instance()->PlayEffect(SoundName::button);
  if (m_ShowBtnTweener) m_ShowBtnTweener->Restart();
}

void Window_Common::Btn_CloseButton() {
  if (BarsAnimating()) return;
  SoundManager::Instance()->PlayEffect(SoundName::button);
  if (m_CloseBtnTweener) m_CloseBtnTweener->Restart();
}

void Window_Common::ShowNextStep(int index) {
  SoundManager::PlayClick();
  ShowGuideStep(index);
}

// ---- operations ----

void Window_Common::ShowTipRedIcon() {
  if (m_TipRedIcon) m_TipRedIcon->SetActive(true);
  GameDataManager::SaveOperationData("ShowTipRedIcon", "1");
}

void Window_Common::HideTipRedIcon() {
  if (m_TipRedIcon) m_TipRedIcon->SetActive(false);
  GameDataManager::SaveOperationData("ShowTipRedIcon", "0");
}

void Window_Common::EndabledTouch(bool canTouch) {
  for (auto& image : m_BtnImage)
    if (image) image->raycastTarget = canTouch;
}

void Window_Common::ShowTop() {
  if (m_ZipperTrans)
    m_ZipperTrans->set_anchoredPosition({m_ZipperTrans->anchoredPosition().x, kZipperShown});
  if (m_ButtonTrans)
    m_ButtonTrans->set_anchoredPosition({m_ButtonTrans->anchoredPosition().x, kButtonsShown});
}

void Window_Common::ShowGuide() {
  EndabledTouch(false);
  if (m_MaskImage) m_MaskImage->SetActive(true);
  if (m_GuideObj) m_GuideObj->SetActive(true);
  ShowGuideStep(0);
}

void Window_Common::ShowGuideStep(int index) {
  if (index >= 0 && index < static_cast<int>(m_GuideObjs.size())) {
    for (int i = 0; i < static_cast<int>(m_GuideObjs.size()); ++i)
      if (m_GuideObjs[i]) m_GuideObjs[i]->SetActive(i == index);
    return;
  }
  if (m_MaskImage) m_MaskImage->SetActive(false);
  if (m_GuideObj) m_GuideObj->SetActive(false);
  EndabledTouch(true);
  GameDataManager::SaveSetting("GuideStep", "1");
  if (!GameDataManager::Instance().isCaseBackGame) {
    Window_Gift::OpenWindow();
    GameManager* gm = GameManager::Instance();
    GameChannel channel = gm ? gm->m_GameChannel : GameChannel::None;
    if (channel == GameChannel::TapTap_Free || channel == GameChannel::IOS_Free) {
      GameDataManager::set_HP(GameDataManager::HP() + 80);
      if (UIRoot* root = UIRoot::Instance()) root->ShowFloatingText("恭喜获得系统赠送80个体力");
    }
  }
  GameAnalysis::SetUserLevel(3);
}

void Window_Common::ShowClickEffect() {
  UIRoot* root = UIRoot::Instance();
  if (root) root->HideWeakGuide();
  engine::Vector2 pointer = engine::Input::mousePosition();
  if (root && root->m_GraphicRaycast) {
    std::vector<engine::RaycastResult> hits;
    root->m_GraphicRaycast->Raycast(pointer, hits);
    if (!hits.empty()) return;
  }
  if (!m_ClickEffectTrans || !m_ClickTweener) return;
  m_ClickEffectTrans->set_position({pointer.x, pointer.y, 0});
  m_ClickTweener->Restart();
}

engine::Transform* Window_Common::GetReasonTransform() {
  engine::GameObject* o = engine::GameObject::Find("BtnReason");
  return o ? o->transform() : nullptr;
}

engine::Transform* Window_Common::GetBtnConclusionTransform() {
  engine::GameObject* o = gameObject()->FindChild("BtnTrans/BtnConclusion");
  return o ? o->transform() : nullptr;
}

engine::Transform* Window_Common::GetBtnRoleTransform() {
  engine::GameObject* o = gameObject()->FindChild("BtnTrans/BtnRole");
  return o ? o->transform() : nullptr;
}
