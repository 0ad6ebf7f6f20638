#pragma once
// The Earl's study, entered through the kicked door: its opening paragraph
// once, the music of a death; the detective will not leave it before the
// teacup on the desk has been analysed.
#include <string>

#include "game/missions/mission2/m2_panle_base.h"

class M2StudyRoomPanel : public M2PanleBase {
  ZK_COMPONENT(M2StudyRoomPanel, M2PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M2StudyRoomPanel>& b);

  std::string m_OpenChatID;

  void Open() override;
  void Close() override;
  void Btn_Back();

  static constexpr const char* kLeaveClue = "1216";
  // The banner's text id; its Chinese reads "我还不能离开这里!".
  static constexpr const char* kCannotLeave = "M2StudyStay";
};
