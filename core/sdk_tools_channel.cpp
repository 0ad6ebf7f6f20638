#include "core/sdk_tools_channel.h"

#include <openssl/evp.h>

#include <array>
#include <cctype>

#include <fmt/format.h>

#include "core/build_setting.h"
#include "core/crypto/base64.h"
#include "core/files/sdk_file_util.h"
#include "core/helpers/engine_extensions.h"
#include "core/logging/log.h"
#include "core/sdk_bridge.h"
#include "core/user_data.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/file_io.h"
#include "engine/player_prefs.h"

namespace Z_SDK {

namespace {

struct ChannelEntry {
  ChannelID id;
  const char* name;
};

constexpr std::array<ChannelEntry, 34> kChannels = {{
    {ChannelID::None, "None"},       {ChannelID::Oppo, "Oppo"},
    {ChannelID::Vivo, "Vivo"},       {ChannelID::HuaWei, "HuaWei"},
    {ChannelID::Xiaomi, "Xiaomi"},   {ChannelID::TX, "TX"},
    {ChannelID::UC, "UC"},           {ChannelID::MZ, "MZ"},
    {ChannelID::M4399, "M4399"},     {ChannelID::Samsung, "Samsung"},
    {ChannelID::Baidu, "Baidu"},     {ChannelID::Nubia, "Nubia"},
    {ChannelID::Qihoo360, "Qihoo360"}, {ChannelID::YYH, "YYH"},
    {ChannelID::TapTap, "TapTap"},   {ChannelID::HYKB, "HYKB"},
    {ChannelID::YLH, "YLH"},         {ChannelID::M233, "M233"},
    {ChannelID::IOS_EN, "IOS_EN"},   {ChannelID::IOS_CN, "IOS_CN"},
    {ChannelID::GooglePlay, "GooglePlay"}, {ChannelID::JWF, "JWF"},
    {ChannelID::Bytedance_Ad, "Bytedance_Ad"}, {ChannelID::Honor, "Honor"},
    {ChannelID::HuaWeiMini, "HuaWeiMini"}, {ChannelID::ByteMini, "ByteMini"},
    {ChannelID::WxMini, "WxMini"},   {ChannelID::QQMini, "QQMini"},
    {ChannelID::VivoMini, "VivoMini"}, {ChannelID::OppoMini, "OppoMini"},
    {ChannelID::Other, "Other"},     {ChannelID::WhiteFree, "WhiteFree"},
    {ChannelID::PoJie, "PoJie"},     {ChannelID::YueYu, "YueYu"},
}};

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string RandomLowerLetters(int size) {
  thread_local std::mt19937 gen{std::random_device{}()};
  std::uniform_int_distribution<int> letter(0, 25);
  std::string out;
  for (int i = 0; i < size; ++i) out += static_cast<char>('a' + letter(gen));
  return out;
}

}  // namespace

std::string ChannelIDName(ChannelID id) {
  for (auto& e : kChannels)
    if (e.id == id) return e.name;
  return std::to_string(static_cast<int>(id));
}

std::optional<ChannelID> ParseChannelID(const std::string& text) {
  for (auto& e : kChannels)
    if (text == e.name) return e.id;
  // A number text parses too, whether or not it names a member.
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  size_t digits = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i == digits || i - start > 11) return std::nullopt;
  size_t end = i;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i != text.size()) return std::nullopt;
  long long v = std::stoll(text.substr(start, end - start));
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<ChannelID>(v);
}

