/*
 * Runs the harbour shooting as a chain of callbacks. StartGame plays two paragraphs and leads to
 * GoGame, which resets the lines and opens taps after a delay; Update sweeps the free line and
 * Btn_GameTouch counts taps until Shot reads the collider. A hit or a paid skip ends in Won, a
 * retry goes back to GoGame. The attempt number ties the tap timer and the gun callback to the
 * attempt that started them.
 */
#include "game/missions/mission4/m4_port_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/runtime.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission4/m4_game_filed.h"
#include "game/missions/mission4/m4_gun_anim.h"
#include "game/missions/mission4/m4_head_image_collider.h"
#include "game/shell/window_manager.h"

ZK_REGISTER_COMPONENT(M4PortPanel);

void M4PortPanel::Bind(engine::TypeBuilder<M4PortPanel>& b) {
  b.Field("m_ImageH_Tran", &M4PortPanel::m_ImageH_Tran)
      .Field("m_ImageV_Tran", &M4PortPanel::m_ImageV_Tran)
      .Field("m_Collider", &M4PortPanel::m_Collider)
      .Field("m_videoGoPop", &M4PortPanel::m_videoGoPop)
      .Field("m_MurdererObj", &M4PortPanel::m_MurdererObj)
      .Field("m_GunAnim", &M4PortPanel::m_GunAnim)
      .Handler("Btn_GameTouch", &M4PortPanel::Btn_GameTouch);
}

void M4PortPanel::Awake() {
  M4PanleBase::Awake();
  if (m_ImageH_Tran) HVector2 = m_ImageH_Tran->anchoredPosition();
  if (m_ImageV_Tran) VVector2 = m_ImageV_Tran->anchoredPosition();
}

void M4PortPanel::Update() {
  // startgame stays true between the second tap and the verdict, but Sweep moves nothing at a
  // count of 2.
  if (!startgame) return;
  crosshair_sweep::Sweep(lines, m_ImageH_Tran.get(), m_ImageV_Tran.get(), touchCount,
                         static_cast<float>(engine::Time::deltaTime()));
}

void M4PortPanel::StartGame() {
  // Entered again with an attempt under way: it ends here.
  startgame = false;
  canTouch = false;
  won = false;
  // Makes the old attempt's callbacks stale: if attempt 1 was running, this gives 2 and GoGame 3,
  // so a tap timer or gun callback holding 1 does nothing.
  ++attempt;
  engine::Ref<M4PortPanel> self(this);
  case_beats::Paragraph("S6154", [self] {
    if (!self) return;
    if (self->m_MurdererObj) self->m_MurdererObj->SetActive(true);
    case_beats::Paragraph("S61541", [self] {
      if (self) self->GoGame();
    });
  });
}

void M4PortPanel::GoGame() {
  touchCount = 0;
  startgame = true;
  canTouch = false;
  if (m_Collider) m_Collider->Clear();
  const int now = ++attempt;
  engine::Ref<M4PortPanel> self(this);
  // The state above has to be set first, because the tap callback can run inside this call when
  // there is no delay service.
  crosshair_sweep::BeginAttempt(m_ImageH_Tran.get(), m_ImageV_Tran.get(), HVector2, VVector2,
                                [self, now] {
                                  if (self && self->attempt == now && self->startgame)
                                    self->canTouch = true;
                                });
}

void M4PortPanel::Btn_GameTouch() {
  // Taps made before the delay is over are dropped, not queued, and a third tap cannot fire again.
  if (!startgame || !canTouch || touchCount >= 2) return;
  ++touchCount;
  if (touchCount == 2) Shot();
}

void M4PortPanel::Shot() {
  case_beats::Effect(SoundName::gunShot);
  engine::Ref<M4PortPanel> self(this);
  const int now = attempt;
  // With a gun animation the collider is read at its end. The lines have been frozen since the
  // second tap, so the verdict is for where they stopped.
  auto result = [self, now] {
    if (!self || self->attempt != now) return;
    if (self->m_Collider && self->m_Collider->IsShotOk()) {
      WindowManager::Instance()->CloseAllWindow();
      if (self->m_MurdererObj) self->m_MurdererObj->SetActive(false);
      case_beats::Paragraph("S6155", [self] {
        if (self) self->Won();
      });
    } else {
      self->Missed();
    }
  };
  if (m_GunAnim)
    m_GunAnim->PlayAnim(result);
  else
    result();
}

void M4PortPanel::Missed() {
  startgame = false;
  canTouch = false;
  engine::Ref<M4PortPanel> self(this);
  case_beats::Paragraph("S6175", [self] {
    if (!self) return;
    case_beats::HudOff();
    auto answer = [self](bool skipped) {
      // The HUD comes back before the check on self, so it is restored even if the panel has gone
      // in the meantime.
      case_beats::HudOn();
      if (!self) return;
      if (!skipped) return self->GoGame();
      WindowManager::Instance()->CloseAllWindow();
      if (self->m_MurdererObj) self->m_MurdererObj->SetActive(false);
      case_beats::Paragraph("S6155", [self] {
        if (self) self->Won();
      });
    };
    // With no pop-up in the layout, a miss leads straight to a free retry.
    if (self->m_videoGoPop)
      self->m_videoGoPop->ShowGameFiled(answer);
    else
      answer(false);
  });
}

void M4PortPanel::Won() {
  // The chapter ends once, whichever way the game was won.
  if (won) return;
  // StartGame clears this again, so a game entered anew can end the chapter once more.
  won = true;
  startgame = false;
  canTouch = false;
  case_beats::ChapterEndToHub();
}
