/*
 * Shows the ice in one of two states, chosen by whether S8032 was watched. If not, Open shows the
 * first state and schedules a chain: S8024, black in, text in, swap to the second state, hold,
 * text out, black out, S8032. Each step starts from the callback of the one before, which keeps
 * the swap behind the black.
 */
#include "game/missions/mission8/m8_ice_surface_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(M8IceSurfacePanel);

namespace {

constexpr float kSequenceDelay = 0.5f;
constexpr float kBlack = 1.5f;
constexpr float kTextIn = 0.5f;
constexpr float kTextHold = 1.0f;
constexpr float kTextOut = 1.0f;

}  // namespace

void M8IceSurfacePanel::Bind(engine::TypeBuilder<M8IceSurfacePanel>& b) {
  b.Field("m_IcePanelGo1", &M8IceSurfacePanel::m_IcePanelGo1)
      .Field("m_IcePanelGo2", &M8IceSurfacePanel::m_IcePanelGo2)
      .Field("m_IceOutsideRole", &M8IceSurfacePanel::m_IceOutsideRole);
}

void M8IceSurfacePanel::ShowSecondState(bool second) {
  if (m_IcePanelGo2) m_IcePanelGo2->SetActive(second);
  if (m_IcePanelGo1) m_IcePanelGo1->SetActive(!second);
}

void M8IceSurfacePanel::Open() {
  if (GameDataManager::GetWatchChatData("S8032")) {
    ShowSecondState(true);
    if (m_IceOutsideRole) m_IceOutsideRole->SetActive(true);
  } else {
    ShowSecondState(false);
    engine::Ref<M8IceSurfacePanel> self(this);
    // Until S8032 is watched, every opening starts the sequence from its beginning, so one that
    // was broken off is played again.
    case_beats::After(kSequenceDelay, [self] {
      if (self) self->IceSequence();
    });
  }
  // The lake's own music, until the ice has been walked once.
  if (m_Value() != "1") case_beats::Music(SoundName::dierole_s, true);
  M8PanelBase::Open();
}

void M8IceSurfacePanel::IceSequence() {
  engine::Ref<M8IceSurfacePanel> self(this);
  // The steps are written back to front, since each lambda captures the one that follows it.
  auto ranger = [self] {
    if (!self) return;
    if (self->m_IceOutsideRole) self->m_IceOutsideRole->SetActive(true);
    case_beats::Paragraph("S8032", [] { case_beats::Flag("M8MainPanel_1"); });
  };
  auto fadeBack = [ranger] {
    UIRoot* root = UIRoot::Instance();
    if (!root) return ranger();
    root->HideLoadText(kTextOut, [ranger] { case_beats::BlackOut(kBlack, ranger); });
  };
  auto swept = [self, fadeBack] {
    if (!self) return;
    self->ShowSecondState(true);
    case_beats::After(kTextHold, fadeBack);
  };
  case_beats::Paragraph("S8024", [swept] {
    case_beats::BlackIn(kBlack, [swept] {
      UIRoot* root = UIRoot::Instance();
      // Without a UIRoot no text can call back, so the chain goes on directly.
      if (!root) return swept();
      root->ShowLoadText(LanguageManager::GetText("SYS1141"), kTextIn, swept);
    });
  });
}
