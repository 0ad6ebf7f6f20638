/*
 * Plays a sliding-piece board on top of LockBase. A tap on a cell asks MoveTarget for a free
 * neighbour, slides the piece there, updates m_MyKey and compares it with m_Key; a match opens the
 * lock. The moves are decided on m_MyKey alone and the visuals follow it, with CellPosition
 * turning cells into positions.
 */
#include "game/investigation/lock_chess_move_base.h"

#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/ui_tweens.h"
#include "game/investigation/lock_digits.h"

ZK_REGISTER_COMPONENT(LockChessMoveBase);

namespace {
constexpr double kSlide = 0.1;
constexpr int kEmpty = 0;
constexpr int kWall = -1;
}  // namespace

void LockChessMoveBase::Bind(engine::TypeBuilder<LockChessMoveBase>& b) {
  b.Field("m_MoveTrans", &LockChessMoveBase::m_MoveTrans)
      .Field("m_ColCount", &LockChessMoveBase::m_ColCount)
      .Field("m_RegionPos", &LockChessMoveBase::m_RegionPos)
      .Field("m_Distance", &LockChessMoveBase::m_Distance)
      .Field("m_Key", &LockChessMoveBase::m_Key)
      .Field("m_MyKey", &LockChessMoveBase::m_MyKey);
}

// Rows run downwards, so y falls as the row grows. With 3 columns, region (10, 100) and distance
// (50, 40), cell 5 is row 1, column 2 and stands at (110, 60).
engine::Vector2 LockChessMoveBase::CellPosition(int cell) const {
  const int cols = m_ColCount > 0 ? m_ColCount : 1;
  const int row = cell / cols;
  const int col = cell % cols;
  return {m_RegionPos.x + m_Distance.x * static_cast<float>(col),
          m_RegionPos.y - m_Distance.y * static_cast<float>(row)};
}

void LockChessMoveBase::OpenInit() {
  LockBase::OpenInit();
  // Each piece stands where the key board holds it, at the same cell
  // positions the moves use.
  for (size_t cell = 0; cell < m_Key.size(); ++cell) {
    const int k = m_Key[cell];
    if (k < 1 || k > static_cast<int>(m_MoveTrans.size()) || !m_MoveTrans[k - 1]) continue;
    m_MoveTrans[k - 1]->set_anchoredPosition(CellPosition(static_cast<int>(cell)));
  }
}

std::optional<int> LockChessMoveBase::MoveTarget(int cell) const {
  const int count = static_cast<int>(m_MyKey.size());
  if (m_ColCount < 1 || cell < 0 || cell >= count) return std::nullopt;
  const int v = m_MyKey[cell];
  if (v == kEmpty || v == kWall || v < 1) return std::nullopt;
  const int cols = m_ColCount;
  const int col = cell % cols;
  // The column tests stop a move from wrapping: with 3 columns, cell 2 plus 1 is cell 3, which
  // starts the next row.
  const bool left = col > 0;
  const bool right = col < cols - 1;
  const bool up = cell - cols >= 0;
  const bool down = cell + cols < count;
  // Right, left, up, up-left, up-right, down, down-left, down-right.
  const struct {
    bool allowed;
    int offset;
  } order[] = {
      {right, 1},
      {left, -1},
      {up, -cols},
      {up && left, -cols - 1},
      {up && right, -cols + 1},
      {down, cols},
      {down && left, cols - 1},
      {down && right, cols + 1},
  };
  for (const auto& step : order) {
    if (!step.allowed) continue;
    const int target = cell + step.offset;
    // A short last row needs this: with 3 columns and 8 cells, cell 4 may go down to 7, but
    // down-right would be 8, past the end.
    if (target < 0 || target >= count) continue;
    if (m_MyKey[target] == kEmpty) return target;
  }
  return std::nullopt;
}

void LockChessMoveBase::Btn_TriggerClick(int index) {
  // Taps on cells the key board does not have are not part of the puzzle.
  if (index < 0 || index >= static_cast<int>(m_Key.size())) return;
  const auto target = MoveTarget(index);
  if (!target) return;
  const int v = m_MyKey[index];
  if (v <= static_cast<int>(m_MoveTrans.size()) && m_MoveTrans[v - 1])
    engine::DOAnchorPos(m_MoveTrans[v - 1].get(), CellPosition(*target), kSlide);
  // The board changes at once, while the slide still plays, so a quick next tap works on the new
  // layout.
  m_MyKey[*target] = v;
  m_MyKey[index] = kEmpty;
  if (lock_digits::Matches(m_MyKey, m_Key)) LockOpen();
}
