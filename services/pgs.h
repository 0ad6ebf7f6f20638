#pragma once
// Holds the Play Games player id: the device id in the editor, else the
// first id the platform proxy reports (kept in the SDK user record). No
// part of the game starts it.
#include <functional>
#include <string>

#include "core/singletons/component_singleton.h"

namespace Zelkor::GooglePGS {

// The platform side; it does nothing in this build.
class PGSProxy {
 public:
  void Init(std::function<void(const std::string&)> /*func*/) {}
};

class PGS : public Core::ComponentSingleton<PGS> {
  ZK_COMPONENT(PGS, Core::ComponentSingleton<PGS>)
 public:
  static Core::ComponentSingletonAttribute SingletonAttribute() { return {"Zelkor/PGS"}; }

  std::string playid;

  void Init();
  void NativeCall(const std::string& str);
  bool ProxyMade() const { return proxyMade_; }

 private:
  PGSProxy proxy_;
  bool proxyMade_ = false;
};

}  // namespace Zelkor::GooglePGS
