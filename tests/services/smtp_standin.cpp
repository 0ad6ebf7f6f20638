/*
 * Runs a small SMTP server on the loopback address in a thread of its own, serving one client at a
 * time. The constructor has the certificate and the listening socket ready before the thread
 * starts; Serve then waits for clients and hands each to Session, which answers commands through a
 * Line that begins in the clear and may switch to TLS. Logins, messages and clear-text commands
 * are collected under one mutex, and the accessors return copies, so a test may look while a
 * session is running. The destructor stops and joins the thread before it releases what the thread
 * uses.
 */
#include "smtp_standin.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "core/crypto/base64.h"

namespace {

// A self-signed certificate for 127.0.0.1 and localhost, valid for a day.
void MakeCertificate(SSL_CTX* ctx, const std::string& file) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  // X.509 versions count from zero, so 2 means v3, the version that allows the extensions added
  // below.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from a minute ago, so that a small clock difference does not make the certificate "not
  // yet valid".
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
  // A client connecting by number checks the IP entry, one connecting by name the DNS entry.
  // CA:TRUE and keyCertSign let the same certificate serve as the trusted root in the client's
  // file.
  const char* exts[][2] = {{"subjectAltName", "IP:127.0.0.1,DNS:localhost"},
                           {"basicConstraints", "critical,CA:TRUE"},
                           {"keyUsage", "critical,digitalSignature,keyCertSign"}};
  for (auto& e : exts) {
    X509_EXTENSION* ext = X509V3_EXT_conf(nullptr, &v3, e[0], e[1]);
    X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so the extension is still ours to free.
    X509_EXTENSION_free(ext);
  }
  // Signing comes after every field and extension is set, since the signature covers them all.
  X509_sign(cert, key, EVP_sha256());
  SSL_CTX_use_certificate(ctx, cert);
  SSL_CTX_use_PrivateKey(ctx, key);
  FILE* out = std::fopen(file.c_str(), "w");
  if (!out) throw std::runtime_error("cannot write " + file);
  PEM_write_X509(out, cert);
  std::fclose(out);
  // The context and the file have what they need by now: SSL_CTX holds its own references to
  // certificate and key.
  X509_free(cert);
  EVP_PKEY_free(key);
}

// One connection, in the clear or, after STARTTLS, over TLS.
class Line {
 public:
  // Borrows the descriptor; Serve closes it after Session has returned and this object has sent
  // its TLS shutdown.
  explicit Line(int fd) : fd_(fd) {}
  ~Line() {
    if (ssl_) {
      SSL_shutdown(ssl_);
      SSL_free(ssl_);
    }
  }
  bool StartTls(SSL_CTX* ctx) {
    ssl_ = SSL_new(ctx);
    SSL_set_fd(ssl_, fd_);
    // Drops clear text that arrived along with STARTTLS; otherwise it would be read as commands
    // sent under TLS.
    buffer_.clear();
    return SSL_accept(ssl_) == 1;
  }
  bool tls() const { return ssl_ != nullptr; }
  void Send(const std::string& text) {
    // MSG_NOSIGNAL covers only the plain send; SSL_write has no such flag, which is why the
    // constructor ignores SIGPIPE.
    if (ssl_)
      SSL_write(ssl_, text.data(), static_cast<int>(text.size()));
    else
      ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL);
  }
  // A line without its CRLF; false at the end of the connection.
  bool Read(std::string& line) {
    // Hands out buffered lines before reading more: with "NOOP\r\nQU" in the buffer it returns
    // "NOOP" and keeps "QU" for the next call.
    for (;;) {
      auto end = buffer_.find("\r\n");
      if (end != std::string::npos) {
        line = buffer_.substr(0, end);
        buffer_.erase(0, end + 2);
        return true;
      }
      pollfd p{fd_, POLLIN, 0};
      // Bytes that OpenSSL has already decrypted are invisible to poll, so they are asked for
      // first; without that the loop could wait with data at hand. Ten silent seconds count as the
      // end of the connection.
      if (!(ssl_ && SSL_pending(ssl_) > 0) && ::poll(&p, 1, 10000) <= 0) return false;
      char chunk[4096];
      int n = ssl_ ? SSL_read(ssl_, chunk, sizeof chunk)
                   : static_cast<int>(::recv(fd_, chunk, sizeof chunk, 0));
      if (n <= 0) return false;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

 private:
  int fd_;
  SSL* ssl_ = nullptr;
  std::string buffer_;
};

std::string Upper(std::string s) {
  // The cast matters because toupper is undefined for negative char values.
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// "FROM:<joe> SIZE=10" has its brackets at 5 and 9 and gives "joe"; an argument without a bracket
// pair comes back whole.
std::string Address(const std::string& arg) {
  auto a = arg.find('<'), b = arg.find('>');
  return a != std::string::npos && b != std::string::npos && b > a ? arg.substr(a + 1, b - a - 1)
                                                                   : arg;
}

}  // namespace

SmtpStandIn::SmtpStandIn(std::vector<Mailbox> accepted, const std::string& folder)
    : accepted_(std::move(accepted)) {
  // TLS writes to a client that hung up must not end the test program.
  std::signal(SIGPIPE, SIG_IGN);
  ca_file_ = (std::filesystem::path(folder) / "smtp-standin.pem").string();
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  MakeCertificate(ctx, ca_file_);
  ctx_ = ctx;
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, so parallel runs do not collide; getsockname reads the
  // choice back for port().
  addr.sin_port = 0;
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listen_fd_, 8) != 0)
    throw std::runtime_error("the SMTP stand-in cannot listen");
  socklen_t len = sizeof addr;
  ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // Started last, because Serve uses the socket and the TLS context at once.
  thread_ = std::thread([this] { Serve(); });
}

