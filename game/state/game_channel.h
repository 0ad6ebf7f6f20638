#pragma once
// The store channel of a game build.
enum class GameChannel {
  None = 0,
  IOS = 1,
  GooglePlay = 2,
  TapTap_IAP = 3,
  TapTap_Free = 4,
  M3839 = 5,
  IOS_Free = 6,
};
