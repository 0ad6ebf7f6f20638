/*
 * Ties two looping effects to their object being enabled: the cursor's tween is built once in
 * Awake and then played and paused, while the haze tweens are made anew in OnEnable and killed in
 * OnDisable. The chat click hands its work to a hook and reports the end through ChatEndCall. The
 * mask writes its corners into a material on enabling and again when its rect's dimensions change.
 */
#include "game/shell/widgets/scene_effects.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/material.h"
#include "engine/rect_transform.h"
#include "engine/ui_tweens.h"
#include "game/shell/investigation_hooks.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(ComponentCursorMove);
ZK_REGISTER_COMPONENT(ComponentChargeChat);
ZK_REGISTER_COMPONENT(HotAir);
ZK_REGISTER_COMPONENT(ParticleMask);

// ---- ComponentCursorMove ----

void ComponentCursorMove::Bind(engine::TypeBuilder<ComponentCursorMove>& b) {
  b.Field("m_Direction", &ComponentCursorMove::m_Direction);
}

float ComponentCursorMove::RotationOf(Direction d) {
  switch (d) {
    case Direction::Up:
      return 180;
    case Direction::Left:
      return 270;
    case Direction::Right:
      return 90;
    case Direction::LeftDown:
      return -45;
    default:
      return 0;
  }
}

engine::Vector2 ComponentCursorMove::OffsetOf(Direction d) {
  switch (d) {
    case Direction::Up:
      return {0, 10};
    case Direction::Left:
      return {-10, 0};
    case Direction::Right:
      return {10, 0};
    case Direction::LeftDown:
      return {10, 10};
    default:
      return {0, -10};
  }
}

void ComponentCursorMove::Awake() {
  auto* rect = engine::RectTransform::Of(gameObject());
  if (!rect) return;
  m_Origin = rect->anchoredPosition();
  rect->set_rotationZ(RotationOf(m_Direction));
  // Yoyo runs from the resting position to the offset and back without end. The tween is left
  // paused for OnEnable to start, and is kept across pauses until OnDestroy kills it.
  m_Tween = engine::DOAnchorPos(rect, m_Origin + OffsetOf(m_Direction), 0.5)
                ->SetLoops(-1, engine::LoopType::Yoyo)
                ->SetAutoKill(false)
                ->Paused();
}

void ComponentCursorMove::OnEnable() {
  if (m_Tween) m_Tween->Play();
}

void ComponentCursorMove::OnDisable() {
  if (m_Tween) m_Tween->Pause();
}

void ComponentCursorMove::OnDestroy() {
  if (m_Tween) m_Tween->Kill();
}

// ---- ComponentChargeChat ----

void ComponentChargeChat::Bind(engine::TypeBuilder<ComponentChargeChat>& b) {
  b.Field("m_ParagraphId", &ComponentChargeChat::m_ParagraphId)
      .Field("m_IsSave", &ComponentChargeChat::m_IsSave)
      .Field("ChatEndCall", &ComponentChargeChat::ChatEndCall);
}

void ComponentChargeChat::OnPointerClick(engine::PointerEventData&) {
  StartChat();
}

bool ComponentChargeChat::StartChat() {
  if (m_ParagraphId.empty()) return false;
  // With m_IsSave set, a chat already watched is not started again; without it each click can play
  // the chat.
  if (m_IsSave && GameDataManager::GetWatchChatData(m_ParagraphId)) return false;
  // The chat can outlast this component, so the end event fires only if the component is still
  // there.
  engine::Ref<ComponentChargeChat> self(this);
  StartChatThroughHook(
      m_ParagraphId,
      [self](const std::string&) {
        if (self) self->ChatEndCall.Invoke();
      },
      m_IsSave);
  return true;
}

// ---- HotAir ----

void HotAir::Bind(engine::TypeBuilder<HotAir>& b) {
  b.Field("m_XOffset", &HotAir::m_XOffset)
      .Field("m_YOffset", &HotAir::m_YOffset)
      .Field("m_Time", &HotAir::m_Time)
      .Field("m_Power", &HotAir::m_Power);
}

void HotAir::OnEnable() {
  auto* image = gameObject()->GetComponent<engine::Image>();
  if (!image) return;
  m_Material = image->material();
  // Both scrolls go back to 0 because a tween begins at the current value, and an earlier run may
  // have stopped part way.
  m_Material->SetFloat("_DistortionScrollY", 0);
  m_Material->SetFloat("_DistortionScrollX", 0);
  m_Material->SetFloat("_DistortionPower", m_Power);
  // Each loop scrolls from 0 to the offset in m_Time seconds at constant speed and then jumps
  // back; an offset of 2 over 4 seconds moves 0.5 a second.
  engine::DOFloat(m_Material, "_DistortionScrollX", m_XOffset, m_Time)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Restart)
      ->SetTargetKey(this);
  engine::DOFloat(m_Material, "_DistortionScrollY", m_YOffset, m_Time)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Restart)
      ->SetTargetKey(this);
}

void HotAir::OnDisable() {
  // Both tweens carry this component as their key, so one call ends the two without a handle to
  // either.
  engine::DOTween::Kill(static_cast<const void*>(this));
}

// ---- ParticleMask ----

void ParticleMask::Bind(engine::TypeBuilder<ParticleMask>& b) {
  b.Field("m_Material", &ParticleMask::m_Material);
}

void ParticleMask::OnEnable() {
  WriteCorners();
}

void ParticleMask::OnRectTransformDimensionsChange() {
  WriteCorners();
}

void ParticleMask::WriteCorners() {
  auto* rect = engine::RectTransform::Of(gameObject());
  if (!rect || !m_Material) return;
  auto corners = rect->GetWorldCorners();
  // Corner 0 supplies the minimum and corner 2, diagonally opposite, the maximum, in world
  // coordinates.
  m_Material->SetFloat("_MinX", corners[0].x);
  m_Material->SetFloat("_MinY", corners[0].y);
  m_Material->SetFloat("_MaxX", corners[2].x);
  m_Material->SetFloat("_MaxY", corners[2].y);
}
