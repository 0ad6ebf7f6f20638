#pragma once
// Loopback stand-in for the maker's web services and the HTTP time
// sources. Routes answer normally, or fail, stall or answer badly when a
// switch says so; new services add a route of their own.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace standin {

// How a route answers.
enum class Mode {
  Ok,        // the normal answer
  Fail,      // HTTP 500
  NotFound,  // HTTP 404
  FailOnce,  // HTTP 500 once, then the normal answer
  Stall,     // holds the request for the stall time, then answers normally
  Bad,       // a body that is neither JSON, XML nor a number
  Short,     // a value shorter than a time
  Empty,     // an empty body
  Millis,    // time routes: the time in milliseconds (13 digits)
  Array,     // JSON routes: a JSON array instead of an object
};

std::optional<Mode> ParseMode(const std::string& name);
const char* ModeName(Mode mode);

struct Answer {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
};

class HttpStandin {
 public:
  // A route's normal answer to a request with these query parameters.
  using Handler = std::function<Answer(const std::multimap<std::string, std::string>& params,
                                       const std::string& body)>;

  // What a route that checks its callers sees of a request.
  struct Incoming {
    std::string method;
    std::multimap<std::string, std::string> params;
    std::string body;
    // Names as sent; the first value of each.
    std::map<std::string, std::string> headers;
    std::string Header(const std::string& name) const;
  };
  using RequestHandler = std::function<Answer(const Incoming& request)>;

  HttpStandin();
  ~HttpStandin();
  HttpStandin(const HttpStandin&) = delete;
  HttpStandin& operator=(const HttpStandin&) = delete;

  // Starts on 127.0.0.1; port 0 takes a free one. False when it cannot bind.
  bool Start(int port = 0);
  void Stop();
  int port() const { return port_; }
  std::string Url(const std::string& path) const;

  // Adds (or replaces) a route for GET, POST, PUT and HEAD.
  void AddRoute(const std::string& path, Handler handler);
  // The same for a route that reads the request's headers and method.
  void AddRoute(const std::string& path, RequestHandler handler);
  // Adds the time routes: "/time_json.php", "/checktime", "/api/ct.do",
  // "/taobao/time", "/play/log/timestamp" and "/akamai".
  void AddTimeRoutes();

  void SetMode(const std::string& path, Mode mode);
  void SetStallSeconds(double seconds);
  // The time the time routes report: fixed, or the system's time when unset.
  void SetTime(std::optional<int64_t> unix);
  // A route's own time, in place of the common one.
  void SetRouteTime(const std::string& path, int64_t unix);
  int64_t TimeFor(const std::string& path) const;
  int Hits(const std::string& path) const;
  void ResetHits();

 private:
  void Serve(const std::string& path, const httplib::Request& req, httplib::Response& res);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stall_cv_;
  bool stopping_ = false;
  std::map<std::string, Handler> routes_;
  std::map<std::string, RequestHandler> request_routes_;
  std::map<std::string, Mode> modes_;
  std::map<std::string, int> hits_;
  std::map<std::string, int64_t> route_times_;
  std::optional<int64_t> time_;
  double stall_seconds_ = 30;
};

}  // namespace standin