namespace Tools {

ChannelID channelID = ChannelID::None;
ChannelID editor_channelID = ChannelID::None;
std::string AppVersion;
std::string AppVersionCode;
std::string IOSADFA;
bool dev = false;
std::atomic<int> d{-1};
std::string permisions;

namespace {
bool g_versionCached = false;
bool g_versionCodeCached = false;
bool g_permisionsCached = false;
}  // namespace

void ResetCaches() {
  channelID = editor_channelID = ChannelID::None;
  AppVersion.clear();
  AppVersionCode.clear();
  permisions.clear();
  g_versionCached = g_versionCodeCached = g_permisionsCached = false;
  d = -1;
}

ChannelID ChannelFromPackage(const std::string& lowered) {
  const std::string& t = lowered;
  if (Contains(t, ".nearme.gamecenter")) return ChannelID::Oppo;
  if (Contains(t, ".vivo")) return ChannelID::Vivo;
  if (Contains(t, ".huawei")) return ChannelID::HuaWei;
  if (Contains(t, ".mi")) return ChannelID::Xiaomi;
  if (Contains(t, ".tx")) return ChannelID::TX;
  if (Contains(t, ".uc")) return ChannelID::UC;
  if (Contains(t, ".mz")) return ChannelID::MZ;
  if (Contains(t, ".m4399")) return ChannelID::M4399;
  if (Contains(t, ".m3839")) return ChannelID::HYKB;
  if (Contains(t, ".samsung")) return ChannelID::Samsung;
  if (Contains(t, ".baidu")) return ChannelID::Baidu;
  if (Contains(t, ".nubia")) return ChannelID::Nubia;
  if (Contains(t, ".qihoo")) return ChannelID::Qihoo360;
  if (Contains(t, ".yyh")) return ChannelID::YYH;
  if (Contains(t, ".ylh")) return ChannelID::YLH;
  if (Contains(t, ".meta")) return ChannelID::M233;
  if (Contains(t, ".honor")) return ChannelID::Honor;
  if (t == "taptap" || Contains(t, ".aibei") || Contains(t, ".tt") || Contains(t, ".quick"))
    return ChannelID::TapTap;
  if (t == "&ios&") return ChannelID::IOS_CN;
  if (t == "googleplay" || Contains(t, ".ggplay") || Contains(t, ".gg10") ||
      Contains(t, ".gpglobal"))
    return ChannelID::GooglePlay;
  return ChannelID::Other;
}

ChannelID Channel() {
  ChannelID& stored = engine::Application::isPlaying() ? channelID : editor_channelID;
  if (stored != ChannelID::None) return stored;
  const std::string name = Zelkor::Core::BuildSetting::ChannelName();
  if (name.empty()) return ChannelID::Other;
  ChannelID id = ParseChannelID(name).value_or(ChannelID::None);
  if (id == ChannelID::None || id == ChannelID::Other) {
    // The configured name itself stands for the two store builds.
    std::string text = name == "GooglePlay" ? "GooglePlay"
                       : name == "TapTap"   ? "TapTap"
                                            : Bridge().GetPackageName();
    id = ChannelFromPackage(Lower(text));
  }
  stored = id;
  return id;
}

int GetChannelID() { return static_cast<int>(Channel()); }
std::string ChannelName() { return ChannelIDName(Channel()); }
std::string GetChannelStr() { return ChannelName(); }

void SetChannelID(ChannelID ID) {
  channelID = editor_channelID = ID;
  Log::i(fmt::format("-------Set渠道ID:{}", static_cast<int>(ID)));
}

bool IsGooglePlayOrIOS() {
  int c = GetChannelID();
  return c == 30 || c == 31 || c == 40;
}

bool IsShowLuckyBtn() {
  int c = GetChannelID();
  return c != 3 && c != 4;
}

std::string GetAppVersion() {
  if (!g_versionCached) {
    AppVersion = Bridge().GetAppVer();
    g_versionCached = true;
  }
  return AppVersion;
}

std::string GetAppVersionCode() {
  if (!g_versionCodeCached) {
    AppVersionCode = Bridge().GetAppVersionCode();
    g_versionCodeCached = true;
  }
  return AppVersionCode;
}

std::string GetDeviceID() {
  const std::string internalPath = Bridge().GetInternalPath();
  // Without an internal folder there is no third copy (never a file at "/device").
  const std::string internalFile = internalPath.empty() ? "" : internalPath + "/device";

  const std::string pref = engine::PlayerPrefs::GetString("zelkor_device", "");
  const std::string fileCopy = FileUtil::ReadFile("device");
  const std::string internalCopy = internalFile.empty() ? "" : FileUtil::ReadFileByPath(internalFile);
  const std::string compared = !fileCopy.empty() ? fileCopy : internalCopy;

  // A copy that cannot be written is reported by the file layer; the id
  // is returned all the same.
  auto writeAll = [&](const std::string& id, bool pref_too) {
    FileUtil::WriteFile("device", id);
    if (pref_too) engine::PlayerPrefs::SetString("zelkor_device", id);
    if (!internalFile.empty()) FileUtil::WriteFileByPath(internalFile, id);
  };
  if (pref.empty() || (!compared.empty() && compared != pref)) {
    std::string id = md5(RandomLowerLetters(24));
    writeAll(id, true);
    return id;
  }
  if (compared.empty()) {
    writeAll(pref, false);
    return pref;
  }
  return pref;
}

std::string GetIdfa() { return Bridge().GetUUID(); }
std::string GetTkID() { return md5(Bridge().TalkingDataDeviceId()); }

std::string GetPlatformName() {
  using engine::RuntimePlatform;
  switch (engine::Application::platform()) {
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor: return "Windows";
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::OSXEditor: return "OSX";
    case RuntimePlatform::IPhonePlayer: return "IOS";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::LinuxPlayer:
      engine::Debug::LogError("LinuxPlayer 不在打包范围内");
      return "";
    case RuntimePlatform::LinuxEditor:
      engine::Debug::LogError("LinuxEditor 不在打包范围内");
      return "";
  }
  return "";
}

std::string GetEngineBuildVersion() { return ""; }

std::string GetPermisions() {
  if (!g_permisionsCached) {
    permisions = Bridge().GetPermisions();
    g_permisionsCached = true;
  }
  return permisions;
}

int GetDiskFreeSpace() { return EngineExtensions::ToInt(Bridge().GetFreeSpace()); }

int64_t GetAppStartTime() { return Bridge().GetStartTime(); }
int StartCount() { return Zelkor::Core::UserData::GetData(false).startCount; }
int GameTotalTime() { return Zelkor::Core::UserData::GetData(false).gameTotalTime; }

bool IsDev() {
  d = 0;
  return dev;
}

bool IsNotificationOpen() { return Bridge().IsMessageNotificationServiceOpen(); }
void OpenNotificationSetting() { Bridge().OpenNotification(); }

void RequestPermissions(const std::string& permissions) {
  if (permissions.empty()) return;
  Bridge().RequestPermissions(permissions);
}

void CopyToClipboard(const std::string& input) { Bridge().CopyTextToClipboard(input); }
void ExitGame() { Bridge().ExitGame(); }
void ReStart() { Bridge().ReStart(); }
void InitSelfCrash() { Bridge().InitSelfCrash(); }
void TestCrash() { Bridge().TestCrash(); }

bool isAppInstalled(const std::string& packageName) {
  bool installed = !packageName.empty() && Bridge().isAppInstalled(packageName);
  Log::i((installed ? "安装了" : "未安装") + packageName);
  return installed;
}

void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn, std::function<void()> btnOneCall,
                     std::function<void()> btnTwoCall) {
  Bridge().SetAlertCallBack([one = std::move(btnOneCall),
                             two = std::move(btnTwoCall)](const std::string& id) {
    if (id == "1") {
      if (one) one();
    } else if (id == "2") {
      if (two) two();
    }
  });
  Bridge().ShowAlert(sTitle, sMsg, sOneBtn, sTwoBtn);
}

void Z_UnZip(const std::string&, const std::string&) {}
void OpenRater() {}
// This build has no class that offers the leisure page.
void OppoLeisureSubject() {}

std::string md5(const std::string& source) {
  if (source.empty()) {
    Log::w("需要 MD5 的字符串为空");
    return source;
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(source.data(), source.size(), digest, &len, EVP_md5(), nullptr);
  std::string out;
  out.reserve(32);
  for (unsigned i = 0; i < len; ++i) out += fmt::format("{:02x}", digest[i]);
  return out;
}

std::optional<std::string> Base64Decode(const std::string& message) {
  return core::Base64Decode(message);
}

}  // namespace Tools
}  // namespace Z_SDK
