#pragma once
// What the command line hands to the game: where its files are, which build
// it plays as, and where the maker's services answer.
#include <cstdint>
#include <string>

namespace app {

// Base addresses of the maker's services. Empty means the game's own
// default; scripts/run points them all at the loopback stand-in.
struct ServiceHosts {
  std::string web;      // web services (review setting, accounts, feedback...)
  std::string time;     // the maker's time service
  std::string ntp;      // NTP server, host[:port]
  std::string storage;  // object storage for cloud saves
  std::string mail;     // mail server, host[:port]
};

struct GameOptions {
  std::string data_folder;
  // The content: built-in resources (resources/), tables, the demo. It is
  // also the streaming-assets folder the game reads.
  std::string content_folder;
  // The asset bundles built from the content (AssetBundles/<platform>/).
  std::string bundles_folder;
  // Distribution channel name; empty keeps the build's own channel.
  std::string channel;
  // Language as given ("en", "zh", "ja", "English", ...); empty keeps the
  // system language.
  std::string language;
  int screen_width = 1280;
  int screen_height = 720;
  ServiceHosts hosts;
  uint64_t seed = 0;
  bool headless = false;
};

}  // namespace app
