#pragma once
// A small helper component for plain GETs and for the "Date" header of a
// server, on its own persistent object "HttpRequestManager".
#include <cstdint>
#include <functional>
#include <string>

#include "engine/component.h"

class HttpRequestManager : public engine::Behaviour {
  ZK_COMPONENT(HttpRequestManager, engine::Behaviour)
 public:
  static HttpRequestManager* Instance();

  // GET; the body goes to FinishCallBack. A failure (or more than 10 s of
  // frames) logs, and hands the error text on when FailedDefaultInit is set.
  void Request(const std::string& URL, std::function<void(const std::string&)> FinishCallBack,
               bool FailedDefaultInit = false, std::function<void()> FailedRequest = nullptr);
  // HEAD with a 10 s time-out; the "Date" header as seconds from
  // 1970-01-01 08:00 local wall time, or 0.
  void GetServerTime(const std::string& url, std::function<void(int64_t)> FinishCallBack);

  static int64_t SecondsFromCstEpoch(int64_t unixSeconds);

 private:
  engine::Routine RequestRoutine(std::string URL, std::function<void(const std::string&)> finish,
                                 bool failedDefaultInit);
  engine::Routine ServerTimeRoutine(std::string url, std::function<void(int64_t)> finish);
};
