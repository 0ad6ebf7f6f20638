#include <gtest/gtest.h>

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <optional>
#include <mutex>
#include <thread>

#include "core/http_client.h"
#include "engine/game_object.h"
#include "support/runtime_fixture.h"

namespace {

using Zelkor::Core::HttpClient;
using Zelkor::Core::HttpRet;

struct Seen {
  std::string method;
  std::string path;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

// A loopback server that records what arrives.
class HttpClientTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto record = [this](const httplib::Request& req) {
      std::lock_guard lock(mutex_);
      Seen s{req.method, req.path, req.body, {}};
      for (auto& [k, v] : req.headers) s.headers.emplace_back(k, v);
      seen_.push_back(s);
      return static_cast<int>(seen_.size());
    };
    server_.Get("/ok", [record](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.set_content("hello", "text/plain");
    });
    server_.Get("/missing", [record](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.status = 404;
      res.set_content("nope", "text/plain");
    });
    server_.Get("/flaky", [this, record](const httplib::Request& req, httplib::Response& res) {
      int n = record(req);
      (void)n;
      if (++flaky_ == 1) {
        res.status = 503;
        return;
      }
      res.set_content("second time", "text/plain");
    });
    server_.Get("/stall", [this, record](const httplib::Request& req, httplib::Response& res) {
      record(req);
      std::unique_lock lock(stall_mutex_);
      stall_cv_.wait_for(lock, std::chrono::seconds(10), [this] { return stopping_; });
      res.set_content("late", "text/plain");
    });
    server_.Get("/moved", [record](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.set_redirect("/ok");
    });
    server_.Get("/see-other", [record](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.status = 304;
    });
    auto echo = [record](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.set_content(req.method + ":" + req.body, "text/plain");
    };
    server_.Post("/echo", echo);
    server_.Put("/echo", echo);
    server_.Get("/echo", echo);
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the loop runs would be lost.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    {
      std::lock_guard lock(stall_mutex_);
      stopping_ = true;
    }
    stall_cv_.notify_all();
    server_.stop();
    thread_.join();
    RuntimeTest::TearDown();
  }
  std::string Url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  bool Pump(const std::function<bool()>& done, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      Frames(1);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  std::vector<Seen> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  static std::string Header(const Seen& s, const std::string& name) {
    for (auto& [k, v] : s.headers)
      if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
    return "<none>";
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::vector<Seen> seen_;
  int flaky_ = 0;
  std::mutex stall_mutex_;
  std::condition_variable stall_cv_;
  bool stopping_ = false;
};

struct Result {
  int calls = 0;
  int code = -1;
  bool ok = false;
  std::string text, msg;
};

HttpClient::CallBack Into(Result& r) {
  return [&r](HttpRet& ret) {
    ++r.calls;
    r.code = ret.code;
    r.ok = ret.isOk();
    r.text = ret.text();
    r.msg = ret.msg;
  };
}

TEST_F(HttpClientTest, NothingIsSentBeforeTheNextFrameAndTheObjectGoesAfterTheAnswer) {
  Result r;
  HttpClient::Get(Url("/ok"), Into(r));
  EXPECT_TRUE(engine::GameObject::Find("HttpClient"));
  EXPECT_TRUE(seen().empty());
  ASSERT_TRUE(Pump([&] { return r.calls == 1; }));
  EXPECT_EQ(r.code, 200);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.text, "hello");
  Frames(1);
  EXPECT_FALSE(engine::GameObject::Find("HttpClient"));
}

TEST_F(HttpClientTest, NotFoundTwiceIsTwoSendsAndOneFailure) {
  Result r;
  HttpClient::Get(Url("/missing"), Into(r));
  ASSERT_TRUE(Pump([&] { return r.calls == 1; }));
  Frames(3);
  EXPECT_EQ(r.calls, 1);
  EXPECT_EQ(seen().size(), 2u);
  EXPECT_EQ(r.code, 404);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.text, "");
  EXPECT_NE(r.msg.find("404"), std::string::npos) << r.msg;
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "IGet"), 1);
}

