#pragma once
// The feedback mail's settings: the sending mailboxes, tried in order, the
// recipients and the test switch, from the built-in resource
// "MailFeedBackAsset". Accounts and passwords are settings of the build.
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_record.h"

struct SmtpInfo {
  std::string From;               // sender address, also the SMTP user name
  std::string AuthorizationCode;  // the mailbox's application password; never logged
  std::string SmtpClient;         // host
  std::string Port = "587";
};
ZK_JSON_RECORD(SmtpInfo, From, AuthorizationCode, SmtpClient, Port)

struct MailFeedBackAsset {
  std::vector<SmtpInfo> smtpInfos;
  std::vector<std::string> mails;
  bool isTest = false;

  // The built-in resource, or none when it is missing or unreadable.
  static std::optional<MailFeedBackAsset> Load();
};
ZK_JSON_RECORD(MailFeedBackAsset, smtpInfos, mails, isTest)

// Settings the build provides; the defaults hold no account.
struct FeedbackMailSettings {
  // Where a test build's mail goes, whatever the recipient list says.
  static std::string& TestRecipient();
  // A certificate file to trust besides the system's (empty: the system's).
  static std::string& CaFile();
  // Seconds to reach a mail server, and for a whole mail.
  static long& ConnectTimeout();
  static long& Timeout();
  // Defaults of a mailbox entry that leaves its fields empty.
  static SmtpInfo& DefaultMailbox();
};
