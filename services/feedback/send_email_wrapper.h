#pragma once
// Sends mails over SMTP: STARTTLS required, the server's certificate
// checked, logged in with the mailbox's name and password.
#include <vector>

#include "services/feedback/email_format.h"

class SendEmailWrapper {
 public:
  SendEmailWrapper() = delete;
  // Tries the mails in order; true at the first one sent.
  static bool SendEmail(const std::vector<EmailFormat>& list);
  // One mail; true when the server took it. Failures are warnings.
  static bool SendEmail(const EmailFormat* format);
  // The message text as sent (headers, body and attachments in MIME).
  static constexpr const char* kNoMail = "EmailFormat 不能为空 ";
  static constexpr const char* kNoRecipient = "EmailFormat 收件人不能为空 ";
};
