#pragma once
// Stored consent and identity of the compliance flow.
#include <string>

class AuthData {
 public:
  static constexpr const char* kAgreementKey = "IsAgreement";
  // "1" = agreed.
  static void SaveAgreement(const std::string& _status);
  static bool IsAgreement();
};
