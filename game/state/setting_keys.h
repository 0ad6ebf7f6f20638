/*
 * Gathers the texts under which settings are stored, as constants for fixed keys and as small
 * functions for keys built from a mission, placement or level. The functions only build text: they
 * neither read the record nor check their argument. Some count missions from 1 and others from 0,
 * so check which one a function takes.
 */
#pragma once
// Keys of the "Setting" record. Stored saves use these exact texts.
#include <string>

#include "game/state/mission_name.h"

namespace SettingKeys {
inline constexpr const char* HP = "HP";
inline constexpr const char* Gold = "Gold";
inline constexpr const char* TipNum = "TipNum";
inline constexpr const char* TicketsNum = "TicketsNum";
inline constexpr const char* MaxAnalyzeQueue = "MaxAnalyzeQueue";
inline constexpr const char* Language = "Language";
inline constexpr const char* LastMission = "LastMission";
inline constexpr const char* SignDay = "SignDay";
inline constexpr const char* LastSignTime = "LastSignTime";
inline constexpr const char* AdCount = "AdCount";
inline constexpr const char* AdCount2 = "AdCount2";
// The spelling is part of the stored key, here and in NotitficaionAward; with a corrected text,
// values already saved would no longer be found.
inline constexpr const char* AdRefenshTime = "AdRefenshTime";
inline constexpr const char* AdRefenshTime2 = "AdRefenshTime2";
inline constexpr const char* TTAdLockCount = "TTAdLockCount";
inline constexpr const char* NarrativeOk = "NarrativeOk";
inline constexpr const char* Appraise = "Appraise";
inline constexpr const char* OpenSound = "OpenSound";
inline constexpr const char* IsCloseCaseOK_1 = "IsCloseCaseOK_1";
inline constexpr const char* InstallTime = "InstallTime";
inline constexpr const char* SaveInstallTime = "SaveInstallTime";
// Not a text MissionNameText can give: its names start at "Mission1", for value 0.
inline constexpr const char* Mission0 = "Mission0";
inline constexpr const char* Mission4CloseCaseOk = "Mission4CloseCaseOk";
inline constexpr const char* GuideStep = "GuideStep";
inline constexpr const char* ShowGuideHP = "ShowGuideHP";
inline constexpr const char* FirstGiftWindowClose = "FirstGiftWindowClose";
inline constexpr const char* NotitficaionAward = "NotitficaionAward";
inline constexpr const char* SendOpenNotification = "SendOpenNotification";
inline constexpr const char* BuyAllHP = "BuyAllHP";
inline constexpr const char* BuyAllTip = "BuyAllTip";
inline constexpr const char* BuyAllGold = "BuyAllGold";
inline constexpr const char* BuyAllTickets = "BuyAllTickets";
inline constexpr const char* BuyAllGift = "BuyAllGift";
inline constexpr const char* FirstBuyGold = "FirstBuyGold";
inline constexpr const char* BuyTipPromotion = "BuyTipPromotion";
inline constexpr const char* BuyPromotion = "BuyPromotion";
inline constexpr const char* BuyAd = "BuyAd";
inline constexpr const char* BuyAnalyzeGrid = "BuyAnalyzeGrid";

// "Mission" + n + "Finish", n the mission number 1 to 10.
inline std::string MissionFinish(int number) {
  // Takes the 1-based number, so a MissionName value needs 1 added: Mission4 has the value 3 and
  // its key is MissionFinish(4), "Mission4Finish".
  return "Mission" + std::to_string(number) + "Finish";
}
// "Mission4Unlock" ... "Mission10Unlock".
inline std::string MissionUnlock(MissionName m) {
  // MissionNameText already adds the 1, so the enum member is passed as it is: Mission4 gives
  // "Mission4Unlock".
  return MissionNameText(m) + "Unlock";
}
// "OK_" + the 0-based MissionName value (not the mission number).
inline std::string AccusationOk(MissionName m) {
  // Mission4 gives "OK_3" and Mission1 gives "OK_0"; adding 1 here would make one case read
  // another's stored flag.
  return "OK_" + std::to_string(static_cast<int>(m));
}
inline std::string InterAd(const std::string& placement) {
  // Every placement text has its own key, so the caller must spell it the same way when writing
  // and reading.
  return "InterAd_" + placement;
}
inline std::string UserBegin(const std::string& missionId) {
  // The id is joined without a separator and used as given: "3" gives "UserBegin3", while
  // "Mission3" would give a different key.
  return "UserBegin" + missionId;
}
inline std::string UserLevel(int level) {
  // One key per level: 12 gives "UserLevel12".
  return "UserLevel" + std::to_string(level);
}
}  // namespace SettingKeys
