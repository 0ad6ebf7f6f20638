#pragma once
// The SDK layer's tools: the distribution channel, app and device
// information, thin wrappers over the Java layer, the MD5 text digest and
// a Base64 decoder. Z_SDK::Tools is a namespace so that the clock's and the
// encoders' members can live in headers of their own.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Z_SDK {

enum class ChannelID {
  None = 0, Oppo = 1, Vivo = 2, HuaWei = 3, Xiaomi = 4, TX = 5, UC = 6, MZ = 7, M4399 = 8,
  Samsung = 9, Baidu = 10, Nubia = 11, Qihoo360 = 12, YYH = 13, TapTap = 14, HYKB = 15,
  YLH = 16, M233 = 17, IOS_EN = 30, IOS_CN = 31, GooglePlay = 40, JWF = 50, Bytedance_Ad = 51,
  Honor = 52, HuaWeiMini = 56, ByteMini = 60, WxMini = 61, QQMini = 62, VivoMini = 63,
  OppoMini = 64, Other = 90, WhiteFree = 100, PoJie = 200, YueYu = 300,
};

// The member name, or the number as text for a value that names none.
std::string ChannelIDName(ChannelID id);
// A member name (exact case) or a number text; nothing when neither.
std::optional<ChannelID> ParseChannelID(const std::string& text);

namespace Tools {

// Cached state (see the channel resolution).
extern ChannelID channelID;
extern ChannelID editor_channelID;
extern std::string AppVersion;
extern std::string AppVersionCode;
extern std::string IOSADFA;
extern bool dev;
extern std::atomic<int> d;  // the debug flag may be worked out on any thread
extern std::string permisions;

// Channel.
ChannelID Channel();
int GetChannelID();
std::string ChannelName();
std::string GetChannelStr();
void SetChannelID(ChannelID ID);
bool IsGooglePlayOrIOS();
bool IsShowLuckyBtn();
// The package-name rule alone: the channel a lower-cased text points to.
ChannelID ChannelFromPackage(const std::string& text);

// App and device.
std::string GetAppVersion();
std::string GetAppVersionCode();
std::string GetDeviceID();
std::string GetIdfa();
std::string GetTkID();
std::string GetPlatformName();
std::string GetEngineBuildVersion();
std::string GetPermisions();
int GetDiskFreeSpace();
int64_t GetAppStartTime();
int StartCount();
int GameTotalTime();
bool IsDev();

// Java layer wrappers.
bool IsNotificationOpen();
void OpenNotificationSetting();
void RequestPermissions(const std::string& permissions);
void CopyToClipboard(const std::string& input);
void ExitGame();
void ReStart();
void InitSelfCrash();
void TestCrash();
bool isAppInstalled(const std::string& packageName);
void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn, std::function<void()> btnOneCall = nullptr,
                     std::function<void()> btnTwoCall = nullptr);
void Z_UnZip(const std::string& sPath, const std::string& sDestination);
void OpenRater();
void OppoLeisureSubject();

// Texts.
std::string md5(const std::string& source);
// Nothing when the text is not Base64.
std::optional<std::string> Base64Decode(const std::string& message);

// Forgets the cached channel, versions and permission text.
void ResetCaches();

namespace detail {
inline std::mt19937& ShuffleGenerator() {
  static std::mt19937 gen(static_cast<unsigned>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  return gen;
}
}  // namespace detail

// A shuffled copy: each element in turn goes to a random place from 0 to
// the new list's length.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>* ListT) {
  std::vector<T> out;
  if (!ListT) return out;
  for (const T& item : *ListT) {
    std::uniform_int_distribution<size_t> pick(0, out.size());
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(pick(detail::ShuffleGenerator())), item);
  }
  return out;
}
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& ListT) {
  return RandomSortList(&ListT);
}

// A shuffled copy, filled in the order random indexes are first drawn.
template <class T>
std::vector<T> RandomSort(const std::vector<T>& array) {
  std::vector<T> out;
  if (array.empty()) return out;
  std::vector<bool> drawn(array.size(), false);
  std::uniform_int_distribution<size_t> pick(0, array.size() - 1);
  while (out.size() < array.size()) {
    size_t i = pick(detail::ShuffleGenerator());
    if (drawn[i]) continue;
    drawn[i] = true;
    out.push_back(array[i]);
  }
  return out;
}

}  // namespace Tools
}  // namespace Z_SDK
