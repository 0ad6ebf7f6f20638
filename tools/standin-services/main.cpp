// The loopback stand-in for the maker's web services, time sources and the
// cloud-save credential service with its object store, as a
// program: tests start it, and so does scripts/run for a machine without
// network.
//
//   standin-services [--http-port N] [--ntp-port N] [--time UNIX]
//                    [--mode ROUTE=MODE]... [--ntp-mode MODE] [--stall SECONDS]
//                    [--review JSON]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tools/standin-services/standin_compliance.h"
#include "tools/standin-services/standin_cos.h"
#include "tools/standin-services/standin_http.h"
#include "tools/standin-services/standin_ntp.h"
#include "tools/standin-services/standin_player_extras.h"
#include "tools/standin-services/standin_review.h"

namespace {
// The handler does nothing but set this flag, since little else may be done inside a signal
// handler; the loop at the end of main polls it.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
  g_stop = 1;
}

int Usage() {
  std::fprintf(stderr,
               "usage: standin-services [--http-port N] [--ntp-port N] [--time UNIX]\n"
               "                        [--mode ROUTE=MODE]... [--ntp-mode MODE] [--stall S]\n"
               "                        [--review JSON]\n"
               "modes: ok fail notfound failonce stall bad short empty millis array\n"
               "ntp modes: ok silent short zero badmode badstratum zerostamp long\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  int httpPort = 0, ntpPort = 0;
  standin::HttpStandin http;
  standin::NtpStandin ntp;
  http.AddTimeRoutes();
  standin::CosStandin cos(http);
  std::string review = standin::DefaultReviewSetting();
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the option's value and steps i past it, so the loop doesn't read the value as an
    // option. At the end of the arguments it gives an empty string, which atoi turns into 0, the
    // ports' starting value.
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--http-port") {
      httpPort = std::atoi(next().c_str());
    } else if (a == "--ntp-port") {
      ntpPort = std::atoi(next().c_str());
    } else if (a == "--time") {
      // Both servers get the same time, so the HTTP and NTP answers start from one setting.
      int64_t t = std::atoll(next().c_str());
      http.SetTime(t);
      ntp.SetTime(t);
    } else if (a == "--stall") {
      http.SetStallSeconds(std::atof(next().c_str()));
    } else if (a == "--mode") {
      std::string v = next();
      auto eq = v.find('=');
      // Splits at the first '='. Without one there is no mode, and the usage text is printed just
      // as for a name ParseMode rejects.
      auto mode = eq == std::string::npos ? std::nullopt : standin::ParseMode(v.substr(eq + 1));
      if (!mode) return Usage();
      http.SetMode(v.substr(0, eq), *mode);
    } else if (a == "--review") {
      review = next();
    } else if (a == "--ntp-mode") {
      auto mode = standin::ParseNtpMode(next());
      if (!mode) return Usage();
      ntp.SetMode(*mode);
    } else {
      return Usage();
    }
  }
  // Waits until the arguments are read because --review may replace the default. This and the
  // routes below are added before Start, so they are in place when the first request arrives.
  standin::AddReviewSettingRoute(http, review);
  standin::ComplianceStandin compliance(http);
  standin::AddPlayerExtrasRoutes(http);
  if (!http.Start(httpPort)) {
    std::fprintf(stderr, "standin-services: cannot listen on 127.0.0.1:%d\n", httpPort);
    return 1;
  }
  if (!ntp.Start(ntpPort)) {
    std::fprintf(stderr, "standin-services: cannot bind UDP 127.0.0.1:%d\n", ntpPort);
    return 1;
  }
  // Prints the ports the servers report rather than the ones asked for. The flush matters when
  // stdout is a pipe: a parent waiting for these lines would otherwise see nothing while the
  // program runs.
  std::printf("http 127.0.0.1:%d\nntp 127.0.0.1:%d\n", http.port(), ntp.port());
  std::fflush(stdout);
  std::signal(SIGINT, OnSignal);
  // The signals end the polling loop within about 100 ms, and both servers are then stopped in
  // order before their objects go away.
  std::signal(SIGTERM, OnSignal);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ntp.Stop();
  http.Stop();
  return 0;
}
