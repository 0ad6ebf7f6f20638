/*
 * Drives the stage show from animation events. Two events hold the animation while a paragraph
 * plays; KeyCallAnimEnd starts a chain from S6138 to S6141 in which each paragraph's end leads to
 * the next step, and the last one reveals the way out. The callbacks hold a Ref and check it, so a
 * destroyed show ends the chain.
 */
#include "game/missions/mission4/m4_stage_performer_anim.h"

#include "core/timing/delay_call_action.h"
#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/ui_root.h"

ZK_REGISTER_COMPONENT(M4StagePerformerAnim);

void M4StagePerformerAnim::Bind(engine::TypeBuilder<M4StagePerformerAnim>& b) {
  b.Field("m_Animation", &M4StagePerformerAnim::m_Animation)
      .Field("m_StagePeople", &M4StagePerformerAnim::m_StagePeople)
      .Field("m_GoMainPanelBtn", &M4StagePerformerAnim::m_GoMainPanelBtn)
      .Handler("KeyCallPauseAnimS6136", &M4StagePerformerAnim::KeyCallPauseAnimS6136)
      .Handler("KeyCallPauseAnimS6137", &M4StagePerformerAnim::KeyCallPauseAnimS6137)
      .Handler("KeyCallAnimEnd", &M4StagePerformerAnim::KeyCallAnimEnd)
      .Handler("ResumeAnim", &M4StagePerformerAnim::ResumeAnim);
}

void M4StagePerformerAnim::OnEnable() {
  if (m_StagePeople) m_StagePeople->SetActive(true);
  if (m_GoMainPanelBtn) m_GoMainPanelBtn->SetActive(false);
}

void M4StagePerformerAnim::OnDisable() {
  // Stops a shake only if this show started one, so that disabling it at other times leaves the
  // root's shaking alone.
  if (!shaking) return;
  shaking = false;
  if (UIRoot* root = UIRoot::Instance()) root->StopShake();
}

void M4StagePerformerAnim::SetSpeed(float speed) {
  if (!m_Animation) return;
  // The state is looked up by name and may be absent; the speed change is then skipped and the
  // paragraphs still play.
  if (engine::AnimationState* state = m_Animation->State(kState)) state->speed = speed;
}

void M4StagePerformerAnim::PauseFor(const char* paragraph) {
  // Speed 0 holds the current frame, so the act goes on from the same pose when the paragraph
  // ends.
  SetSpeed(0);
  engine::Ref<M4StagePerformerAnim> self(this);
  case_beats::Paragraph(paragraph, [self] {
    if (self) self->SetSpeed(1);
  });
}

void M4StagePerformerAnim::KeyCallPauseAnimS6136() {
  PauseFor("S6136");
}

void M4StagePerformerAnim::KeyCallPauseAnimS6137() {
  PauseFor("S6137");
}

// Gives the layout a named handler for the same resume that PauseFor does by itself.
void M4StagePerformerAnim::ResumeAnim() {
  SetSpeed(1);
}

void M4StagePerformerAnim::After(float seconds, std::function<void()> next) {
  // Without a delay service the next step runs at once, so the show loses its pause but still
  // reaches the end.
  if (auto* delays = DelayCallAction::Instance())
    delays->DelayStart(seconds, std::move(next));
  else
    next();
}

void M4StagePerformerAnim::KeyCallAnimEnd() {
  // The clip is over here, so the rest of the show is paced by paragraphs and short delays alone.
  engine::Ref<M4StagePerformerAnim> self(this);
  case_beats::Paragraph("S6138", [self] {
    if (self) self->SayS6139();
  });
}

void M4StagePerformerAnim::SayS6139() {
  engine::Ref<M4StagePerformerAnim> self(this);
  After(kPause, [self] {
    if (!self) return;
    case_beats::Paragraph("S6139", [self] {
      if (self) self->SayS6140();
    });
  });
}

void M4StagePerformerAnim::SayS6140() {
  engine::Ref<M4StagePerformerAnim> self(this);
  After(kPause, [self] {
    if (!self) return;
    // The music starts before the paragraph, so it is already playing under the panic's lines.
    case_beats::Music(SoundName::escape, false);
    case_beats::Paragraph("S6140", [self] {
      if (!self) return;
      self->HideStagePeople();
      self->shaking = false;
      if (UIRoot* root = UIRoot::Instance()) root->StopShake();
    });
    // The hall shakes for as long as the panic lasts.
    if (UIRoot* root = UIRoot::Instance()) root->DoShakeLoop();
    // Lets OnDisable know that the loop is still running; the end of S6140 clears it.
    self->shaking = true;
  });
}

void M4StagePerformerAnim::HideStagePeople() {
  if (m_StagePeople) m_StagePeople->SetActive(false);
  engine::Ref<M4StagePerformerAnim> self(this);
  case_beats::Paragraph("S6141", [self] {
    // The button appears only after S6141, so the player cannot leave for the street before the
    // last line is over.
    if (self && self->m_GoMainPanelBtn) self->m_GoMainPanelBtn->SetActive(true);
  });
}
