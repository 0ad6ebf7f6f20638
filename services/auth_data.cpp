/*
 * Keeps the player's consent, identity and compliance flags in the preference store, and decides
 * whether the real-name rules apply at all. Writers set their keys and then call Save; readers go
 * back to the store each time, so nothing is cached here apart from the overseas flag.
 * IsUseAuthUser is the gate that the authentication flow and IsGetCosUser build on.
 */
#include "services/auth_data.h"

#include <charconv>

#include "core/sdk_tools_channel.h"
#include "core/sdk_tools_time.h"
#include "engine/application.h"
#include "engine/player_prefs.h"
#include "sdk/analyze_init.h"
#include "services/pop_nonage_tip.h"

namespace {

// The whole text must be a number that fits an int: "1" gives 1, while "1x", "+1" or an
// overflowing value gives 0, so a damaged entry reads as not set.
int StoredInt(const char* key) {
  // Texts written by SaveAgreement and whole numbers written by SetInt both count.
  const std::string text = engine::PlayerPrefs::GetString(key, "");
  if (!text.empty()) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
  }
  return engine::PlayerPrefs::GetInt(key, 0);
}

}  // namespace

// Returns a reference, so a build sets the flag by assigning to the call. The static is made on
// first use, which lets other static initialisers set it.
bool& AuthData::HasOverseasMediation() {
  static bool present = false;
  return present;
}

void AuthData::SaveAgreement(const std::string& _status) {
  engine::PlayerPrefs::SetString(kAgreementKey, _status);
  engine::PlayerPrefs::Save();
}

bool AuthData::IsAgreement() {
  return StoredInt(kAgreementKey) > 0;
}

bool AuthData::IsUseAuthUser() {
  if (HasOverseasMediation()) return false;
  using Z_SDK::ChannelID;
  const ChannelID channel = Z_SDK::Tools::Channel();
  // A build that names no channel (the desktop build run without one) is
  // no store's build: nothing to comply with.
  const ChannelID named =
      engine::Application::isPlaying() ? Z_SDK::Tools::channelID : Z_SDK::Tools::editor_channelID;
  // Tested before the switch, where None would otherwise fall to the default and turn the rules
  // on.
  if (named == ChannelID::None) return false;
  switch (channel) {
    case ChannelID::Oppo:
    case ChannelID::Vivo:
    case ChannelID::HuaWei:
    case ChannelID::Xiaomi:
    case ChannelID::M233:
    case ChannelID::IOS_EN:
    case ChannelID::GooglePlay:
    case ChannelID::Honor:
      return false;
    // A channel that is not listed falls under the rules; TapTap and IOS_CN, for example, end
    // here.
    default:
      return true;
  }
}

void AuthData::SaveAuthentication(const std::string& name, const std::string& idNumber) {
  engine::PlayerPrefs::SetString(kNameKey, name);
  engine::PlayerPrefs::SetString(kIdNumberKey, idNumber);
  engine::PlayerPrefs::SetString(kAgreementKey, "1");
  engine::PlayerPrefs::SetString(kSucKey, "1");
  engine::PlayerPrefs::Save();
  // Comes last because the analytics hook set by the flow looks for the verified key written
  // above.
  TalkingDataInit::Init();
}

void AuthData::SaveAuthentication() {
  SaveAuthentication(kFixedName, kFixedIdNumber);
}

void AuthData::SaveAuthenticationSuc() {
  engine::PlayerPrefs::SetString(kSucKey, "1");
  engine::PlayerPrefs::Save();
}

void AuthData::SavePi(const std::string& pi) {
  engine::PlayerPrefs::SetString(kPiKey, pi);
  engine::PlayerPrefs::Save();
}

std::string AuthData::GetName() {
  return engine::PlayerPrefs::GetString(kNameKey, "");
}
std::string AuthData::GetIDNumber() {
  return engine::PlayerPrefs::GetString(kIdNumberKey, "");
}
std::string AuthData::GetPi() {
  return engine::PlayerPrefs::GetString(kPiKey, "");
}

int AuthData::CalculateAge() {
  return Pop_NonageTip::AgeOf(GetIDNumber());
}

int64_t AuthData::GetServerTime() {
  return Z_SDK::Tools::GetNowTimeStamp();
}

bool AuthData::IsGetCosUser() {
  return !IsUseAuthUser() || StoredInt(kCosUserKey) > 0;
}

void AuthData::SaveGetCosUserState() {
  engine::PlayerPrefs::SetInt(kCosUserKey, 1);
  engine::PlayerPrefs::Save();
}
