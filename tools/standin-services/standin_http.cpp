/*
 * Runs a local HTTP server on a background thread and answers from tables that can be changed
 * while it runs. Start binds, launches the thread and waits until it accepts; Stop wakes stalled
 * requests, then ends the thread. Requests on added routes go through Serve, which copies the
 * route's handler, mode and stall time under mutex_, then either answers as the mode demands or
 * calls the handler. The mutex is not held during a handler, since the time handlers lock it
 * again.
 */
#include "tools/standin-services/standin_http.h"

#include <httplib.h>

#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace standin {

namespace {
struct ModeName_ {
  Mode mode;
  const char* name;
};
// ParseMode and ModeName both read this table, so a mode left out of it could not be switched on
// by name and would print as "?".
constexpr ModeName_ kModes[] = {
    {Mode::Ok, "ok"},         {Mode::Fail, "fail"},   {Mode::NotFound, "notfound"},
    {Mode::FailOnce, "failonce"}, {Mode::Stall, "stall"}, {Mode::Bad, "bad"},
    {Mode::Short, "short"},   {Mode::Empty, "empty"}, {Mode::Millis, "millis"},
    {Mode::Array, "array"},
};

int64_t SystemNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}
// RFC 1123, as servers send it.
std::string HttpDate(int64_t unix) {
  time_t t = static_cast<time_t>(unix);
  tm utc{};
  gmtime_r(&t, &utc);
  char buf[64];
  // 1700000000 gives "Tue, 14 Nov 2023 22:13:20 GMT", 29 characters, which fits buf. The day and
  // month names follow the process locale.
  std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return buf;
}
}  // namespace

std::optional<Mode> ParseMode(const std::string& name) {
  for (auto& m : kModes)
    if (name == m.name) return m.mode;
  return std::nullopt;
}

const char* ModeName(Mode mode) {
  for (auto& m : kModes)
    if (m.mode == mode) return m.name;
  return "?";
}

HttpStandin::HttpStandin() : server_(std::make_unique<httplib::Server>()) {}

HttpStandin::~HttpStandin() { Stop(); }

