#pragma once
// Constants of the game: save tags, the store page the rating boxes open,
// and the ad cool-down.
class AppConst {
 public:
  AppConst() = delete;

  static constexpr const char* CluesTag = "Clues";
  static constexpr const char* ConclusionsTag = "Conclusions";
  static constexpr const char* AskChsTag = "AskChs";
  static constexpr const char* WatchChatTag = "WatchChat";
  // The game's page in the app store.
  static constexpr const char* LikeUrl = "market://details?id=com.zelkor.detective";
  static constexpr int AdCoolDown = 180;
};
