/*
 * Plays the accusation window's clips and hands control back through a stored end step. A play
 * call sets the text, activates the object, stores the step and restarts the clip; from there the
 * clip's events, bound by name in Bind, drive the rest. Clip panels hide and run the step as soon
 * as AnimFinish arrives, while the case-solved panel only becomes tappable there and ends on a tap
 * followed by a fade. Each panel holds one step, so a play started before the last one ended
 * replaces it.
 */
#include "game/investigation/close_case_anims.h"

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/extension.h"

ZK_REGISTER_COMPONENT(CloseCaseClipPanel);
ZK_REGISTER_COMPONENT(SelGuessSucAnim);
ZK_REGISTER_COMPONENT(GuessShowAnim);
ZK_REGISTER_COMPONENT(CloseCaseSucAnim);

namespace {
void PlayFromStart(engine::Animation* animation) {
  if (!animation) return;
  animation->Stop();
  animation->Play();
}
}  // namespace

// ---- clip panels ----

void CloseCaseClipPanel::Bind(engine::TypeBuilder<CloseCaseClipPanel>& b) {
  b.Field("m_Animation", &CloseCaseClipPanel::m_Animation)
      .Field("m_Texts", &CloseCaseClipPanel::m_Texts)
      .Handler("AnimFinish", &CloseCaseClipPanel::AnimFinish);
}

void CloseCaseClipPanel::PlayWithText(const std::string& textId, Action end) {
  for (auto& text : m_Texts) Extension::SetText(text.get(), textId);
  gameObject()->SetActive(true);
  // Stored before the clip starts, so an AnimFinish event finds the step that belongs to this
  // play.
  m_EndCall = std::move(end);
  PlayFromStart(m_Animation.get());
}

void CloseCaseClipPanel::AnimFinish() {
  Action end = std::move(m_EndCall);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly. A
  // repeated AnimFinish then runs nothing.
  m_EndCall = nullptr;
  // Hidden first: the end step may play this panel again.
  gameObject()->SetActive(false);
  if (end) end();
}

void SelGuessSucAnim::Bind(engine::TypeBuilder<SelGuessSucAnim>&) {}

void SelGuessSucAnim::PlaySucAnim(Action end) {
  PlayWithText("SYS1016", std::move(end));
}

void SelGuessSucAnim::PlayRoleSucAnim(Action end) {
  PlayWithText("SYS1036", std::move(end));
}

void GuessShowAnim::Bind(engine::TypeBuilder<GuessShowAnim>& b) {
  b.Handler("RoleFiladSoundEffect", &GuessShowAnim::RoleFiladSoundEffect);
}

void GuessShowAnim::PlayEvidenceAnim(Action end) {
  m_PlayRoleFiladAnim = false;
  PlayWithText("SYS1063", std::move(end));
}

void GuessShowAnim::PlayFiladAnim(Action end) {
  m_PlayRoleFiladAnim = false;
  PlayWithText("SYS1017", std::move(end));
}

void GuessShowAnim::PlayRoleFiladAnim(Action end) {
  m_PlayRoleFiladAnim = true;
  PlayWithText("SYS1037", std::move(end));
}

void GuessShowAnim::RoleFiladSoundEffect() {
  // The three plays share one m_Animation, so this event can arrive during each of them; the flag
  // lets the sound through only after PlayRoleFiladAnim.
  if (m_PlayRoleFiladAnim) SoundManager::Instance()->PlayEffect(SoundName::showguessFail_e);
}

void GuessShowAnim::AnimFinish() {
  // Reset before the base call, which runs the end step: if that step calls PlayRoleFiladAnim, a
  // later reset would wipe the flag it has just set.
  m_PlayRoleFiladAnim = false;
  CloseCaseClipPanel::AnimFinish();
}

// ---- case solved ----

void CloseCaseSucAnim::Bind(engine::TypeBuilder<CloseCaseSucAnim>& b) {
  b.Field("m_Animation", &CloseCaseSucAnim::m_Animation)
      .Field("m_BgImage", &CloseCaseSucAnim::m_BgImage)
      .Field("m_Text", &CloseCaseSucAnim::m_Text)
      .Handler("Btn_Click", &CloseCaseSucAnim::Btn_Click)
      .Handler("PlaySound", &CloseCaseSucAnim::PlaySound)
      .Handler("AnimFinish", &CloseCaseSucAnim::AnimFinish);
}

void CloseCaseSucAnim::PlaySucAnim(Action end) {
  Extension::SetText(m_Text.get(), "SYS1064");
  isClick = false;
  gameObject()->SetActive(true);
  // raycastTarget doubles as the "clip is over" mark: false here, true from AnimFinish, and tested
  // in Btn_Click.
  if (m_BgImage) m_BgImage->raycastTarget = false;
  m_EndCall = std::move(end);
  PlayFromStart(m_Animation.get());
}

void CloseCaseSucAnim::PlaySound() {
  SoundManager::Instance()->PlayEffect(SoundName::casefiling_e);
}

void CloseCaseSucAnim::AnimFinish() {
  if (UIRoot* root = UIRoot::Instance()) root->ShowRightBottomText("");
  if (m_BgImage) m_BgImage->raycastTarget = true;
}

void CloseCaseSucAnim::Btn_Click() {
  // Taps count only once the clip is over, and only the first.
  if (isClick || !m_BgImage || !m_BgImage->raycastTarget) return;
  isClick = true;
  UIRoot* root = UIRoot::Instance();
  if (!root) return;
  root->HideRightBottomText();
  engine::Ref<CloseCaseSucAnim> self(this);
  root->ShowBlackEx(1, [self] {
    if (!self) return;
    if (self->m_BgImage) self->m_BgImage->raycastTarget = false;
    // Copied before the call, so a step that plays this panel again can replace m_EndCall while
    // the old one is still running.
    Action end = self->m_EndCall;
    self->gameObject()->SetActive(false);
    if (end) end();
  });
}
