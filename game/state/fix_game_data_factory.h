#pragma once
// Save repair: re-grants to the loaded mission the rewards that its save
// implies (completed clues, watched paragraphs, phone calls set up) but that
// an older version of the game did not hand out. Grants only what is
// missing, so on a sound save it changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "game/state/chat_ids.h"
#include "game/state/fix_data_config.h"

class FixGameDataFactory {
 public:
  // The whole repair for the mission the mission manager has open.
  static void FixGameData();
  static void FixGuessData(
      const std::vector<std::shared_ptr<FixGameDataConfig::FixDataItem>>& dataList);
  static void FixRoleData(const std::vector<std::shared_ptr<FixRoleConfig::FixRoleItem>>& roleItem);
  // The rewards of every watched paragraph of the list that the table holds.
  static void FixData(const std::vector<std::string>& chatIDs);
  // The rewards of one paragraph.
  static void FixData2(const ChatIdData& chatData);
  static void FixGuess(const std::string& GuessID);
  static void FixRole(const std::string& roleID);

  // The paragraphs of a mission (a MissionName value) whose rewards are
  // re-applied; empty for any other value.
  static const std::vector<std::string>& MissionParagraphs(int mission);
};
