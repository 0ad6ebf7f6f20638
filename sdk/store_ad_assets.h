/*
 * Declares one plain record per store, each followed by a ZK_JSON_RECORD that lists the same field
 * names. A field added to or renamed in a struct has to be changed in its list as well. The names
 * double as JSON keys, so correcting a spelling such as InterteristalCodeID would stop existing
 * records from matching.
 */
#pragma once
// The per-store ad platforms' records. Nothing in this build reads them;
// they keep their field names (spelled as the stores' tools write them) and
// their test-unit defaults so a record written for a store reads back whole.
#include <string>

#include "core/json/json_record.h"

struct HonorAsset {
  std::string AppId, AdAppId, AdAppKey, BannerCodeID, InterteristalCodeID, RewardVideoCodeID,
      SplashCodeID;
  int IntervalTime = 0;
  bool isTest = false;
  // Kept as text: the id has 19 digits, more than a double is sure to hold exactly.
  std::string InterteristalCodeID_Test = "1698593972729413632";
  std::string RewardVideoCodeID_Test = "1698591677447143424";
};
ZK_JSON_RECORD(HonorAsset, AppId, AdAppId, AdAppKey, BannerCodeID, InterteristalCodeID,
               RewardVideoCodeID, SplashCodeID, IntervalTime, isTest, InterteristalCodeID_Test,
               RewardVideoCodeID_Test)

struct HuaWeiAsset {
  std::string AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID;
  // Off by default; the _Test ids sit beside the real ones, and the record itself does not choose
  // between them.
  bool isTest = false;
  int IntervalTime = 0;
  std::string InterteristalCodeID_Test = "testb4znbuh3n2";
  std::string RewardVideoCodeID_Test = "testx9dtjwj8hp";
};
ZK_JSON_RECORD(HuaWeiAsset, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID,
               SplashCodeID, isTest, IntervalTime, InterteristalCodeID_Test, RewardVideoCodeID_Test)

struct M233Asset {
  std::string AdAppId;
  // Unlike HonorAsset and HuaWeiAsset, the defaults sit in the ordinary id fields and there is no
  // isTest flag.
  std::string InterteristalCodeID = "999000003";
  std::string RewardVideoCodeID = "999000000";
  std::string FullScreenVideoCodeID = "999000001";
};
ZK_JSON_RECORD(M233Asset, AdAppId, InterteristalCodeID, RewardVideoCodeID, FullScreenVideoCodeID)

struct OppoAsset {
  std::string AppKey, AppSecret, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID,
      SplashCodeID;
};
ZK_JSON_RECORD(OppoAsset, AppKey, AppSecret, AdAppId, BannerCodeID, InterteristalCodeID,
               RewardVideoCodeID, SplashCodeID)

struct VivoAsset {
  // Two separate interstitial ids, so both names appear in the list below.
  std::string UnionAppId, AdAppId, BannerCodeID, InterteristalCodeID, InterteristalCodeID2,
      RewardVideoCodeID, SplashCodeID;
};
ZK_JSON_RECORD(VivoAsset, UnionAppId, AdAppId, BannerCodeID, InterteristalCodeID,
               InterteristalCodeID2, RewardVideoCodeID, SplashCodeID)

struct XiaoMiAsset {
  std::string AppId, AppKey, AppName, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID,
      SplashCodeID;
};
ZK_JSON_RECORD(XiaoMiAsset, AppId, AppKey, AppName, AdAppId, BannerCodeID, InterteristalCodeID,
               RewardVideoCodeID, SplashCodeID)
