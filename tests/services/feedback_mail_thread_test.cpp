// The feedback mail over the loopback SMTP stand-in: STARTTLS with the
// stand-in's own certificate, logins that may be refused, the attachment.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "core/crypto/base64.h"
#include "engine/application.h"
#include "engine/resources.h"
#include "services/feedback/email_feedback.h"
#include "services/feedback/mail_feed_back_asset.h"
#include "services/feedback/send_email_wrapper.h"
#include "smtp_standin.h"
#include "support/runtime_fixture.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Sends feedback mail to an SMTP server on the loopback address and checks what that server
// received. Some tests build the mails and hand them to SendEmailWrapper directly; others start
// with EmailFeedback::Send, which zips the save folder and mails it in the background. Those need
// frames on the main thread first and WaitForSends afterwards. The server accepts only the second
// code, so a login with the first is refused. Mail settings and report counters are static, so the
// fixture sets them up and clears them around each test.
constexpr const char* kFirstCode = "abcdefghijklmnop";
constexpr const char* kSecondCode = "qrstuvwxyzabcdef";

class FeedbackMailThreadTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    EmailFeedback::ResetForTests();
    // Only the second mailbox may log in.
    smtp_ = std::make_unique<SmtpStandIn>(
        std::vector<SmtpStandIn::Mailbox>{{"second@mail.test", kSecondCode}}, certs_.path());
    // The client accepts the server's own certificate only because it is told to trust this file;
    // otherwise the TLS step fails and no login follows.
    FeedbackMailSettings::CaFile() = smtp_->caFile();
    FeedbackMailSettings::TestRecipient() = "tester@mail.test";
    FeedbackMailSettings::ConnectTimeout() = 5;
    FeedbackMailSettings::Timeout() = 20;
  }
  void TearDown() override {
    EmailFeedback::ResetForTests();
    // The settings outlive the fixture, and this path points into a temporary folder that is about
    // to be deleted.
    FeedbackMailSettings::CaFile().clear();
    FeedbackMailSettings::TestRecipient().clear();
    smtp_.reset();
    RuntimeTest::TearDown();
  }

  SmtpInfo Mailbox(const std::string& from, const std::string& code) const {
    return {from, code, "127.0.0.1", std::to_string(smtp_->port())};
  }
  MailFeedBackAsset TwoMailboxes() const {
    MailFeedBackAsset asset;
    // The order matters: the mailbox that will be refused comes first, so that sending has to fall
    // back to the second.
    asset.smtpInfos = {Mailbox("first@mail.test", kFirstCode),
                       Mailbox("second@mail.test", kSecondCode)};
    asset.mails = {"team@mail.test", "qa@mail.test"};
    return asset;
  }
  // The settings asset among the built-in resources of this test.
  void ShipAsset(const MailFeedBackAsset& asset) {
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the resource root is switched.
    std::ofstream(fs::path(resources_.path()) / "MailFeedBackAsset.json")
        << nlohmann::json(asset).dump();
    engine::Resources::SetRoot(resources_.path());
  }
  // Waits in real time, since the work happens on another thread: each round runs one frame and
  // then sleeps a millisecond to let that thread go on. After 20 seconds it gives up. The ASSERT
  // leaves only this helper, so the calling test carries on after a timeout.
  template <class Pred>
  void PumpUntil(Pred done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < until) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
  }
  int CountInLogs(const std::string& needle) const { return CountLogs(needle); }

  testing_support::TempDir certs_, resources_;
  std::unique_ptr<SmtpStandIn> smtp_;
};

bool Contains(const std::string& hay, const std::string& needle) {
  return hay.find(needle) != std::string::npos;
}

// Base64 parts come in lines of 76; joined, a part's text can be found whole.
std::string Joined(std::string data) {
  std::erase(data, '\r');
  std::erase(data, '\n');
  return data;
}

// The bytes of the part named `filename` (base64 in the message).
std::string Attachment(const std::string& data, const std::string& filename) {
  // The file name stands in the part's headers, a blank line ends those, and the content runs up
  // to the next boundary.
  auto at = data.find("filename=\"" + filename + "\"");
  if (at == std::string::npos) return "";
  auto start = data.find("\r\n\r\n", at);
  // Base64 has no hyphen in its alphabet, so the first line starting with two hyphens must be the
  // boundary.
  auto end = data.find("\r\n--", start);
  // A find that starts from npos gives npos again, so both positions can be checked here together.
  if (start == std::string::npos || end == std::string::npos) return "";
  return core::Base64Decode(data.substr(start + 4, end - start - 4)).value_or("");
}

}  // namespace

