#include "services/feedback/email_feedback.h"

#include <atomic>
#include <deque>
#include <filesystem>
#include <utility>

#include "core/files/file_util.h"
#include "core/files/sdk_file_util.h"
#include "core/sdk_tools_channel.h"
#include "core/zip/zip_helper.h"
#include "engine/application.h"
#include "services/feedback/mail_outbox.h"
#include "services/feedback/send_email_wrapper.h"

std::string EmailFeedback::attachmentPath;
std::string EmailFeedback::appName;
std::string EmailFeedback::bodyStr;
std::optional<MailFeedBackAsset> EmailFeedback::backAsset;

namespace {

namespace fs = std::filesystem;

std::atomic<int> g_finished{0};
std::atomic<int> g_sent{0};

// Reports waiting for the zip folders (main thread only).
struct PendingReport {
  std::string contact, feedback;
};
std::deque<PendingReport> g_waiting;
bool g_zipping = false;

std::string Under(const std::string& relative) {
  return (fs::path(engine::Application::persistentDataPath()) / relative).string();
}

void StartReport(const PendingReport& report);

void NextReport() {
  g_zipping = false;
  if (g_waiting.empty()) return;
  PendingReport next = std::move(g_waiting.front());
  g_waiting.pop_front();
  StartReport(next);
}

void StartReport(const PendingReport& report) {
  auto asset = MailFeedBackAsset::Load();
  if (!asset) {
    NextReport();
    return;
  }
  EmailFeedback::backAsset = std::move(asset);
  EmailFeedback::appName = engine::Application::productName();
  EmailFeedback::bodyStr = EmailFeedback::BuildBody(report.contact, report.feedback);
  EmailFeedback::attachmentPath = EmailFeedback::ZipFile();

  g_zipping = true;
  std::error_code ec;
  fs::remove_all(EmailFeedback::TempFolder(), ec);
  Z_SDK::FileUtil::CopyFolder(EmailFeedback::SaveFolder(), EmailFeedback::TempFolder(), true);
  Z_SDK::ZipHelper::AsyncZip(EmailFeedback::TempFolder(), EmailFeedback::ZipFile(), [](bool ok) {
    Z_SDK::FileUtil::DeleteDirectory(EmailFeedback::TempFolder(), true);
    if (ok) EmailFeedback::DoSendEmail();
    NextReport();
  });
}

}  // namespace

std::string EmailFeedback::SaveFolder() {
  return Under("zelkor");
}
std::string EmailFeedback::TempFolder() {
  return Under("email/tempdata");
}
std::string EmailFeedback::ZipFile() {
  return Under("email/data.zip");
}

std::string EmailFeedback::BuildBody(const std::string& contact, const std::string& feedback) {
  std::string body;
  body += "\n App名称:" + engine::Application::productName();
  body += "\n App版本:" + Z_SDK::Tools::GetAppVersion() + "_" + Z_SDK::Tools::GetAppVersionCode();
  body += "\n 渠道:" + Z_SDK::Tools::ChannelName();
  body += "\n 包名:" + engine::Application::identifier();
  body += "\n 联系方式:" + contact;
  body += "\n 内容:\n " + feedback;
  return body;
}

void EmailFeedback::Send(const std::string& contact, const std::string& feedback) {
  PendingReport report{contact, feedback};
  if (g_zipping) {
    g_waiting.push_back(std::move(report));
    return;
  }
  StartReport(report);
}

void EmailFeedback::DoSendEmail() {
  if (!backAsset) return;
  // The thread works on its own copies: the next report may change the
  // statics and overwrite the zip while this one is still being sent.
  auto bytes = Zelkor::Core::FileUtil::ReadFileByPathToByte(attachmentPath);
  MailFeedBackAsset asset = *backAsset;
  std::string name = appName, body = bodyStr, path = attachmentPath;
  std::string data = bytes ? std::move(*bytes) : std::string();
  bool haveData = bytes.has_value();
  MailOutbox::Post([asset = std::move(asset), name = std::move(name), body = std::move(body),
                    path = std::move(path), data = std::move(data), haveData] {
    auto mails = SendEmail(asset, name, body, haveData ? path : std::string(), data);
    bool sent = !mails.empty() && SendEmailWrapper::SendEmail(mails);
    if (sent) ++g_sent;
    ++g_finished;
  });
}

std::vector<EmailFormat> EmailFeedback::SendEmail(const MailFeedBackAsset& asset,
                                                  const std::string& appName,
                                                  const std::string& body,
                                                  const std::string& attachment,
                                                  const std::string& attachmentBytes) {
  std::vector<EmailFormat> list;
  if (asset.mails.empty()) return list;
  for (const auto& info : asset.smtpInfos) {
    EmailFormat f;
    f.From = info.From;
    f.AuthorizationCode = info.AuthorizationCode;
    f.SmtpClient = info.SmtpClient;
    f.Port = info.Port;
    f.Subject = appName + " BugFeedback";
    f.Body = body;
    f.IsTest = asset.isTest;
    if (!attachment.empty()) {
      f.Attachments.push_back(attachment);
      f.AttachmentBytes[attachment] = attachmentBytes;
    }
    f.To = asset.mails;
    list.push_back(std::move(f));
  }
  return list;
}

void EmailFeedback::WaitForSends() {
  MailOutbox::WaitIdle();
}

int EmailFeedback::FinishedReports() {
  return g_finished;
}

int EmailFeedback::SentReports() {
  return g_sent;
}

void EmailFeedback::ResetForTests() {
  WaitForSends();
  g_waiting.clear();
  g_zipping = false;
  attachmentPath.clear();
  appName.clear();
  bodyStr.clear();
  backAsset.reset();
  g_finished = 0;
  g_sent = 0;
}
