#pragma once
// The view from the bedroom window into the fog: the first look tells of
// the car's lights by the river and shows the way down to the road; closing
// it the first time sends the detective back to the hall.
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/shell/pop_base.h"

namespace engine {
class GameObject;
}

class M6FogPop : public PopBase {
  ZK_COMPONENT(M6FogPop, PopBase)
 public:
  static void Bind(engine::TypeBuilder<M6FogPop>& b);

  std::string m_ChatID;
  engine::Ref<engine::GameObject> m_RoadGoBtn;

  void Init(const std::vector<std::string>& paramters) override;
  void Open() override;
  void Close() override;

 private:
  void ShowRoadGo();
};
