/*
 * Describes guesses, the reason slots each one needs, and the container that stores them. The
 * container's list is the serialized part; its private index has to be rebuilt with Init once the
 * list has been read or edited directly.
 */
#pragma once
// The guess table and, with the same shape, a mission's guess save.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct GuessNeedReasons {
  std::string ReasonID;
  std::vector<std::string> ChoiceReasonIDS;
  std::string CReasonErrChatID;
  bool isLookAd = false;
  // Ids recorded by AddErrIDs, without repeats.
  std::optional<std::vector<std::string>> ChoiceErrIDs;  // may be absent

  void AddErrIDs(const std::string& id);
  bool IsInErrIds(const std::string& id) const;
};

struct GuessDataInfo {
  std::string GuessID;
  std::string GuessName;
  std::string GuessDescription;
  std::string VerificationHp;
  bool isNew = true;
  // The member has the same name as its element type, so the type needs the leading :: here and in
  // the converters.
  std::vector<::GuessNeedReasons> GuessNeedReasons;

  void Init() {}
  std::string GetErrChatIDByID(const std::string& reasonID) const;
};

class JsonGuessData {
 public:
  std::vector<std::shared_ptr<GuessDataInfo>> GuessData;

  void Init();
  std::shared_ptr<GuessDataInfo> GetGuessInfoById(const std::string& id) const;
  void AddGuessInfo(const std::shared_ptr<GuessDataInfo>& guessInfo);
  void RemoveGuess(const std::string& guessID);

 private:
  // Shares its row objects with GuessData and is not serialized.
  std::map<std::string, std::shared_ptr<GuessDataInfo>> m_GuessDataDic;
};

void to_json(record_json::Json& j, const ::GuessNeedReasons& g);
void from_json(const record_json::Json& j, ::GuessNeedReasons& g);
void to_json(record_json::Json& j, const GuessDataInfo& g);
void from_json(const record_json::Json& j, GuessDataInfo& g);
void to_json(record_json::Json& j, const JsonGuessData& d);
void from_json(const record_json::Json& j, JsonGuessData& d);
