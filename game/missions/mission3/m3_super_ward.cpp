/*
 * Watches for the ward's clues and shows the way on once all are held. Clue notifications reach
 * OnClue, which sets kSearchedFlag, plays S6125, calls ShowWayOn and puts the close-ups away
 * behind a black screen. Init repeats only ShowWayOn on a later load, judging by the clues and not
 * by the flag.
 */
#include "game/missions/mission3/m3_super_ward.h"

#include "core/events/notification_center.h"
#include "core/timing/delay_call_action.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/mission_manager.h"
#include "game/shell/ui_root.h"

ZK_REGISTER_COMPONENT(M3SuperWard);

namespace {
const std::vector<std::string> kWardClues = {"1301", "1302", "1305", "1306", "1321", "1324"};
constexpr const char* kSearchedFlag = "SuperWardClueAll";
// The close-ups are put away a moment after the screen is black.
constexpr float kBlackHold = 1.0f;
}  // namespace

void M3SuperWard::Bind(engine::TypeBuilder<M3SuperWard>& b) {
  b.Field("m_GoRoomA_Obj", &M3SuperWard::m_GoRoomA_Obj)
      .Field("m_Back_Obj", &M3SuperWard::m_Back_Obj)
      .Field("m_Panels", &M3SuperWard::m_Panels);
}

void M3SuperWard::OnAttached() {
  M3PanleBase::OnAttached();
  // Registered with this object as the key; OnDestroy removes by the same pointer, so the center
  // keeps no callback into a destroyed panel.
  NotificationCenter::Instance().addObserver(core::ObserverAction(this, &M3SuperWard::OnClue), this,
                                             NotificationName::RefreshGetClue);
}

void M3SuperWard::OnDestroy() {
  NotificationCenter::Instance().RemoveObserver(this);
  M3PanleBase::OnDestroy();
}

bool M3SuperWard::IsSuperWardClueGetAll() {
  return case_beats::AllCluesHeld(kWardClues);
}

void M3SuperWard::Init() {
  M3PanleBase::Init();
  if (IsSuperWardClueGetAll()) ShowWayOn();
}

void M3SuperWard::Open() {
  M3PanleBase::Open();
  ShowTipRedIcon();
  case_beats::Flag("M3SuperWard");
  case_beats::Level(13);
}

void M3SuperWard::OnClue(const std::any&) {
  // The notification can come again after the last clue. The flag is set before the paragraph
  // starts, which keeps the sequence to one run.
  if (!IsSuperWardClueGetAll() || case_beats::IsFlag(kSearchedFlag)) return;
  case_beats::Flag(kSearchedFlag);
  engine::Ref<M3SuperWard> self(this);
  case_beats::Paragraph("S6125", [self] {
    if (!self) return;
    self->ShowWayOn();
    UIRoot* root = UIRoot::Instance();
    // Without a UIRoot there is no black screen to wait for, so the close-ups go at once.
    if (!root) return self->CloseCloseUps();
    root->ShowBlack(false, [self] {
      auto putAway = [self] {
        if (self) self->CloseCloseUps();
        if (UIRoot* r = UIRoot::Instance()) r->HideBlack(false);
      };
      // With the delay service, putAway waits kBlackHold (1.0) on black; without it, putAway runs
      // immediately, so the black screen is still lifted.
      if (DelayCallAction* delay = DelayCallAction::Instance())
        delay->DelayStart(kBlackHold, putAway);
      else
        putAway();
    });
  });
}

void M3SuperWard::ShowWayOn() {
  if (m_GoRoomA_Obj) m_GoRoomA_Obj->SetActive(true);
  if (m_Back_Obj) m_Back_Obj->SetActive(true);
}

void M3SuperWard::CloseCloseUps() {
  MissionManager* manager = MissionManager::Instance();
  if (!manager) return;
  // Empty entries in the layout's list are skipped.
  for (auto& panel : m_Panels)
    if (panel) manager->ClosePanelNoAnim(panel.get());
}