bool HttpStandin::Start(int port) {
  // Switches for scripts: /__standin/mode?route=/time_json.php&mode=fail,
  // /__standin/time?value=1700000000.
  server_->Get("/__standin/mode", [this](const httplib::Request& req, httplib::Response& res) {
    auto mode = ParseMode(req.get_param_value("mode"));
    // An unknown mode or a missing route gives 400 and changes no switch. The route need not exist
    // yet, as modes are stored by path.
    if (!mode || !req.has_param("route")) {
      res.status = 400;
      return;
    }
    SetMode(req.get_param_value("route"), *mode);
    res.set_content("ok", "text/plain");
  });
  server_->Get("/__standin/time", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string v = req.get_param_value("value");
    if (v.empty()) SetTime(std::nullopt);
    else SetTime(std::stoll(v));
    res.set_content("ok", "text/plain");
  });
  server_->set_keep_alive_max_count(1);
  server_->set_read_timeout(5, 0);
  server_->set_write_timeout(5, 0);
  // Both branches leave -1 on failure. Binding before the thread starts lets Start report that to
  // its caller.
  port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                    : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the accept loop runs would be lost.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void HttpStandin::Stop() {
  {
    // Setting the flag under the mutex keeps a stalled request from testing it, missing the notify
    // and sleeping out its full time.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stall_cv_.notify_all();
  if (server_) server_->stop();
  // The listening thread returns only after its workers finish, so stalled requests must be woken
  // first. A second Stop finds nothing to join.
  if (thread_.joinable()) thread_.join();
}

std::string HttpStandin::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void HttpStandin::AddRoute(const std::string& path, Handler handler) {
  {
    std::lock_guard lock(mutex_);
    bool known = routes_.count(path) > 0;
    routes_[path] = std::move(handler);
    // A known path is already registered with the server, and its callback looks the handler up by
    // path on each request, so replacing the table entry is enough.
    if (known) return;
  }
  auto serve = [this, path](const httplib::Request& req, httplib::Response& res) {
    Serve(path, req, res);
  };
  server_->Get(path, serve);
  server_->Post(path, serve);
  server_->Put(path, serve);
}

void HttpStandin::AddRoute(const std::string& path, RequestHandler handler) {
  {
    std::lock_guard lock(mutex_);
    request_routes_[path] = std::move(handler);
  }
  // The plain table entry stands for the path's registration with the server.
  AddRoute(path, Handler{});
}

std::string HttpStandin::Incoming::Header(const std::string& name) const {
  auto it = headers.find(name);
  return it == headers.end() ? "" : it->second;
}

void HttpStandin::SetMode(const std::string& path, Mode mode) {
  std::lock_guard lock(mutex_);
  modes_[path] = mode;
}

void HttpStandin::SetStallSeconds(double seconds) {
  std::lock_guard lock(mutex_);
  stall_seconds_ = seconds;
}

void HttpStandin::SetTime(std::optional<int64_t> unix) {
  std::lock_guard lock(mutex_);
  time_ = unix;
}

void HttpStandin::SetRouteTime(const std::string& path, int64_t unix) {
  std::lock_guard lock(mutex_);
  route_times_[path] = unix;
}

int64_t HttpStandin::TimeFor(const std::string& path) const {
  std::lock_guard lock(mutex_);
  // The route's own time wins, then the common time, then the system clock.
  if (auto it = route_times_.find(path); it != route_times_.end()) return it->second;
  return time_.value_or(SystemNow());
}

int HttpStandin::Hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

void HttpStandin::ResetHits() {
  std::lock_guard lock(mutex_);
  hits_.clear();
}

void HttpStandin::Serve(const std::string& path, const httplib::Request& req,
                        httplib::Response& res) {
  Handler handler;
  RequestHandler requestHandler;
  Mode mode = Mode::Ok;
  double stall = 0;
  int hit = 0;
  {
    std::lock_guard lock(mutex_);
    hit = ++hits_[path];
    if (auto it = modes_.find(path); it != modes_.end()) mode = it->second;
    handler = routes_[path];
    if (auto it = request_routes_.find(path); it != request_routes_.end()) requestHandler = it->second;
    stall = stall_seconds_;
  }
  switch (mode) {
    case Mode::Fail:
      res.status = 500;
      res.set_content("stand-in failure", "text/plain");
      return;
    case Mode::NotFound:
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    case Mode::FailOnce:
      // Only the first hit since the start or the last ResetHits fails, so a retry gets the normal
      // answer.
      if (hit == 1) {
        res.status = 500;
        res.set_content("stand-in failure", "text/plain");
        return;
      }
      break;
    case Mode::Stall: {
      std::unique_lock lock(mutex_);
      // Waiting releases mutex_, so other routes keep answering. Stop ends the wait early through
      // stopping_, and either way the normal answer follows.
      stall_cv_.wait_for(lock, std::chrono::duration<double>(stall), [this] { return stopping_; });
      break;
    }
    // These three bodies go out with httplib's default status 200 and, like the errors above,
    // without the Date header set at the end.
    case Mode::Bad: res.set_content("<<not a time>> {{", "text/plain"); return;
    case Mode::Short: res.set_content("12345", "text/plain"); return;
    case Mode::Empty: res.set_content("", "text/plain"); return;
    // Millis and Array land here; the time handlers look the mode up again and shape the body
    // themselves.
    default: break;
  }
  std::multimap<std::string, std::string> params(req.params.begin(), req.params.end());
  Answer a{404, "no route", "text/plain"};
  // A request handler outranks a plain one; the 404 remains only when both are empty.
  if (requestHandler) {
    Incoming in{req.method, params, req.body, {}};
    for (const auto& [name, value] : req.headers) in.headers.emplace(name, value);
    a = requestHandler(in);
  } else if (handler) {
    a = handler(params, req.body);
  }
  res.status = a.status;
  // The header carries the route's time too, so a client that reads Date sees the clock set for
  // this path.
  res.set_header("Date", HttpDate(TimeFor(path)));
  res.set_content(a.body, a.contentType.c_str());
}

void HttpStandin::AddTimeRoutes() {
  // Each time route knows the Millis and Array switches of its own path.
  auto value = [this](const std::string& path) {
    Mode mode = Mode::Ok;
    {
      std::lock_guard lock(mutex_);
      if (auto it = modes_.find(path); it != modes_.end()) mode = it->second;
    }
    // TimeFor locks mutex_ itself, so the block above must have released it.
    int64_t t = TimeFor(path);
    // With t at 1700000000, Millis gives 1700000000123 and the other modes give 1700000000.
    return std::make_pair(mode, mode == Mode::Millis ? std::to_string(t * 1000 + 123)
                                                     : std::to_string(t));
  };
  // A lambda with two parameters fits only the Handler overload of AddRoute. Array mode answers
  // [{"time":1700000000}] here.
  AddRoute("/time_json.php", [value](auto&, auto&) {
    auto [mode, v] = value("/time_json.php");
    if (mode == Mode::Array) return Answer{200, fmt::format("[{{\"time\":{}}}]", v), "application/json"};
    return Answer{200, fmt::format("{{\"code\":0,\"time\":{}}}", v), "application/json"};
  });
  AddRoute("/checktime", [value](auto&, auto&) {
    auto [mode, v] = value("/checktime");
    return Answer{200, fmt::format("<?xml version=\"1.0\"?><root><s>o</s><t>{}</t></root>", v),
                  "text/xml"};
  });
  AddRoute("/api/ct.do", [value](auto&, auto&) {
    auto [mode, v] = value("/api/ct.do");
    if (mode == Mode::Array) return Answer{200, fmt::format("[{}]", v), "application/json"};
    return Answer{200, fmt::format("{{\"currentTime\":{},\"code\":\"1\"}}", v), "application/json"};
  });
  AddRoute("/taobao/time", [value](auto&, auto&) {
    auto [mode, v] = value("/taobao/time");
    return Answer{200, fmt::format("{{\"api\":\"mtop.common.getTimestamp\",\"v\":\"*\",\"ret\":[\"SUCCESS\"],\"data\":{{\"t\":\"{}\"}}}}", v),
                  "application/json"};
  });
  AddRoute("/play/log/timestamp", [value](auto&, auto&) {
    return Answer{200, value("/play/log/timestamp").second, "text/plain"};
  });
  // The fraction is added as text, so 1700000000 is sent as 1700000000.25.
  AddRoute("/akamai", [value](auto&, auto&) {
    return Answer{200, value("/akamai").second + ".25", "text/plain"};
  });
}

}  // namespace standin
