/*
 * Switches a portrait between its face children and runs the looping blink on the overlay image.
 * ShowFace hides the listed faces, stops a running blink and then either turns on one child or,
 * for face 1, schedules PlayNictation two seconds later. The lookup of the parts is shared and
 * lazy, so methods that need them can also run before Awake.
 */
#include "game/shell/widgets/role_face.h"

#include "core/helpers/extend_class.h"
#include "core/timing/routine_manager.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/sequence.h"
#include "engine/ui_tweens.h"
#include "game/shell/mission_manager.h"

ZK_REGISTER_COMPONENT(RoleFace);

void RoleFace::Awake() {
  FindParts();
}

void RoleFace::FindParts() {
  // The children are searched once only; a face child added later does not get into m_FaceDic.
  if (m_Found) return;
  m_Found = true;
  if (auto* eyes = gameObject()->FindChild("nictation"))
    m_NictationImage = eyes->GetComponent<engine::Image>();
  for (auto& child : gameObject()->children())
    if (child->IsAlive() && child->name().find("face") != std::string::npos)
      if (auto* image = child->GetComponent<engine::Image>()) m_FaceDic.emplace_back(image);
}

void RoleFace::OnDestroy() {
  if (m_Seq) m_Seq->Kill();
}

bool RoleFace::LateMission(bool exactlyEight) {
  MissionManager* mm = MissionManager::Instance();
  if (!mm || !mm->m_MissionNow) return false;
  MissionName now = MissionManager::nowMissionName;
  return exactlyEight ? now == MissionName::Mission8
                      : static_cast<int>(now) >= static_cast<int>(MissionName::Mission8);
}

void RoleFace::ShowFace(int faceID) {
  FindParts();
  for (auto& face : m_FaceDic)
    if (face) face->gameObject()->SetActive(false);
  StopFace();
  if (faceID == 1) {
    engine::Ref<RoleFace> self(this);
    if (RoutineManager* rm = RoutineManager::Instance())
      rm->DelayStart(2.0f, [self] {
        // The face may have changed or the portrait may be gone after the wait, so both are
        // checked again before the blink starts.
        if (self && self->fID == 1) self->PlayNictation();
      });
  } else if (auto* child = gameObject()->FindChild("face" + std::to_string(faceID))) {
    child->SetActive(true);
  }
  if (m_NictationImage) {
    m_NictationImage->gameObject()->SetActive(true);
    m_NictationImage->set_alpha(0);
  }
  auto* base = gameObject()->GetComponent<engine::Image>();
  if ((LateMission() && fID >= 5) || LateMission(true))
    ExtendClass::SetAlpha(base, faceID < 5 ? 255 : 0);
  fID = faceID;
}

void RoleFace::SetRoleColor(float r, float g, float b, float a) {
  FindParts();
  // The overlay takes the tint but alpha 0, because the fades in PlayNictation are what bring it
  // into view.
  if (m_NictationImage) m_NictationImage->set_color({r, g, b, 0});
  for (auto& face : m_FaceDic)
    if (face) face->set_color({r, g, b, a});
  if (auto* base = gameObject()->GetComponent<engine::Image>())
    base->set_color({r, g, b, LateMission() && fID >= 5 ? 0.0f : a});
}

bool RoleFace::isBlinking() const {
  return m_Seq && m_Seq->IsActive() && m_Seq->IsPlaying();
}

void RoleFace::PlayNictation() {
  FindParts();
  if (!m_NictationImage) return;
  if (m_Seq) m_Seq->Kill();
  engine::Image* eyes = m_NictationImage.get();
  m_Seq = engine::DOTween::Sequence();
  // Two blinks per loop: the overlay fades in from 0.11 to 0.31 and out from 0.5 to 0.7, then in
  // until 0.9 and out until 1.1.
  m_Seq->Insert(0.11, engine::DOFade(eyes, 1, 0.2));
  m_Seq->Insert(0.5, engine::DOFade(eyes, 0, 0.2));
  m_Seq->Insert(0.7, engine::DOFade(eyes, 1, 0.2));
  m_Seq->Insert(0.9, engine::DOFade(eyes, 0, 0.2));
  // The empty callback stretches the loop to 5 seconds, which leaves a pause of about 3.9 seconds
  // after the second blink.
  m_Seq->InsertCallback(5, [] {});
  m_Seq->SetLoops(-1)->SetTarget(this);
}

void RoleFace::StopFace() {
  if (!isBlinking()) return;
  m_Seq->Kill();
  m_Seq.reset();
  if (m_NictationImage) engine::DOFade(m_NictationImage.get(), 0, 0.1);
}
