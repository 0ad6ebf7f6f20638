#include "core/get_server_time.h"

#include <cmath>
#include <memory>
#include <thread>

#include <fmt/format.h>

#include "core/date_time.h"
#include "core/http_time_client.h"
#include "core/logging/log.h"
#include "core/ntp_time_client.h"
#include "core/sdk_bridge.h"
#include "core/sdk_tools_channel.h"
#include "core/sdk_tools_time.h"
#include "core/server_time_util.h"
#include "core/threading/loom.h"
#include "core/time_workers.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/runtime.h"

namespace Z_SDK {

namespace {

std::atomic<int64_t> g_base{0};
std::atomic<bool> g_trusted{false};
std::atomic<bool> g_accepted{false};
std::atomic<int> g_utcOffset{0};
std::atomic<int64_t> g_elapsed{0};
bool g_isInit = false;
std::thread::id g_mainThread = std::this_thread::get_id();
std::weak_ptr<int> g_publisher;

// Keeps the workers' copy of the seconds since start fresh every frame.
void EnsurePublisher() {
  if (!g_publisher.expired()) return;
  auto token = std::make_shared<int>(0);
  g_publisher = token;
  engine::Runtime::Get().AddSystem(engine::FramePhase::EarlyUpdate,
                                   [token] { (void)GetServerTime::SecondsSinceStart(); });
}

// Where the waiting routine runs when the SDK facade offers no component.
class ServerTimeHost : public engine::Behaviour {
  ZK_COMPONENT(ServerTimeHost, engine::Behaviour)
};

engine::Component* RoutineHost() {
  if (auto* host = Bridge().RoutineHost()) return host;
  static engine::Ref<ServerTimeHost> fallback;
  if (!fallback) {
    auto* object = engine::GameObject::Create("[ServerTime]");
    engine::DontDestroyOnLoad(object);
    fallback = object->AddComponent<ServerTimeHost>();
  }
  return fallback.get();
}

}  // namespace

ZK_REGISTER_COMPONENT(ServerTimeHost);

int64_t GetServerTime::NTPServerTime() { return g_base.load(std::memory_order_acquire); }
void GetServerTime::set_NTPServerTime(int64_t value) { g_base.store(value, std::memory_order_release); }
bool GetServerTime::IsGetServerTime() { return g_trusted.load(std::memory_order_acquire); }
void GetServerTime::set_IsGetServerTime(bool value) { g_trusted.store(value, std::memory_order_release); }
int GetServerTime::UTC_Offset() { return g_utcOffset.load(); }
void GetServerTime::set_UTC_Offset(int value) { g_utcOffset.store(value); }

int64_t GetServerTime::SecondsSinceStart() {
  if (std::this_thread::get_id() == g_mainThread) {
    auto whole = static_cast<int64_t>(std::floor(engine::Time::realtimeSinceStartup()));
    g_elapsed.store(whole, std::memory_order_release);
    return whole;
  }
  return g_elapsed.load(std::memory_order_acquire);
}

int64_t GetServerTime::LocalTime() {
  int64_t ms = engine::Runtime::Get().clock().UtcNowMilliseconds();
  int64_t whole = ms / 1000, rest = ms % 1000;
  if (rest < 0) {
    rest += 1000;
    --whole;
  }
  if (rest > 500 || (rest == 500 && (whole & 1))) ++whole;
  return whole;
}

bool GetServerTime::HaveNetWork() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void GetServerTime::DataStandardTime() {
  if (g_isInit) return;
  g_mainThread = std::this_thread::get_id();
  Loom::Initialize();
  EnsurePublisher();
  (void)SecondsSinceStart();
  g_isInit = true;
  set_IsGetServerTime(false);
  set_NTPServerTime(LocalTime());

  int offset = engine::PlayerPrefs::GetInt("utcOffset", 0);
  if (offset < 1) {
    int device = engine::Runtime::Get().clock().LocalUtcOffsetSeconds();
    offset = (device / 3600) * 3600;  // whole hours, toward zero
    engine::PlayerPrefs::SetInt("utcOffset", offset);
  }
  set_UTC_Offset(offset);

  if (Tools::IsMiniGame()) return;

  auto local = DateTimeExtension::ToDateTime(NTPServerTime(), true);
  Log::i(fmt::format("===本地时间:{}   [{}] 时区:{} ({}小时)", NTPServerTime(),
                     local ? DateTimeExtension::To_yyyy_MM_dd_HH_mm_ss(*local) : "",
                     UTC_Offset(), UTC_Offset() / 3600));
  StartRoutineHttpTime();
  g_isInit = true;
}

void GetServerTime::StartRoutineHttpTime() { RoutineHost()->StartCoroutine(IEGetHttpTime()); }

engine::Routine GetServerTime::IEGetHttpTime() {
  while (!HaveNetWork()) co_await engine::NextFrame();
  HttpTimeClient::GetHttpTimeAsync();
  GetNtpTime();
}

void GetServerTime::GetHttpTime() { HttpTimeClient::GetHttpTimeAsync(); }

void GetServerTime::GetNtpTime() { NTPTimeClient::GetTimeAsync(); }

void GetServerTime::SetGetTime(int64_t serverTime) {
  bool expected = false;
  if (!g_accepted.compare_exchange_strong(expected, true)) return;
  auto local = DateTimeExtension::ToDateTime(serverTime, true);
  Log::i(fmt::format("===服务器时间:== {}   [{}]", serverTime,
                     local ? DateTimeExtension::To_yyyy_MM_dd_HH_mm_ss(*local) : ""));
  // The base goes back by the seconds already run, so now reads the agreed
  // time at this moment instead of running ahead of it.
  set_NTPServerTime(serverTime - SecondsSinceStart());
  set_IsGetServerTime(true);
  (void)Tools::InstallDay();
}

void GetServerTime::SetServerTimeOk() {
  g_accepted.store(true);
  set_IsGetServerTime(true);
}

void GetServerTime::Shutdown() {
  TimeWorkers::StopAll();
  ServerTimeUtil::Clear();
  g_isInit = false;
  g_accepted.store(false);
  set_IsGetServerTime(false);
  set_NTPServerTime(0);
  set_UTC_Offset(0);
  g_elapsed.store(0);
}

}  // namespace Z_SDK
