#pragma once
// The game's root component on the first scene's root object: the start-up
// from consent to the title screen, the per-frame pumps, pause and resume
// with the local notifications, and starting a case.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "game/state/default_value.h"
#include "game/state/game_channel.h"

class GameManager : public engine::Behaviour {
  ZK_COMPONENT(GameManager, engine::Behaviour)
 public:
  static GameManager* Instance();

  GameChannel m_GameChannel = GameChannel::GooglePlay;
  std::vector<DefaultValue> config;
  bool isTapTapCheck = false;
  bool LoadAssetBundlOk = false;
  bool IsGameStart = false;
  bool IsGetServerTime = false;
  bool IsHardCoreCheck = false;
  bool isAppraiseing = false;

  // Where the review-setting service answers (a setting: the program's web
  // host); the path is fixed.
  static std::string& ReviewHost();
  static constexpr const char* kReviewPath = "/api/truvel_review_setting.php";

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool pause) override;

  void StartMission(int MissionIndex, std::function<void()> showCall, bool isCaseback);
  void BackToStart();
  void GameTimeScale(float Scale);
  DefaultValue GetDefaultValue(GameChannel gameChannel) const;
  void Init();
  void SendLocalNotification();

  // The review answer's decision, apart from the request (tests use it).
  void ApplyReviewSetting(bool ok, const std::string& text, int appVer);
  int64_t outTimeForTests() const { return outTime; }

 private:
  void ReqIsCheck();
  void ShowLogo();
  engine::Routine WaitForLoadAllAssetBundles();
  engine::Routine GetServerTime();
  void ServerBackInfo(int64_t nowTime);
  void CleanNotification();

  int64_t outTime = 0;
};
