/*
 * Opening the roof sets its flag, starts a second music track and reports progress; Btn_Close runs
 * the base close first and then stops that track.
 */
#include "game/missions/mission3/m3_roof.h"

#include "game/missions/common/case_beats.h"
#include "game/shell/sound_manager.h"

ZK_REGISTER_COMPONENT(M3Roof);

void M3Roof::Open() {
  M3PanleBase::Open();
  ShowTipRedIcon();
  case_beats::Flag("M3Roof");
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM2Async(SoundName::M3UpLou);
  case_beats::Level(16);
  case_beats::AdPoint("M3进入天台", 2);
}

void M3Roof::Btn_Close() {
  M3PanleBase::Btn_Close();
  if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM2();
}
