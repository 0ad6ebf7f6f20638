/*
 * Sets the player id at once in the editor; elsewhere a timer callback waits a little, then gives
 * the proxy a callback that leads to NativeCall, which stores the id and passes it to the user
 * data.
 */
#include "services/pgs.h"

#include <memory>

#include "core/sdk_tools_channel.h"
#include "core/timing/time_mgr.h"
#include "core/user_data.h"
#include "engine/application.h"

ZK_REGISTER_COMPONENT_AS(Zelkor::GooglePGS::PGS, "Zelkor.GooglePGS.PGS");

namespace Zelkor::GooglePGS {

void PGS::Init() {
  if (engine::Application::isEditor()) {
    playid = Z_SDK::Tools::GetDeviceID();
    return;
  }
  Core::TimeMgr* timers = Core::TimeMgr::Instance();
  if (!timers) return;
  // Held by pointer because the lambda can't change a value it captured by copy; copies of the
  // lambda share the count too.
  auto elapsed = std::make_shared<float>(0.f);
  engine::Ref<PGS> self(this);
  timers->ActionUpdate([elapsed, self](float dt) {
    *elapsed += dt;
    // Returns false until more than 2 seconds have added up, and true once the work is done or the
    // component is gone.
    if (*elapsed <= 2.f) return false;
    PGS* me = self.get();
    if (!me) return true;
    try {
      me->proxy_.Init([self](const std::string& id) {
        if (PGS* pgs = self.get()) pgs->NativeCall(id);
      });
      me->proxyMade_ = true;
    } catch (...) {
      // No Play Games this run.
    }
    return true;
  });
}

void PGS::NativeCall(const std::string& str) {
  // The first non-empty id stays; after an empty one a later id is still taken.
  if (!playid.empty()) return;
  playid = str;
  Core::UserData::GetData().SetPGSID(str);
}

}  // namespace Zelkor::GooglePGS
