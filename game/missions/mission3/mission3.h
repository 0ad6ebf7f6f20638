#pragma once
// Case 3's root: a hospital on a rainy night. The rain over the whole case
// belongs to it, so the close-case flow can stop it once the case is solved.
#include "engine/object.h"
#include "game/shell/mission_base.h"

namespace engine {
class GameObject;
}

class Mission3 : public MissionBase {
  ZK_COMPONENT(Mission3, MissionBase)
 public:
  static void Bind(engine::TypeBuilder<Mission3>& b);

  engine::Ref<engine::GameObject> m_Rain;

  void Init(MissionName Name) override;
  void Open() override;
  void Close() override;
  void AnalyzeOk(const std::string& ClueID) override;
  void CheckGetClue() override;
};
