#pragma once
// A loopback SMTP server for the feedback mail's tests: STARTTLS with a
// certificate made for the run (its file is what the client is told to
// trust), AUTH PLAIN and LOGIN offered only once TLS is up, mailboxes that
// may refuse the login, and every accepted message kept.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SmtpStandIn {
 public:
  struct Mailbox {
    std::string user, password;
  };
  struct Message {
    std::string user;  // who logged in
    std::string from;
    std::vector<std::string> rcpt;
    std::string data;  // the message as sent, dot-unstuffed
  };

  // Accepts the logins of `accepted`; the certificate goes into `folder`.
  SmtpStandIn(std::vector<Mailbox> accepted, const std::string& folder);
  ~SmtpStandIn();

  int port() const { return port_; }
  // The certificate, for the client to trust.
  const std::string& caFile() const { return ca_file_; }
  std::vector<Message> messages() const;
  // Logins tried (accepted or not), as "user" per attempt.
  std::vector<std::string> logins() const;
  int connections() const { return connections_; }
  // Commands that arrived in the clear after the greeting, in order.
  std::vector<std::string> plainCommands() const;

 private:
  void Serve();
  void Session(int fd);

  std::vector<Mailbox> accepted_;
  std::string ca_file_;
  void* ctx_ = nullptr;  // SSL_CTX
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  mutable std::mutex mutex_;
  std::vector<Message> messages_;
  std::vector<std::string> logins_;
  std::vector<std::string> plain_;
  std::thread thread_;
};
