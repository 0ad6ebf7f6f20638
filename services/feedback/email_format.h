#pragma once
// One mail to send: its mailbox, its text, its attachments and recipients.
#include <map>
#include <string>
#include <vector>

struct EmailFormat {
  std::string From;
  std::string AuthorizationCode;
  std::string SmtpClient;
  std::string Port;
  std::string Subject;
  std::string Body;
  std::vector<std::string> Attachments;  // file paths
  std::vector<std::string> To;
  bool IsTest = false;
  // Attachment contents read before the mail left the main thread, by
  // path; a path without one is read when the mail is sent.
  std::map<std::string, std::string> AttachmentBytes;
};
