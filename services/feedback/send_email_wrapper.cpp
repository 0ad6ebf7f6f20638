#include "services/feedback/send_email_wrapper.h"

#include <curl/curl.h>

#include <filesystem>
#include <stdexcept>

#include "core/crypto/base64.h"
#include "core/files/file_util.h"
#include "core/logging/log.h"
#include "engine/debug.h"
#include "services/feedback/mail_feed_back_asset.h"

namespace {

// A header text outside ASCII goes as an encoded word.
std::string HeaderText(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80 || c < 0x20) return "=?UTF-8?B?" + core::Base64Encode(text) + "?=";
  return text;
}

int PortOf(const std::string& text) {
  try {
    size_t used = 0;
    int port = std::stoi(text, &used);
    return used == text.size() ? port : 0;
  } catch (...) {
    return 0;
  }
}

struct Transfer {
  CURL* easy = curl_easy_init();
  curl_slist* rcpt = nullptr;
  curl_slist* headers = nullptr;
  curl_mime* mime = nullptr;
  ~Transfer() {
    if (mime) curl_mime_free(mime);
    curl_slist_free_all(rcpt);
    curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

void Send(const EmailFormat& format) {
  std::vector<std::string> to = format.To;
  if (format.IsTest) to = {FeedbackMailSettings::TestRecipient()};
  std::erase_if(to, [](const std::string& a) { return a.empty(); });
  if (to.empty()) throw std::runtime_error("no recipient to send to");

  // An unreadable port reads as 0; the transfer would take the default port
  // of another server instead.
  int port = PortOf(format.Port);
  if (port <= 0 || port > 65535) throw std::runtime_error("bad SMTP port: " + format.Port);
  Transfer t;
  if (!t.easy) throw std::runtime_error("no mail transfer");
  std::string url = "smtp://" + format.SmtpClient + ":" + std::to_string(port);
  curl_easy_setopt(t.easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "smtp");
  curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
  // The password never crosses in the clear: STARTTLS or nothing, and only
  // to a server whose certificate checks out.
  curl_easy_setopt(t.easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!FeedbackMailSettings::CaFile().empty())
    curl_easy_setopt(t.easy, CURLOPT_CAINFO, FeedbackMailSettings::CaFile().c_str());
  curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT, FeedbackMailSettings::ConnectTimeout());
  curl_easy_setopt(t.easy, CURLOPT_TIMEOUT, FeedbackMailSettings::Timeout());
  curl_easy_setopt(t.easy, CURLOPT_USERNAME, format.From.c_str());
  curl_easy_setopt(t.easy, CURLOPT_PASSWORD, format.AuthorizationCode.c_str());
  std::string from = "<" + format.From + ">";
  curl_easy_setopt(t.easy, CURLOPT_MAIL_FROM, from.c_str());
  for (const auto& a : to) t.rcpt = curl_slist_append(t.rcpt, ("<" + a + ">").c_str());
  curl_easy_setopt(t.easy, CURLOPT_MAIL_RCPT, t.rcpt);

  std::string toHeader = "To: ";
  for (size_t i = 0; i < to.size(); ++i) toHeader += (i ? ", " : "") + to[i];
  t.headers = curl_slist_append(t.headers, ("From: " + format.From).c_str());
  t.headers = curl_slist_append(t.headers, toHeader.c_str());
  t.headers = curl_slist_append(t.headers, ("Subject: " + HeaderText(format.Subject)).c_str());
  curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);

  t.mime = curl_mime_init(t.easy);
  curl_mimepart* body = curl_mime_addpart(t.mime);
  curl_mime_data(body, format.Body.c_str(), format.Body.size());
  curl_mime_type(body, "text/plain; charset=utf-8");
  curl_mime_encoder(body, "base64");
  for (const auto& path : format.Attachments) {
    std::string bytes;
    if (auto it = format.AttachmentBytes.find(path); it != format.AttachmentBytes.end()) {
      bytes = it->second;
    } else {
      auto read = Zelkor::Core::FileUtil::ReadFileByPathToByte(path);
      if (!read) throw std::runtime_error("attachment missing: " + path);
      bytes = std::move(*read);
    }
    curl_mimepart* part = curl_mime_addpart(t.mime);
    curl_mime_data(part, bytes.data(), bytes.size());
    curl_mime_filename(part, std::filesystem::path(path).filename().string().c_str());
    curl_mime_type(part, "application/octet-stream");
    curl_mime_encoder(part, "base64");
  }
  curl_easy_setopt(t.easy, CURLOPT_MIMEPOST, t.mime);

  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, error);
  CURLcode code = curl_easy_perform(t.easy);
  if (code != CURLE_OK)
    throw std::runtime_error(std::string(curl_easy_strerror(code)) + (error[0] ? ": " : "") +
                             error);
}

}  // namespace

bool SendEmailWrapper::SendEmail(const std::vector<EmailFormat>& list) {
  for (const auto& format : list)
    if (SendEmail(&format)) return true;
  return false;
}

bool SendEmailWrapper::SendEmail(const EmailFormat* format) {
  if (!format) {
    Log::e(kNoMail);
    return false;
  }
  if (format->To.empty()) {
    Log::e(kNoRecipient);
    return false;
  }
  try {
    engine::Debug::Log("开始发送邮件");
    Send(*format);
    engine::Debug::Log("邮件发送成功");
    return true;
  } catch (const std::exception& e) {
    // The message is the transfer's or the server's; the password is in neither.
    Log::w(e.what());
    return false;
  }
}