TEST_F(HttpClientTest, FailThenSuccessGivesOnlyTheSuccess) {
  Result r;
  HttpClient::Get(Url("/flaky"), Into(r));
  ASSERT_TRUE(Pump([&] { return r.calls == 1; }));
  EXPECT_EQ(r.code, 200);
  EXPECT_EQ(r.text, "second time");
  EXPECT_EQ(seen().size(), 2u);
  EXPECT_EQ(CountLogs(engine::LogType::Warning), 0);
}

TEST_F(HttpClientTest, TimeOutTwiceIsANetworkErrorWithCodeZero) {
  Result r;
  HttpClient::Get(Url("/stall"), 1, Into(r));
  ASSERT_TRUE(Pump([&] { return r.calls == 1; }, 6));
  EXPECT_EQ(r.code, 0);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.msg.empty());
  EXPECT_EQ(seen().size(), 2u);
}

TEST_F(HttpClientTest, RefusedConnectionIsANetworkError) {
  Result r;
  HttpClient::Get("http://127.0.0.1:1/none", Into(r));
  ASSERT_TRUE(Pump([&] { return r.calls == 1; }));
  EXPECT_EQ(r.code, 0);
  EXPECT_FALSE(r.msg.empty());
}

TEST_F(HttpClientTest, DefaultHeadersAndTheCallersOwnInOrder) {
  Result a, b, c;
  HttpClient::Get(Url("/echo"), Into(a));
  HttpClient::Get(Url("/echo"), Into(b), HttpClient::Headers{});
  HttpClient::Get(Url("/echo"), Into(c),
                  HttpClient::Headers{{"X-Second", "2"}, {"X-First", "1"}, {"Authorization", "k"}});
  ASSERT_TRUE(Pump([&] { return a.calls && b.calls && c.calls; }));
  auto s = seen();
  ASSERT_EQ(s.size(), 3u);
  int withDefaults = 0, bare = 0;
  for (auto& one : s) {
    if (Header(one, "Content-Type") == "application/json;charset=utf-8" &&
        Header(one, "Accept") == "application/json")
      ++withDefaults;
    if (Header(one, "Content-Type") == "<none>" && Header(one, "Accept") != "application/json") ++bare;
  }
  EXPECT_EQ(withDefaults, 1);
  EXPECT_EQ(bare, 2);
}

TEST_F(HttpClientTest, PostBytesFormAndPut) {
  Result raw, typed, form, put;
  HttpClient::Post(Url("/echo"), std::string(R"({"a":1})"), Into(raw));
  HttpClient::Post(Url("/echo"), std::string("x"), Into(typed), HttpClient::Headers{{"X-Token", "t"}});
  HttpClient::Post(Url("/echo"), HttpClient::Form{{"name", "a b"}, {"v", "1&2"}}, Into(form));
  HttpClient::Put(Url("/echo"), std::string("put body"), Into(put));
  ASSERT_TRUE(Pump([&] { return raw.calls && typed.calls && form.calls && put.calls; }));
  EXPECT_EQ(raw.text, R"(POST:{"a":1})");
  EXPECT_EQ(form.text, "POST:name=a%20b&v=1%262");
  EXPECT_EQ(put.text, "PUT:put body");
  for (auto& s : seen()) {
    if (s.body == R"({"a":1})") { EXPECT_EQ(Header(s, "Content-Type"), "application/json"); }
    if (s.body == "x") { EXPECT_EQ(Header(s, "Content-Type"), "<none>"); }
    if (s.body.rfind("name=", 0) == 0) { EXPECT_EQ(Header(s, "Content-Type"), "application/x-www-form-urlencoded"); }
    if (s.method == "PUT") {
      EXPECT_EQ(Header(s, "Content-Type"), "application/json;charset=utf-8");
    }
  }
}

