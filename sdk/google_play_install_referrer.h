#pragma once
// Install-referrer attribution: about 1 s after the first scene the Java
// layer is asked for the store's install referrer; its "utm_content" item
// carries a campaign record sealed with AES-GCM under the Meta app's key
// (a deployment setting in the record "FBInstallReferrerAsset"), whose
// fields are published to Firebase, on the SDK bus and in the preferences.
#include <optional>
#include <string>

#include "sdk/install_referrer_send.h"

class GooglePlayInstallReferrer {
 public:
  static constexpr const char* kJavaClass =
      "com.zelkor.google.installreferrer.GooglePlayInstallReferrer";
  static constexpr const char* kSettingsResource = "FacebookSettings";
  static constexpr const char* kFileName = "InstallReferrer.txt";
  static constexpr const char* kPrefKey = "InstallReferrer";

  static inline ReferrerFields dicProperty;
  static inline std::string _referrer;

  // Once the first scene has loaded: the request a little over 1 s later.
  static void Init();
  static void GetInstallReferrer();
  static void Parse(const std::string& referrer);

  // Nothing, with an error line, for an odd length or a non-hex digit.
  static std::optional<std::string> HexStringToBytes(const std::string& hex);
  // AES-GCM with the 16-byte tag at the end of the cipher text; nothing,
  // with a log line, for a wrong key size, a short text or a failed tag.
  static std::optional<std::string> Decrypt(const std::string& ciphertext, const std::string& nonce,
                                            const std::string& key);

  static void ResetForTests();
};
