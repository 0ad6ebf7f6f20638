#pragma once
// One round of time requests for a credential: every source is asked at once
// and the first positive answer wins. A round whose first time comes 10 s or
// more after its start is run once more (the time may be stale by then).
// Answers carry their round, so a late answer of a restarted round changes
// nothing.
#include <functional>
#include <memory>
#include <string>

class CosTime : public std::enable_shared_from_this<CosTime> {
 public:
  using CallBackTime = std::function<void(int64_t)>;

  static std::shared_ptr<CosTime> Make();
  // Starts a round; the receiver is called exactly once, with the time or
  // with a value of 0 or less.
  void GetTime(const std::string& region, CallBackTime callBackTime);
  void TimeReq(const std::string& url, bool googleSource);
  void RunCallBack(int64_t t);

  // The time in an answer: the text itself (Google's source) or the "time"
  // member of a JSON object, first 10 characters as a whole number; 0 when
  // there is none.
  static int64_t ReadTime(const std::string& body, bool googleSource);

  int reqCount = 0;
  std::string m_region;
  double startTime = 0;
  int reTryCount = 2;
  bool isRunCallBack = false;

 private:
  CosTime() = default;
  void OnAnswer(int round, bool ok, const std::string& body, const std::string& url,
                const std::string& msg, bool googleSource);

  CallBackTime callBackTime;
  int round_ = 0;
  int64_t lastValue_ = 0;
};
