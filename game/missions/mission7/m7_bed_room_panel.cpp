/*
 * Gives the layout a handler named Btn_CloseClick that simply forwards to the panel's Btn_Close.
 */
#include "game/missions/mission7/m7_bed_room_panel.h"

#include "engine/layout_fields.h"

ZK_REGISTER_COMPONENT(M7BedRoomPanel);

void M7BedRoomPanel::Bind(engine::TypeBuilder<M7BedRoomPanel>& b) {
  b.Handler("Btn_CloseClick", &M7BedRoomPanel::Btn_CloseClick);
}

void M7BedRoomPanel::Btn_CloseClick() {
  Btn_Close();
}
