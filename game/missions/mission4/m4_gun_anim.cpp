#include "game/missions/mission4/m4_gun_anim.h"

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"

ZK_REGISTER_COMPONENT(M4GunAnim);

void M4GunAnim::Bind(engine::TypeBuilder<M4GunAnim>& b) {
  b.Field("m_Animation", &M4GunAnim::m_Animation).Handler("AnimEnd", &M4GunAnim::AnimEnd);
}

void M4GunAnim::PlayAnim(std::function<void()> call) {
  gameObject()->SetActive(true);
  m_Call = std::move(call);
  if (!m_Animation) return AnimEnd();
  // From its first frame each time, also when a shot came before its end.
  m_Animation->Stop();
  m_Animation->Play();
}

void M4GunAnim::AnimEnd() {
  gameObject()->SetActive(false);
  // Taken out first: the shooter may fire again from the continuation.
  auto call = std::move(m_Call);
  m_Call = nullptr;
  if (call) call();
}
