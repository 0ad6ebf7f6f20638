#pragma once
// The opening animation of the main panels of cases 6 to 10: as case 5's,
// with the case's own opening flag; after the tap the HUD comes back and
// the case's opening interstitial is asked for.
#include <string>

#include "game/missions/mission5/m5_start_anim.h"

class M6StartAnim : public M5StartAnim {
  ZK_COMPONENT(M6StartAnim, M5StartAnim)
 public:
  static void Bind(engine::TypeBuilder<M6StartAnim>& b);

  // "M6StartAnimPanel" to "M10StartAnimPanel".
  std::string m_EndOperation;

 protected:
  std::string OpeningFlag() const override { return m_EndOperation; }
  void OnTap() override {}
  void AfterOpening() override;
};
