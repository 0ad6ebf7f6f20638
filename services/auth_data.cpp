#include "services/auth_data.h"

#include "engine/player_prefs.h"

void AuthData::SaveAgreement(const std::string& _status) {
  engine::PlayerPrefs::SetString(kAgreementKey, _status);
  engine::PlayerPrefs::Save();
}

bool AuthData::IsAgreement() { return engine::PlayerPrefs::GetString(kAgreementKey, "") == "1"; }
