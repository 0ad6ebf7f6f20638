/*
 * Turns a piece by m_OnceRotate per tap and compares the angles with the key. The solving tap sets
 * m_Decided at once, but LockOpen waits until the turn has played, so the saved flag and the fade
 * come last.
 */
#include "game/investigation/lock_rotate_sprite.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/transform.h"
#include "engine/ui_tweens.h"
#include "game/investigation/lock_digits.h"
#include "game/shell/sound_manager.h"

ZK_REGISTER_COMPONENT(LockRotateSprite);

namespace {
constexpr double kTurn = 0.1;
}  // namespace

void LockRotateSprite::Bind(engine::TypeBuilder<LockRotateSprite>& b) {
  b.Field("m_OnceRotate", &LockRotateSprite::m_OnceRotate)
      .Field("m_Key", &LockRotateSprite::m_Key)
      .Field("m_MyKey", &LockRotateSprite::m_MyKey);
}

void LockRotateSprite::OpenInit() {
  for (size_t i = 0; i < m_Triggers.size() && i < m_Key.size(); ++i)
    if (m_Triggers[i]) m_Triggers[i]->gameObject()->transform()->set_rotationZ(m_Key[i]);
  LockBase::OpenInit();
}

void LockRotateSprite::CloseInit() {
  m_MyKey.assign(m_Key.size(), 0.0f);
  LockBase::CloseInit();
}

void LockRotateSprite::Btn_TriggerClick(int index) {
  if (m_Decided || index < 0 || index >= static_cast<int>(m_MyKey.size())) return;
  if (auto* sound = SoundManager::Instance()) sound->PlayEffect(SoundName::button);
  float angle = m_MyKey[index] + m_OnceRotate;
  // Keeps the angle below 360: 315 plus 45 becomes 0. Matches compares floats exactly, so a key
  // has to be an angle these steps reach, such as 90 after two taps of 45.
  if (angle >= 360) angle = std::fmod(angle, 360.0f);
  m_MyKey[index] = angle;
  const bool solved = lock_digits::Matches(m_MyKey, m_Key);
  if (solved) m_Decided = true;
  engine::Image* piece =
      index < static_cast<int>(m_Triggers.size()) ? m_Triggers[index].get() : nullptr;
  if (piece) {
    auto turn = engine::DOLocalRotate(piece->gameObject()->transform(), {0, 0, angle}, kTurn);
    if (solved) {
      engine::Ref<LockRotateSprite> self(this);
      turn->OnComplete([self] {
        if (self) self->LockOpen();
      });
    }
  } else if (solved) {
    LockOpen();
  }
  // Runs within the tap itself, so before LockOpen when there is a piece to turn.
  if (solved && OnCompleteCall) OnCompleteCall();
}
