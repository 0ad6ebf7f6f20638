#pragma once
// Consent, the verified identity and the flags of the compliance flow, kept
// in the preference store.
#include <cstdint>
#include <string>

class AuthData {
 public:
  static constexpr const char* kAgreementKey = "IsAgreement";
  static constexpr const char* kNameKey = "AuthenticationName";
  static constexpr const char* kIdNumberKey = "AuthenticationIdNumber";
  static constexpr const char* kSucKey = "AuthenticationSuc";
  static constexpr const char* kPiKey = "AuthenticationPi";
  static constexpr const char* kNonageKey = "AuthenticationNonage";
  static constexpr const char* kCosUserKey = "AuthCosGetUser";

  // The identity stored where the rules do not apply or the store SDK has
  // verified the player: an adult (born 1 March 1990).
  static constexpr const char* kFixedName = "TapTap实名";
  static constexpr const char* kFixedIdNumber = "110101199003017739";

  // "1" = agreed.
  static void SaveAgreement(const std::string& _status);
  // "IsAgreement" read as a whole number is more than 0.
  static bool IsAgreement();
  // Whether the real-name rules apply to this build and channel.
  static bool IsUseAuthUser();

  // Stores the identity, consent and the verified flag, then starts the
  // analytics once.
  static void SaveAuthentication(const std::string& name, const std::string& idNumber);
  // The same with the fixed adult identity.
  static void SaveAuthentication();
  static void SaveAuthenticationSuc();
  static void SavePi(const std::string& pi);
  static std::string GetName();
  static std::string GetIDNumber();
  static std::string GetPi();
  // Age of the stored ID number in whole years (0 for none).
  static int CalculateAge();
  static int64_t GetServerTime();
  static bool IsGetCosUser();
  static void SaveGetCosUserState();

  // Set by builds that carry the overseas ad-mediation SDK: no rules then.
  static bool& HasOverseasMediation();
};
