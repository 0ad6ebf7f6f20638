#pragma once
// A board of sliding pieces: tapping a piece moves it to the first empty
// neighbouring cell (diagonals included); the lock opens when the board is
// the key board. Cells: 0 empty, -1 wall, k >= 1 piece k (visual k-1).
#include <optional>
#include <vector>

#include "engine/vector_math.h"
#include "game/investigation/lock_base.h"

namespace engine {
class RectTransform;
}

class LockChessMoveBase : public LockBase {
  ZK_COMPONENT(LockChessMoveBase, LockBase)
 public:
  static void Bind(engine::TypeBuilder<LockChessMoveBase>& b);

  std::vector<engine::Ref<engine::RectTransform>> m_MoveTrans;
  int m_ColCount = 1;
  engine::Vector2 m_RegionPos;
  engine::Vector2 m_Distance;
  std::vector<int> m_Key;
  std::vector<int> m_MyKey;

  void OpenInit() override;
  void Btn_TriggerClick(int index) override;

  // The cell a tap on `cell` moves its piece to, if any.
  std::optional<int> MoveTarget(int cell) const;
  // Where a piece in that cell stands.
  engine::Vector2 CellPosition(int cell) const;
};
