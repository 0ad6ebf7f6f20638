#pragma once
// Notifications of the game's observer bus; a notification's key is its
// member's name.
#include <string_view>

enum class NotificationName {
  RefreshClueItem = 0,
  RefreshGlod = 1,
  RefreshHP = 2,
  RefreshTipNum = 3,
  RefreshTicketNum = 4,
  RefreshAnalyzeQueue = 5,
  RefreshRedIcon = 6,
  PauseAnalyze = 7,
  ResumeAnalyze = 8,
  RefreshLanguage = 9,
  RefreshGetClue = 10,
  RefreshGiftAll = 12,
  CoseGuessReason = 13,
};

std::string_view ToString(NotificationName name);

namespace Zelkor::SDK {

// The SDK package's own notifications.
enum class NotificationName {
  RefreshGlod = 0,
  RefreshLanguage = 1,
};

std::string_view ToString(NotificationName name);

}  // namespace Zelkor::SDK