TEST_F(FeedbackMailThreadTest, ARefusedFirstMailboxSendsThroughTheSecond) {
  // The attachment's bytes are passed in, so the path need not exist; only its last part is used,
  // as the name data.zip. The length 15 is the 4 signature bytes plus 11 for "zelkor.data".
  auto mails = EmailFeedback::SendEmail(TwoMailboxes(), "Detective", "\n 内容:\n broken",
                                        "/x/data.zip", std::string("PK\x03\x04zelkor.data", 15));
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_TRUE(SendEmailWrapper::SendEmail(mails));

  // Both logins are recorded, the refused one included, in the order of the mailboxes.
  EXPECT_EQ(smtp_->logins(), (std::vector<std::string>{"first@mail.test", "second@mail.test"}));
  auto got = smtp_->messages();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].user, "second@mail.test");
  // The sender address changes along with the mailbox that logged in; it is not kept from the
  // first attempt.
  EXPECT_EQ(got[0].from, "second@mail.test");
  EXPECT_EQ(got[0].rcpt, (std::vector<std::string>{"team@mail.test", "qa@mail.test"}));
  EXPECT_TRUE(Contains(got[0].data, "Subject: Detective BugFeedback"));
  EXPECT_TRUE(Contains(got[0].data, "filename=\"data.zip\""));
  // This body is short enough for its Base64 text to fit on one line of 76, so the message can be
  // searched without joining lines.
  EXPECT_TRUE(Contains(got[0].data, core::Base64Encode("\n 内容:\n broken")));
  // Nothing but the greeting and STARTTLS crossed in the clear: the login
  // came after TLS.
  for (const auto& verb : smtp_->plainCommands())
    EXPECT_TRUE(verb == "EHLO" || verb == "STARTTLS") << verb;
  EXPECT_EQ(CountInLogs(kFirstCode), 0) << "a password reached the log";
  EXPECT_EQ(CountInLogs(kSecondCode), 0) << "a password reached the log";
  EXPECT_EQ(CountInLogs("邮件发送成功"), 1);
}

TEST_F(FeedbackMailThreadTest, ATestBuildSendsOnlyToTheTestRecipient) {
  auto asset = TwoMailboxes();
  // Only the mailbox that can log in is left, so the recipient is the one thing under test.
  asset.smtpInfos.erase(asset.smtpInfos.begin());
  asset.isTest = true;
  auto mails = EmailFeedback::SendEmail(asset, "Detective", "body", "", "");
  // There is one mail per mailbox and not per recipient: one mailbox and two addresses give a
  // single mail.
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_TRUE(mails[0].IsTest);
  EXPECT_TRUE(SendEmailWrapper::SendEmail(mails));
  auto got = smtp_->messages();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].rcpt, (std::vector<std::string>{"tester@mail.test"}));
  // The regular recipients must be missing from the message text as well, not just from the
  // envelope.
  EXPECT_FALSE(Contains(got[0].data, "team@mail.test"));
}

