/*
 * Registers a TopOn entry with the ad controller and gives it the shared adapter later. Init waits
 * until AdManager has started, whereas RegisterInit creates the adapter without that check. Both
 * leave an existing adapter alone.
 */
#include "sdk/top_on_ad.h"

#include "engine/debug.h"
#include "sdk/ad_manager.h"
#include "sdk/top_on_ad_adapter.h"

std::shared_ptr<TopOnAD> TopOnAD::Create(ADTYPE adType) {
  return CreateObj<TopOnAD>(adType);
}

void TopOnAD::Init() {
  if (m_IAd || !AdManager::IsInit()) return;
  engine::Debug::Log("TopOnAdAdapter Init create");
  m_IAd = TopOnAdAdapter::Create();
}

void TopOnAD::RegisterInit() {
  if (m_IAd) return;
  engine::Debug::Log("TopOnAdAdapter RegisterInit create");
  m_IAd = TopOnAdAdapter::Create();
}

void TopOnRegister::Register() {
  engine::Debug::Log("==注册TopOn插件");
  auto entry = TopOnAD::Create(Z_SDK::ADTYPE::A_Auto);
  // Without a controller the entry is simply released.
  if (Z_SDK::AdCtr* ctr = AdManager::AdCtr()) ctr->RegisterAd(entry);
}
