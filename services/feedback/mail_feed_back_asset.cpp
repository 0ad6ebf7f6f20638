#include "services/feedback/mail_feed_back_asset.h"

#include "engine/debug.h"
#include "engine/resources.h"

std::optional<MailFeedBackAsset> MailFeedBackAsset::Load() {
  auto text = engine::Resources::Load("MailFeedBackAsset");
  if (!text) return std::nullopt;
  try {
    auto asset = nlohmann::json::parse(*text).get<MailFeedBackAsset>();
    const SmtpInfo& d = FeedbackMailSettings::DefaultMailbox();
    for (auto& info : asset.smtpInfos) {
      if (info.From.empty()) info.From = d.From;
      if (info.AuthorizationCode.empty()) info.AuthorizationCode = d.AuthorizationCode;
      if (info.SmtpClient.empty()) info.SmtpClient = d.SmtpClient;
      if (info.Port.empty()) info.Port = d.Port;
    }
    return asset;
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("MailFeedBackAsset: ") + e.what());
    return std::nullopt;
  }
}

std::string& FeedbackMailSettings::TestRecipient() {
  static std::string value;
  return value;
}

std::string& FeedbackMailSettings::CaFile() {
  static std::string value;
  return value;
}

long& FeedbackMailSettings::ConnectTimeout() {
  static long value = 15;
  return value;
}

long& FeedbackMailSettings::Timeout() {
  static long value = 120;
  return value;
}

SmtpInfo& FeedbackMailSettings::DefaultMailbox() {
  static SmtpInfo value;
  return value;
}
