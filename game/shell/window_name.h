#pragma once
// Every window of the game. A member's text is also the name of the
// window's layout in the bundle "prefabs"; 12 and 18 are not used.
#include <string>
#include <vector>

enum class WindowName {
  Window_Start = 0,
  Window_CW = 1,
  Window_Common = 2,
  Window_CloseCase = 3,
  Window_Analyze = 4,
  Window_UnLockTip = 5,
  Window_Chat = 6,
  Window_Setting = 7,
  Window_Store = 8,
  Window_Pause = 9,
  Window_AlreadyBuyTip = 10,
  Window_Gift = 11,
  Window_MoreGame = 13,
  Window_End = 14,
  LogoTransition = 15,
  CnTxtTransition = 16,
  Window_Link = 17,
  Window_M4UnlockTip = 19,
  Window_M5UnlockTip = 20,
  Window_M6UnlockTip = 21,
  Window_M7UnlockTip = 22,
  Window_M8UnlockTip = 23,
  Window_M9UnlockTip = 24,
  Window_M10UnlockTip = 25,
  Window_Appraise = 26,
  Window_CaseBack = 27,
  Window_Notification = 28,
};

// The member's text; a value outside the enumeration gives its digits.
std::string WindowNameText(WindowName name);
// Every member in value order.
const std::vector<WindowName>& AllWindowNames();

// The window layer: Down is drawn lowest, Top highest.
enum class Depth {
  Down = 0,
  Mid = 1,
  Top = 2,
};