SmtpStandIn::~SmtpStandIn() {
  stop_ = true;
  // The thread must be gone before the socket and context are released. An idle server notices the
  // flag within about 50 ms; an open session is first played to its end.
  if (thread_.joinable()) thread_.join();
  ::close(listen_fd_);
  SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

std::vector<SmtpStandIn::Message> SmtpStandIn::messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

std::vector<std::string> SmtpStandIn::logins() const {
  std::lock_guard lock(mutex_);
  return logins_;
}

std::vector<std::string> SmtpStandIn::plainCommands() const {
  std::lock_guard lock(mutex_);
  return plain_;
}

void SmtpStandIn::Serve() {
  while (!stop_) {
    pollfd p{listen_fd_, POLLIN, 0};
    // The short timeout is what lets the loop see stop_ while no client comes.
    if (::poll(&p, 1, 50) <= 0) continue;
    int fd = ::accept(listen_fd_, nullptr, nullptr);
    if (fd < 0) continue;
    ++connections_;
    Session(fd);
    ::close(fd);
  }
}

void SmtpStandIn::Session(int fd) {
  Line line(fd);
  line.Send("220 standin ESMTP\r\n");
  std::string user;  // logged in as
  Message current;
  std::string text;
  auto check = [&](const std::string& u, const std::string& pw) {
    {
      // Recorded before the verdict, so refused logins appear in the list too.
      std::lock_guard lock(mutex_);
      logins_.push_back(u);
    }
    for (const auto& m : accepted_)
      if (m.user == u && m.password == pw) {
        user = u;
        line.Send("235 2.7.0 Authentication successful\r\n");
        return;
      }
    line.Send("535 5.7.8 Authentication credentials invalid\r\n");
  };
  while (line.Read(text)) {
    // "MAIL FROM:<joe>" splits into "MAIL" and "FROM:<joe>"; without a space the whole line is the
    // verb and the argument is empty.
    std::string verb = Upper(text.substr(0, text.find(' ')));
    std::string arg = text.find(' ') == std::string::npos ? "" : text.substr(text.find(' ') + 1);
    if (!line.tls()) {
      std::lock_guard lock(mutex_);
      // Recorded before it is handled, so STARTTLS itself is listed, and without arguments.
      plain_.push_back(verb);
    }
    if (verb == "EHLO" || verb == "HELO") {
      line.Send(line.tls() ? "250-standin\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n"
                           : "250-standin\r\n250-STARTTLS\r\n250 8BITMIME\r\n");
    } else if (verb == "STARTTLS") {
      line.Send("220 2.0.0 Ready to start TLS\r\n");
      if (!line.StartTls(static_cast<SSL_CTX*>(ctx_))) return;  // the client refused us
    } else if (verb == "AUTH" && line.tls()) {
      std::string mech = Upper(arg.substr(0, arg.find(' ')));
      std::string rest = arg.find(' ') == std::string::npos ? "" : arg.substr(arg.find(' ') + 1);
      if (mech == "PLAIN") {
        // The credentials may come with the command or, after an empty challenge, on the next
        // line.
        if (rest.empty()) {
          line.Send("334 \r\n");
          if (!line.Read(rest)) return;
        }
        std::string plain = core::Base64Decode(rest).value_or("");
        // PLAIN carries an optional identity, the user and the password, parted by NUL bytes. For
        // NUL "joe" NUL "pw" the marks are at 0 and 4, giving "joe" and "pw". Undecodable text
        // becomes empty, has no NUL and gets the 501.
        auto a = plain.find('\0'), b = plain.find('\0', a + 1);
        if (a == std::string::npos || b == std::string::npos) {
          line.Send("501 5.5.2 bad PLAIN\r\n");
          continue;
        }
        check(plain.substr(a + 1, b - a - 1), plain.substr(b + 1));
      } else if (mech == "LOGIN") {
        std::string u = rest, pw;
        if (u.empty()) {
          line.Send("334 VXNlcm5hbWU6\r\n");
          if (!line.Read(u)) return;
        }
        line.Send("334 UGFzc3dvcmQ6\r\n");
        if (!line.Read(pw)) return;
        check(core::Base64Decode(u).value_or(""), core::Base64Decode(pw).value_or(""));
      } else {
        line.Send("504 5.5.4 unknown mechanism\r\n");
      }
    } else if (verb == "AUTH") {
      line.Send("530 5.7.0 Must issue a STARTTLS command first\r\n");
    } else if (verb == "MAIL") {
      if (user.empty()) {
        line.Send("530 5.7.0 Authentication required\r\n");
        continue;
      }
      // Starts a new envelope but keeps the login, so one session can send several messages.
      current = {user, Address(arg), {}, ""};
      line.Send("250 2.1.0 OK\r\n");
    } else if (verb == "RCPT") {
      current.rcpt.push_back(Address(arg));
      line.Send("250 2.1.5 OK\r\n");
    } else if (verb == "DATA") {
      line.Send("354 End data with <CR><LF>.<CR><LF>\r\n");
      std::string data, l;
      while (line.Read(l) && l != ".") data += (l.rfind("..", 0) == 0 ? l.substr(1) : l) + "\r\n";
      current.data = data;
      {
        std::lock_guard lock(mutex_);
        // Stored before the 250 goes out, so a client that has its answer will find the message in
        // messages().
        messages_.push_back(current);
      }
      line.Send("250 2.0.0 OK queued\r\n");
    } else if (verb == "RSET" || verb == "NOOP") {
      line.Send("250 2.0.0 OK\r\n");
    } else if (verb == "QUIT") {
      line.Send("221 2.0.0 Bye\r\n");
      return;
    } else {
      line.Send("502 5.5.2 unknown command\r\n");
    }
  }
}
