/*
 * Obtains a time in whole seconds from one or two web sources and hands a single value to a
 * receiver. GetTime opens a round and TimeReq sends and counts its requests. OnAnswer then ends
 * the round, restarts it or waits for the other source. The fields describe the current round
 * only, except reTryCount and lastValue_, which carry over a restart.
 */
#include "services/cos_time.h"

#include "core/http_client.h"
#include "core/json/json_util.h"
#include "core/logging/log.h"
#include "engine/runtime.h"
#include "services/cos_settings.h"
#include "services/cos_tips.h"

std::shared_ptr<CosTime> CosTime::Make() {
  // The constructor is private, so make_shared cannot be used; TimeReq needs a shared owner for
  // shared_from_this.
  return std::shared_ptr<CosTime>(new CosTime());
}

int64_t CosTime::ReadTime(const std::string& body, bool googleSource) {
  std::string text;
  if (googleSource) {
    text = body;
  } else {
    auto j = Zelkor::Core::JsonUtil::Parse(body, "time_json");
    if (!j || !j->is_object() || !j->contains("time")) return 0;
    const auto& t = (*j)["time"];
    text = t.is_string() ? t.get<std::string>() : t.dump();
  }
  // Only the leading ten digits count, so a millisecond text like "1700000000123" gives
  // 1700000000. A shorter text or a non-digit among the ten gives 0.
  if (text.size() < 10) return 0;
  int64_t value = 0;
  for (size_t i = 0; i < 10; ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

void CosTime::GetTime(const std::string& region, CallBackTime receiver) {
  // Raised first, so that answers still on their way fail the round check and cannot disturb the
  // counters reset below.
  ++round_;
  startTime = engine::Time::realtimeSinceStartup();
  reqCount = 0;
  isRunCallBack = false;
  m_region = region;
  callBackTime = std::move(receiver);
  if (region == "ap-hongkong") {
    TimeReq(CosSettings::timeHostGoogle + "/play/log/timestamp", true);
    TimeReq(CosSettings::timeHostHK + "/time_json.php", false);
  } else {
    TimeReq(CosSettings::timeHostCN + "/time_json.php", false);
  }
}

void CosTime::TimeReq(const std::string& url, bool googleSource) {
  ++reqCount;
  // The captured pointer keeps the object alive until the answer arrives, even if the caller has
  // dropped its own.
  auto self = shared_from_this();
  const int round = round_;
  Zelkor::Core::HttpClient::Get(url, [self, round, url, googleSource](Zelkor::Core::HttpRet& ret) {
    self->OnAnswer(round, ret.isOk(), ret.isOk() ? ret.text() : std::string(), url, ret.msg,
                   googleSource);
  });
}

void CosTime::OnAnswer(int round, bool ok, const std::string& body, const std::string& url,
                       const std::string& msg, bool googleSource) {
  if (round != round_) return;  // a round that was started over
  --reqCount;
  if (isRunCallBack) return;
  const int64_t t = ok ? ReadTime(body, googleSource) : 0;
  if (ok) lastValue_ = t;
  if (t > 0) {
    // reTryCount starts at 2: the first slow round lowers it to 1 and restarts, a second lowers it
    // to 0 and its time is accepted.
    if (engine::Time::realtimeSinceStartup() - startTime >= 10 && --reTryCount > 0) {
      GetTime(m_region, std::move(callBackTime));
      return;
    }
    RunCallBack(t);
    return;
  }
  // Another source may still deliver a time, so failure waits for the last answer.
  if (reqCount > 0) return;
  Log::e("CosTimeError", Zelkor::Core::RedactUrl(url) + " get time fail");
  if (!msg.empty()) CosAnalytics::CosExc("CosTimeError", msg);
  // If a restarted round gets no answer at all, this still holds the time of the slow round before
  // it.
  RunCallBack(lastValue_);
}

void CosTime::RunCallBack(int64_t t) {
  isRunCallBack = true;
  // Emptied before the call, so a receiver that starts a new round from inside does not lose its
  // new callback.
  auto receiver = std::move(callBackTime);
  callBackTime = nullptr;
  if (receiver) receiver(t);
}
