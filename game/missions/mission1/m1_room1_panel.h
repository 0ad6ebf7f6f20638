#pragma once
// Case 1's side room, Old Zhao's study: its paragraph comes from the layout;
// entering it is a level of its own and an interstitial point.
#include "game/shell/panel_base.h"

class M1Room1Panel : public PanelOpenChatBase {
  ZK_COMPONENT(M1Room1Panel, PanelOpenChatBase)
 public:
  void Open() override;
};

// The suspect's panel: all it does is the layout's opening paragraph.
class M1SuspectDiePanel : public PanelOpenChatBase {
  ZK_COMPONENT(M1SuspectDiePanel, PanelOpenChatBase)
};