TEST_F(FeedbackMailThreadTest, NoRecipientsOrNoTrustSendNothing) {
  // An empty recipient list makes no mail, test build or not.
  auto asset = TwoMailboxes();
  asset.mails.clear();
  asset.isTest = true;
  // The test recipient is set in the fixture, yet it does not stand in for an empty list.
  EXPECT_TRUE(EmailFeedback::SendEmail(asset, "Detective", "body", "", "").empty());
  EmailFormat none;
  EXPECT_FALSE(SendEmailWrapper::SendEmail(&none));
  EXPECT_EQ(CountLogs(engine::LogType::Error, SendEmailWrapper::kNoRecipient), 1);
  // The cast picks the overload for a single mail. A null pointer is refused with its own log
  // message, different from the one for missing recipients.
  EXPECT_FALSE(SendEmailWrapper::SendEmail(static_cast<const EmailFormat*>(nullptr)));
  EXPECT_EQ(CountLogs(engine::LogType::Error, SendEmailWrapper::kNoMail), 1);
  // Both refusals come before any network traffic.
  EXPECT_EQ(smtp_->connections(), 0);

  // A server whose certificate the client was not told to trust gets no login.
  FeedbackMailSettings::CaFile() = (fs::path(certs_.path()) / "none.pem").string();
  auto mails = EmailFeedback::SendEmail(TwoMailboxes(), "Detective", "body", "", "");
  EXPECT_FALSE(SendEmailWrapper::SendEmail(mails));
  // Trust fails for each mailbox before its login, so no code is ever handed over.
  EXPECT_TRUE(smtp_->logins().empty());
  EXPECT_TRUE(smtp_->messages().empty());

  // An unreadable port is port 0, which no server answers.
  FeedbackMailSettings::CaFile() = smtp_->caFile();
  // The valid certificate file is back in place, which leaves the port as the only reason to fail.
  mails = EmailFeedback::SendEmail(TwoMailboxes(), "Detective", "body", "", "");
  for (auto& m : mails) m.Port = "twenty-five";
  EXPECT_FALSE(SendEmailWrapper::SendEmail(mails));
}

TEST_F(FeedbackMailThreadTest, AReportZipsTheSaveFolderAndMailsItFromItsOwnThread) {
  engine::Application::Facts().productName = "Detective";
  ShipAsset(TwoMailboxes());
  // The nested folder shows that the zip takes in subfolders and not just the top level.
  fs::create_directories(EmailFeedback::SaveFolder() + "/sub");
  std::ofstream(EmailFeedback::SaveFolder() + "/zelkor.data") << "the user record";
  std::ofstream(EmailFeedback::SaveFolder() + "/sub/kept.txt") << "a nested file";

  EmailFeedback::Send("QQ:12345", "first report");
  // A second report while the first is zipping waits for it.
  EmailFeedback::Send("Email:a@b.cn", "second report");
  // Zipping moves on with the frames pumped here. A finished report may still be on its way out,
  // which is why WaitForSends follows before the server is asked for its messages.
  PumpUntil([] { return EmailFeedback::FinishedReports() == 2; });
  EmailFeedback::WaitForSends();

  EXPECT_EQ(EmailFeedback::SentReports(), 2);
  auto got = smtp_->messages();
  ASSERT_EQ(got.size(), 2u);
  // A report body may take several Base64 lines, so the line breaks are removed before searching.
  // The fixed indexes also check that the reports go out in the order they were made.
  EXPECT_TRUE(Contains(Joined(got[0].data),
                       core::Base64Encode(EmailFeedback::BuildBody("QQ:12345", "first report"))));
  EXPECT_TRUE(Contains(Joined(got[1].data), core::Base64Encode(EmailFeedback::BuildBody(
                                                "Email:a@b.cn", "second report"))));
  for (const auto& m : got) {
    // The zip of the save folder, with its nested folder (names are plain in a zip).
    std::string zip = Attachment(m.data, "data.zip");
    // Searching backwards from position 0 can only match at the start, so this tests that the data
    // begins with the zip signature.
    EXPECT_EQ(zip.rfind("PK", 0), 0u);
    EXPECT_TRUE(Contains(zip, "zelkor.data"));
    EXPECT_TRUE(Contains(zip, "sub/kept.txt"));
  }
  EXPECT_TRUE(fs::exists(EmailFeedback::ZipFile())) << "the zip stays after sending";
  EXPECT_FALSE(fs::exists(EmailFeedback::TempFolder())) << "the copy is removed";
  EXPECT_EQ(CountInLogs(kFirstCode) + CountInLogs(kSecondCode), 0);
}

TEST_F(FeedbackMailThreadTest, WithoutTheSettingsAssetAReportDoesNothing) {
  engine::Resources::SetRoot(resources_.path());  // holds no asset
  EmailFeedback::Send("QQ:12345", "text");
  // A few frames give a report the chance to start by mistake; there is nothing to wait for when
  // none does.
  Frames(5);
  EmailFeedback::WaitForSends();
  // The report is dropped and does not count as finished, so a caller waiting for this counter
  // would wait in vain.
  EXPECT_EQ(EmailFeedback::FinishedReports(), 0);
  EXPECT_FALSE(fs::exists(EmailFeedback::ZipFile()));
  EXPECT_EQ(smtp_->connections(), 0);
}
