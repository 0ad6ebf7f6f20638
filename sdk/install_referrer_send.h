#pragma once
// Publishes the campaign fields of an install referrer to Firebase
// Analytics: the event "install_referrer" 3 s after the parse, then one
// user property every 0.5 s once Firebase has started.
#include <string>
#include <utility>
#include <vector>

#include "engine/routine.h"

// Campaign fields in the order the record gave them.
using ReferrerFields = std::vector<std::pair<std::string, std::string>>;

class InstallReferrerSend {
 public:
  static constexpr const char* kRoutineName = "gppay_SendUserProperty";
  static constexpr size_t kNameLimit = 24;
  static constexpr size_t kValueLimit = 36;

  ReferrerFields dic;

  // Keeps its own copy of the fields; the event follows 3 s later.
  static void SetInstallReferrerInfo(const ReferrerFields& fields);

  void SendUserProperty();
  static void OnEvent(const std::string& actionId, const ReferrerFields& parameters);
  // "at_" + key in at most 24 characters, the value in at most 36.
  static void SetUserProperty(const std::string& key, const std::string& paramStr);

 private:
  static engine::Routine SendProperties(ReferrerFields fields);
};
