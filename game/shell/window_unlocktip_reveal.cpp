/*
 * Shows one panel of a shared pop-up and hands control back to the caller when it closes. The Show
 * methods store a callback, and CloseTip hides the panels, closes the window and then runs that
 * callback once. The three announcements share Announce, while the verify and help panels set
 * themselves up. IsClickBgClose, set on each opening, decides whether a tap on the mask closes the
 * pop-up: no for announcements, yes for the rest.
 */
#include "game/shell/window_unlocktip_reveal.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/transform.h"
#include "engine/ui_tweens.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/sprite_helpers.h"
#include "game/shell/window_manager.h"

ZK_REGISTER_COMPONENT(Window_UnLockTip);

void Window_UnLockTip::Bind(engine::TypeBuilder<Window_UnLockTip>& b) {
  b.Field("m_UnLockRole", &Window_UnLockTip::m_UnLockRole)
      .Field("m_unLockGuess", &Window_UnLockTip::m_unLockGuess)
      .Field("m_FindNewTip", &Window_UnLockTip::m_FindNewTip)
      .Field("m_VerifyTip", &Window_UnLockTip::m_VerifyTip)
      .Field("m_VerifyErrTip", &Window_UnLockTip::m_VerifyErrTip)
      .Field("m_AnalyzeHelpTip", &Window_UnLockTip::m_AnalyzeHelpTip)
      .Field("m_GuessHelpTip", &Window_UnLockTip::m_GuessHelpTip)
      .Handler("Btn_CloseTip", &Window_UnLockTip::Btn_CloseTip)
      .Handler("Btn_MaskClick", &Window_UnLockTip::Btn_MaskClick)
      .Handler("Btn_OpenAnalyzePanel", &Window_UnLockTip::Btn_OpenAnalyzePanel)
      .Handler("Btn_GoScene", &Window_UnLockTip::Btn_GoScene);
}

Window_UnLockTip* Window_UnLockTip::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_UnLockTip>(WindowName::Window_UnLockTip);
}

namespace {
void SetShown(engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
void SetScale(engine::GameObject* o, float s) {
  if (o && o->transform()) o->transform()->set_localScale({s, s, 1});
}
}  // namespace

void Window_UnLockTip::PopIn(engine::GameObject* panel) {
  if (!panel || !panel->transform()) return;
  // Stops a pop-in still running from an earlier opening; otherwise two tweens would drive the
  // same scale.
  engine::DOKill(panel->transform());
  SetScale(panel, 0);
  engine::DOScale(panel->transform(), 1.0f, 0.5)->SetEase(engine::Ease::OutBack);
}

// Replaces any stored callback, so a chain of announcements has to open the next one from the
// callback of the one before.
void Window_UnLockTip::Announce(engine::GameObject* shown, const std::string& bundle,
                                const std::string& sprite, bool sound, Action callBack) {
  IsClickBgClose = false;
  // All three bodies drop to zero scale, and PopIn then grows only the one shown.
  for (auto* p : {m_UnLockRole.get(), m_unLockGuess.get(), m_FindNewTip.get()}) SetScale(p, 0);
  for (auto* p : {m_UnLockRole.get(), m_unLockGuess.get(), m_FindNewTip.get(), m_VerifyTip.get()})
    SetShown(p, p == shown);
  PopIn(shown);
  if (shown)
    if (engine::GameObject* image = shown->FindChild("Image"))
      SetImageSprite(bundle, image->GetComponent<engine::Image>(), sprite);
  if (sound) SoundManager::Instance()->PlayEffect(SoundName::unLock_e);
  m_CallBack = std::move(callBack);
}

// The portrait's sprite name is the role id plus "Head", so an id of "R1" loads "R1Head".
void Window_UnLockTip::ShowUnLockRole(const std::string& RoleID, Action callBack) {
  Announce(m_UnLockRole.get(), "commtex", RoleID + "Head", true, std::move(callBack));
}

// Guess and clue pictures come from the bundle named after the current mission, so nowMissionName
// must already be the mission they belong to.
void Window_UnLockTip::ShowUnLockGuess(const std::string& GuessID, Action callBack) {
  Announce(m_unLockGuess.get(), MissionNameText(MissionManager::nowMissionName), GuessID, true,
           std::move(callBack));
}

void Window_UnLockTip::ShowFindNewTip(const std::string& clueId, Action callBack) {
  Announce(m_FindNewTip.get(), MissionNameText(MissionManager::nowMissionName), clueId, false,
           std::move(callBack));
}

void Window_UnLockTip::ShowVerifyTip(Action callBack) {
  IsClickBgClose = true;
  for (auto* p : {m_UnLockRole.get(), m_unLockGuess.get(), m_FindNewTip.get()}) SetShown(p, false);
  SetShown(m_VerifyTip.get(), true);
  PopIn(m_VerifyTip.get());
  m_CallBack = std::move(callBack);
}

void Window_UnLockTip::ShowVerifyErrTip(Action callBack) {
  IsClickBgClose = true;
  SetShown(m_VerifyErrTip.get(), true);
  PopIn(m_VerifyErrTip.get());
  m_CallBack = std::move(callBack);
}

// Help pages take no callback and leave m_CallBack alone; after a normal close it is empty, so
// closing the page just closes it.
void Window_UnLockTip::OpenAnalyzeHelpTip() {
  IsClickBgClose = true;
  SetShown(m_AnalyzeHelpTip.get(), true);
  PopIn(m_AnalyzeHelpTip.get());
}

void Window_UnLockTip::OpenGuessHelpTip() {
  IsClickBgClose = true;
  SetShown(m_GuessHelpTip.get(), true);
  PopIn(m_GuessHelpTip.get());
}

void Window_UnLockTip::CloseTip() {
  IsClickBgClose = false;
  for (auto* p : {m_UnLockRole.get(), m_unLockGuess.get(), m_FindNewTip.get(), m_VerifyTip.get(),
                  m_VerifyErrTip.get(), m_AnalyzeHelpTip.get(), m_GuessHelpTip.get()})
    SetShown(p, false);
  // The window closes before the callback runs. In the other order, a pop-up reopened by the
  // callback would be closed again at once.
  Btn_CloseWindow();
  if (m_CallBack) {
    // Cleared first: the callback may open the pop-up again with a new one.
    Action call = std::move(m_CallBack);
    // A moved-from std::function is not guaranteed to be empty, so it is emptied explicitly.
    m_CallBack = nullptr;
    call();
  }
}

void Window_UnLockTip::Btn_CloseTip() {
  CloseTip();
}

void Window_UnLockTip::Btn_MaskClick() {
  SoundManager::PlayClick();
  // While an announcement is up, a tap here only plays the click.
  if (IsClickBgClose) CloseTip();
}

void Window_UnLockTip::Btn_OpenAnalyzePanel() {
  SoundManager::PlayClick();
  // The hook is optional and runs before CloseTip, so the stored callback comes last and sees the
  // analyze panel already handled.
  if (Investigation().OpenAnalyzeFirstItem) Investigation().OpenAnalyzeFirstItem();
  CloseTip();
}

void Window_UnLockTip::Btn_GoScene() {
  SoundManager::PlayClick();
  if (Investigation().CloseAnalyze) Investigation().CloseAnalyze();
  CloseTip();
}
