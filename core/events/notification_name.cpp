/*
 * Maps two separate notification enums to the text keys of their buses. ObserverBus calls ToString
 * unqualified, so the namespace of the enum it is instantiated with selects the overload.
 */
#include "core/events/notification_name.h"

std::string_view ToString(NotificationName name) {
  switch (name) {
    case NotificationName::RefreshClueItem: return "RefreshClueItem";
    case NotificationName::RefreshGlod: return "RefreshGlod";
    case NotificationName::RefreshHP: return "RefreshHP";
    case NotificationName::RefreshTipNum: return "RefreshTipNum";
    case NotificationName::RefreshTicketNum: return "RefreshTicketNum";
    case NotificationName::RefreshAnalyzeQueue: return "RefreshAnalyzeQueue";
    case NotificationName::RefreshRedIcon: return "RefreshRedIcon";
    case NotificationName::PauseAnalyze: return "PauseAnalyze";
    case NotificationName::ResumeAnalyze: return "ResumeAnalyze";
    case NotificationName::RefreshLanguage: return "RefreshLanguage";
    case NotificationName::RefreshGetClue: return "RefreshGetClue";
    case NotificationName::RefreshGiftAll: return "RefreshGiftAll";
    case NotificationName::CoseGuessReason: return "CoseGuessReason";
  }
  // A value without a member, such as 11, ends here with an empty key.
  return {};
}

namespace Zelkor::SDK {

// The numbers differ between the enums: RefreshGlod is 0 here and 1 in the game's list, so only
// the names correspond.
std::string_view ToString(NotificationName name) {
  switch (name) {
    case NotificationName::RefreshGlod: return "RefreshGlod";
    case NotificationName::RefreshLanguage: return "RefreshLanguage";
  }
  return {};
}

}  // namespace Zelkor::SDK
