#pragma once
// The player's bug report as a mail: the body with the app's facts, the
// SDK's save folder zipped and attached, sent through the configured
// mailboxes in turn on a thread of its own. The player hears nothing of the
// outcome; failures only reach the log.
#include <optional>
#include <string>
#include <vector>

#include "services/feedback/email_format.h"
#include "services/feedback/mail_feed_back_asset.h"

class EmailFeedback {
 public:
  EmailFeedback() = delete;
  // Main thread: builds the body, zips the save folder and starts sending
  // once the zip is made. A report made while the last one is still being
  // zipped waits for it (both use the same folders).
  static void Send(const std::string& contact, const std::string& feedback);
  // Hands this report (a copy of the statics and the zip's bytes) to the
  // sending thread.
  static void DoSendEmail();
  // The mails of a report, one per mailbox, in order; none without recipients.
  static std::vector<EmailFormat> SendEmail(const MailFeedBackAsset& asset,
                                            const std::string& appName, const std::string& body,
                                            const std::string& attachment,
                                            const std::string& attachmentBytes);
  // The body's lines, in their order.
  static std::string BuildBody(const std::string& contact, const std::string& feedback);

  // The folders, under the persistent data folder.
  static std::string SaveFolder();  // "zelkor"
  static std::string TempFolder();  // "email/tempdata"
  static std::string ZipFile();     // "email/data.zip"

  // Blocks until every report handed over has been tried; for tests and
  // the program's end.
  static void WaitForSends();
  // How many reports the sending thread has finished, and how many of them
  // went out.
  static int FinishedReports();
  static int SentReports();

  static std::string attachmentPath;
  static std::string appName;
  static std::string bodyStr;
  static std::optional<MailFeedBackAsset> backAsset;

  static void ResetForTests();
};
