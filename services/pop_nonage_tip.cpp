#include "services/pop_nonage_tip.h"

#include <ctime>

#include "core/sdk_tools_channel.h"
#include "core/sdk_tools_time.h"
#include "engine/application.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "services/auth_data.h"
#include "services/authentication_flow.h"
#include "services/holiday_calendar.h"
#include "services/nonage_checker.h"
#include "services/sdk_prefab.h"
#include "services/service_hosts.h"
#include "services/www_request.h"

ZK_REGISTER_COMPONENT(Pop_NonageTip);

namespace {

engine::Ref<Pop_NonageTip> g_nonageTip;
engine::Ref<WWWRequest> g_request;
constexpr const char* kCalendarPath = "/api/getHolidayDate.php";

std::tm LocalTm(int64_t unix) {
  std::time_t t = static_cast<std::time_t>(unix);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

std::string Format(const std::tm& tm, const char* format) {
  char buf[32];
  std::strftime(buf, sizeof buf, format, &tm);
  return buf;
}

void Decide(const std::optional<HolidayAndNotRestDay>& calendar, const std::tm& today,
            const std::function<void()>& closeAction) {
  if (calendar && calendar->AllowsPlay(Format(today, "%Y%m%d"), today.tm_wday)) {
    if (closeAction) closeAction();
    return;
  }
  Pop_NonageTip::Open(closeAction);
}

// The clock is judged only once it is trusted (or after a bounded wait):
// a clock that still reads its start value would block or free a minor at
// random.
engine::Routine CheckWindow(std::function<void()> closeAction) {
  const double until = engine::Time::realtimeSinceStartup() + Pop_NonageTip::kTrustedTimeWait;
  while (!Z_SDK::Tools::IsGetServerTime() && engine::Time::realtimeSinceStartup() < until)
    co_await engine::NextFrame();
  const int64_t now = Z_SDK::Tools::GetServerTime();
  const std::tm today = LocalTm(now);
  if (today.tm_hour != 20) {
    Pop_NonageTip::Open(closeAction);
    co_return;
  }
  if (auto cache = LocalHolidayAndNotRestDay::Load();
      cache && Format(LocalTm(cache->getTime), "%y-%m-%d") == Format(today, "%y-%m-%d")) {
    Decide(HolidayAndNotRestDay::Parse(cache->msg), today, closeAction);
    co_return;
  }
  if (!g_request) g_request = engine::Ref<WWWRequest>(WWWRequest::Create("RequestRestTime"));
  const std::string url = ComplianceUrl(ComplianceServiceHosts().web, kCalendarPath);
  if (url.empty()) {
    Pop_NonageTip::Open(closeAction);
    co_return;
  }
  g_request->StartCoroutine(
      g_request->IRequest(url, [now, today, closeAction](const std::string& text) {
        auto calendar = HolidayAndNotRestDay::Parse(text);
        // Only a calendar that reads is kept: a failed fetch is tried again at
        // the next check instead of blocking the rest of the day.
        if (calendar) LocalHolidayAndNotRestDay{now, text}.Save();
        Decide(calendar, today, closeAction);
      }));
}

}  // namespace

void Pop_NonageTip::Bind(engine::TypeBuilder<Pop_NonageTip>& b) {
  b.Field("Btn_Know", &Pop_NonageTip::Btn_Know).Field("texts", &Pop_NonageTip::texts);
}

Pop_NonageTip* Pop_NonageTip::instance() {
  return g_nonageTip.get();
}

void Pop_NonageTip::IfNeedOpen(std::function<void()> closeAction) {
  NonageChecker* checker = NonageChecker::Ensure();
  if (g_nonageTip) return;
  const std::string id = AuthData::GetIDNumber();
  if (id.empty() || CalculateAge(id) < 18) {
    (void)checker;
    IsNotNonageTimeOpen(std::move(closeAction));
    return;
  }
  // An adult: the overlay goes, unless another pop-up is still on it.
  if (Authentication_Flow::ChildList().empty()) Authentication_Flow::DestroyRoot();
  if (closeAction) closeAction();
}

void Pop_NonageTip::IsNotNonageTimeOpen(std::function<void()> closeAction) {
  NonageChecker* host = NonageChecker::Ensure();
  host->StartCoroutine(CheckWindow(std::move(closeAction)), "NonageWindow");
}

Pop_NonageTip* Pop_NonageTip::Open(std::function<void()> closeAction) {
  if (g_nonageTip) return g_nonageTip.get();
  engine::GameObject* made = InstantiateSdkPrefab("Prefab/Pop_NonageTip");
  if (!made) return nullptr;
  Authentication_Flow::AddChild(made->transform(), true);
  auto* pop = made->GetComponent<Pop_NonageTip>();
  if (!pop) return nullptr;
  g_nonageTip = engine::Ref<Pop_NonageTip>(pop);
  pop->closeAction = std::move(closeAction);
  return pop;
}

void Pop_NonageTip::Close() {
  if (g_nonageTip.get() == this) g_nonageTip.reset();
  auto action = std::move(closeAction);
  closeAction = nullptr;
  Authentication_Flow::RemoveChild(gameObject()->transform());
  if (action) action();
}

void Pop_NonageTip::Start() {
  ShowAnim();
  StartCoroutine(Zelkor::WaitSdkFont(texts));
}

void Pop_NonageTip::OnEnable() {
  if (Btn_Know)
    knowListener_ = Btn_Know->onClick.AddListener([self = engine::Ref<Pop_NonageTip>(this)] {
      if (!self) return;
      self->Close();
      Z_SDK::Tools::ExitGame();
      // Where the Java layer does not end the process (the desktop), the
      // program must: the notice is gone and nothing else stops the minor.
      engine::Application::Quit();
    });
}

void Pop_NonageTip::OnDisable() {
  if (Btn_Know && knowListener_ >= 0) Btn_Know->onClick.RemoveListener(knowListener_);
  knowListener_ = -1;
}