TEST_F(HttpClientTest, HeadHasNoBodyAndRedirectsAreFollowed) {
  Result head, moved, notModified;
  HttpClient::Head(Url("/ok"), Into(head));
  HttpClient::Get(Url("/moved"), Into(moved));
  HttpClient::Get(Url("/see-other"), Into(notModified));
  ASSERT_TRUE(Pump([&] { return head.calls && moved.calls && notModified.calls; }));
  EXPECT_EQ(head.code, 200);
  EXPECT_EQ(head.text, "");
  EXPECT_EQ(moved.code, 200);
  EXPECT_EQ(moved.text, "hello");
  // A 3xx that is not followed is an answer, not an error.
  EXPECT_EQ(notModified.code, 304);
  EXPECT_FALSE(notModified.ok);
  EXPECT_EQ(notModified.calls, 1);
}

TEST_F(HttpClientTest, FailureWarningNeverShowsCredentials) {
  Result r;
  HttpClient::Get("http://user:secret@127.0.0.1:" + std::to_string(port_) + "/missing?token=abc&id=7",
                  Into(r));
  ASSERT_TRUE(Pump([&] { return r.calls == 1; }));
  ASSERT_EQ(CountLogs(engine::LogType::Warning, "IGet"), 1);
  EXPECT_EQ(CountLogs("secret"), 0);
  EXPECT_EQ(CountLogs("abc"), 0);
  EXPECT_EQ(CountLogs("token=***"), 1);
}

TEST_F(HttpClientTest, TextStaysReadableAfterTheBufferIsReleased) {
  std::optional<HttpRet> kept;
  HttpClient::Get(Url("/ok"), [&](HttpRet& ret) {
    (void)ret.text();
    kept = ret;
  });
  ASSERT_TRUE(Pump([&] { return kept.has_value(); }));
  EXPECT_TRUE(kept->downloadHandler->released());
  EXPECT_EQ(kept->text(), "hello");
}

TEST_F(HttpClientTest, SceneChangeEndsARunningRequestWithoutACallback) {
  Result r;
  HttpClient::Get(Url("/stall"), 5, Into(r));
  Frames(2);
  rt().LoadScene();
  Frames(2);
  EXPECT_FALSE(engine::GameObject::Find("HttpClient"));
  Frames(5);
  EXPECT_EQ(r.calls, 0);
}

TEST_F(HttpClientTest, ManyRequestsRunAtOnce) {
  std::vector<Result> results(20);
  for (auto& r : results) HttpClient::Get(Url("/ok"), Into(r));
  ASSERT_TRUE(Pump([&] {
    for (auto& r : results)
      if (r.calls != 1) return false;
    return true;
  }));
}

// Reads one raw request, so the order of its header lines shows.
TEST_F(HttpClientTest, HeadersGoOutInTheCallersOrder) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(fd, 1), 0);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  std::string raw;
  std::thread peer([&] {
    int c = accept(fd, nullptr, nullptr);
    char buf[4096];
    while (raw.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      raw.append(buf, static_cast<size_t>(n));
    }
    const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    send(c, reply, sizeof reply - 1, 0);
    close(c);
  });
  Result r;
  HttpClient::Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/h", Into(r),
                  HttpClient::Headers{{"X-Zulu", "1"}, {"X-Alpha", "2"}, {"X-Mike", "3"}});
  bool done = Pump([&] { return r.calls == 1; });
  peer.join();
  close(fd);
  ASSERT_TRUE(done);
  EXPECT_EQ(r.text, "ok");
  auto z = raw.find("X-Zulu: 1"), a = raw.find("X-Alpha: 2"), m = raw.find("X-Mike: 3");
  ASSERT_NE(z, std::string::npos) << raw;
  EXPECT_LT(z, a);
  EXPECT_LT(a, m);
  EXPECT_EQ(raw.find("application/json"), std::string::npos);
}

TEST(RedactUrl, KeepsHostAndPathOnly) {
  EXPECT_EQ(Zelkor::Core::RedactUrl("https://u:p@h.example/a/b?k=v&x=1#f"),
            "https://h.example/a/b?k=***&x=***");
  EXPECT_EQ(Zelkor::Core::RedactUrl("http://h/p"), "http://h/p");
  EXPECT_EQ(Zelkor::Core::RedactUrl("http://h/p?flag"), "http://h/p?flag");
}

}  // namespace
