/*
 * Leaving the close-up sets the flag M7BedRoomPanelOut and shows two sets of objects: this panel's
 * own list and the bed room's m_ObjActiveTrue. When the flag is already set, Init shows both
 * without delay.
 */
#include "game/missions/mission7/m7_corpse_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission7/m7_bed_room_panel.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M7CorpsePanel);

namespace {
constexpr const char* kMovedOut = "M7BedRoomPanelOut";
}  // namespace

void M7CorpsePanel::Bind(engine::TypeBuilder<M7CorpsePanel>& b) {
  b.Field("m_OutMoveShowObjs", &M7CorpsePanel::m_OutMoveShowObjs)
      .Field("m_BedRoomPanel", &M7CorpsePanel::m_BedRoomPanel)
      .Handler("Btn_CloseClick", &M7CorpsePanel::Btn_CloseClick);
}

void M7CorpsePanel::Init() {
  M7PanelBase::Init();
  if (!case_beats::IsFlag(kMovedOut)) return;
  ShowOutMoved();
  ShowBedRoomAfter();
}

void M7CorpsePanel::ShowOutMoved() {
  for (auto& o : m_OutMoveShowObjs)
    if (o) o->SetActive(true);
}

void M7CorpsePanel::ShowBedRoomAfter() {
  if (!m_BedRoomPanel) return;
  for (auto& o : m_BedRoomPanel->m_ObjActiveTrue)
    if (o) o->SetActive(true);
}

void M7CorpsePanel::Btn_CloseClick() {
  Btn_Close();
  if (!GameDataManager::GetWatchChatData("S8007"))
    case_beats::After(0.5f, [] { case_beats::ParagraphOnce("S8007", nullptr); });
  // Set before the delayed reveal, so that leaving the game within those 0.4 seconds does not lose
  // the step: Init goes by the flag.
  case_beats::Flag(kMovedOut);
  engine::Ref<M7CorpsePanel> self(this);
  case_beats::After(0.4f, [self] {
    if (self) self->ShowOutMoved();
  });
  ShowBedRoomAfter();
}
