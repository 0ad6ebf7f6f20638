#pragma once
// The TopOn network's entry, registered under A_Auto. Its adapter is made
// and started when the ad facade starts the registered networks.
#include <memory>

#include "sdk/ad_base.h"

class TopOnAD : public AdBase {
 public:
  static std::shared_ptr<TopOnAD> Create(ADTYPE adType);
  // Makes the adapter once the facade has started (not at registration).
  void Init() override;
  void RegisterInit() override;
};

// The start-up hook, run before the first scene: registers the TopOn entry
// with the ad facade's controller (the facade is made by this first use).
class TopOnRegister {
 public:
  static void Register();
};
