/*
 * Turns WindowName members into texts and lists the members, both from one table. A new window
 * therefore needs a row there as well as its place in the enumeration, or it gets digits for a
 * text and is absent from the list.
 */
#include "game/shell/window_name.h"

#include <utility>

namespace {

const std::vector<std::pair<WindowName, const char*>>& Table() {
  // Built on the first call, so it is ready even when another file's static initialiser asks for a
  // name.
  static const std::vector<std::pair<WindowName, const char*>> table = {
      {WindowName::Window_Start, "Window_Start"},
      {WindowName::Window_CW, "Window_CW"},
      {WindowName::Window_Common, "Window_Common"},
      {WindowName::Window_CloseCase, "Window_CloseCase"},
      {WindowName::Window_Analyze, "Window_Analyze"},
      {WindowName::Window_UnLockTip, "Window_UnLockTip"},
      {WindowName::Window_Chat, "Window_Chat"},
      {WindowName::Window_Setting, "Window_Setting"},
      {WindowName::Window_Store, "Window_Store"},
      {WindowName::Window_Pause, "Window_Pause"},
      {WindowName::Window_AlreadyBuyTip, "Window_AlreadyBuyTip"},
      {WindowName::Window_Gift, "Window_Gift"},
      {WindowName::Window_MoreGame, "Window_MoreGame"},
      {WindowName::Window_End, "Window_End"},
      {WindowName::LogoTransition, "LogoTransition"},
      {WindowName::CnTxtTransition, "CnTxtTransition"},
      {WindowName::Window_Link, "Window_Link"},
      {WindowName::Window_M4UnlockTip, "Window_M4UnlockTip"},
      {WindowName::Window_M5UnlockTip, "Window_M5UnlockTip"},
      {WindowName::Window_M6UnlockTip, "Window_M6UnlockTip"},
      {WindowName::Window_M7UnlockTip, "Window_M7UnlockTip"},
      {WindowName::Window_M8UnlockTip, "Window_M8UnlockTip"},
      {WindowName::Window_M9UnlockTip, "Window_M9UnlockTip"},
      {WindowName::Window_M10UnlockTip, "Window_M10UnlockTip"},
      {WindowName::Window_Appraise, "Window_Appraise"},
      {WindowName::Window_CaseBack, "Window_CaseBack"},
      {WindowName::Window_Notification, "Window_Notification"},
  };
  return table;
}

}  // namespace

std::string WindowNameText(WindowName name) {
  for (auto& [member, text] : Table())
    if (member == name) return text;
  // Reached when no row matches: the value 12 gives "12".
  return std::to_string(static_cast<int>(name));
}

const std::vector<WindowName>& AllWindowNames() {
  // The lambda runs once; later calls return a reference to the same vector. The order is that of
  // the table rows, so a new row must go in at its value's place.
  static const std::vector<WindowName> all = [] {
    std::vector<WindowName> v;
    for (auto& [member, text] : Table()) v.push_back(member);
    return v;
  }();
  return all;
}
