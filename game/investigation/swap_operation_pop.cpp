/*
 * Runs a picture puzzle in which two tapped tiles trade places until each tile's m_PosIndex equals
 * its m_RightPosIndex. CloseInit prepares the unsolved board by wiring the tiles to it, OpenInit
 * lays out the solved one without taps. A tap travels from SwapItem through m_Action to the board,
 * which keeps the first tile in m_SelItem, swaps on the second and then calls CheckOk.
 */
#include "game/investigation/swap_operation_pop.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "game/investigation/game_factory.h"
#include "game/shell/widgets/extension.h"

ZK_REGISTER_COMPONENT(SwapItem);
ZK_REGISTER_COMPONENT(SwapOperationPop);

namespace {
// The line case 7's restored picture starts.
constexpr const char* kRestoredParagraph = "S8014";

engine::RectTransform* RectOf(SwapItem* item) {
  return item ? item->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

void SwapItem::Bind(engine::TypeBuilder<SwapItem>& b) {
  b.Field("m_SelImage", &SwapItem::m_SelImage)
      .Field("m_RightPosIndex", &SwapItem::m_RightPosIndex)
      .Field("m_PosIndex", &SwapItem::m_PosIndex)
      .Handler("Btn_ClickImage", &SwapItem::Btn_ClickImage);
}

void SwapItem::Btn_ClickImage() {
  if (m_Action) m_Action(this);
}

void SwapItem::Select() {
  if (m_SelImage) Extension::Visiable(m_SelImage.get());
}

void SwapItem::Clear() {
  if (m_SelImage) Extension::InVisiable(m_SelImage.get());
}

void SwapOperationPop::Bind(engine::TypeBuilder<SwapOperationPop>& b) {
  b.Field("m_SwapImages", &SwapOperationPop::m_SwapImages)
      .Field("m_Poss", &SwapOperationPop::m_Poss);
}

void SwapOperationPop::OpenInit() {
  for (auto& tile : m_SwapImages) {
    if (!tile) continue;
    tile->m_Action = nullptr;
    const int slot = tile->m_RightPosIndex;
    // A slot number outside m_Poss leaves the tile where it is, though it still counts as placed.
    if (slot >= 0 && slot < static_cast<int>(m_Poss.size()))
      if (auto* rect = RectOf(tile.get())) rect->set_anchoredPosition(m_Poss[slot]);
    tile->m_PosIndex = tile->m_RightPosIndex;
  }
  LockBase::OpenInit();
}

void SwapOperationPop::CloseInit() {
  LockBase::CloseInit();
  m_SelItem = nullptr;
  for (auto& tile : m_SwapImages) {
    if (!tile) continue;
    // A tile tapped after the board is gone finds an empty Ref and does nothing.
    engine::Ref<SwapOperationPop> board(this);
    tile->m_Action = [board](SwapItem* item) {
      if (board) board->Btn_ClickImage(item);
    };
  }
}

void SwapOperationPop::Btn_ClickImage(SwapItem* item) {
  if (!item || m_Decided) return;
  SwapItem* selected = m_SelItem.get();
  if (!selected) {
    m_SelItem = engine::Ref<SwapItem>(item);
    item->Select();
    return;
  }
  // The second tap ends the selection in either case: on the same tile it only cancels, on another
  // it goes on to the swap.
  item->Clear();
  m_SelItem = nullptr;
  if (item == selected) return;
  selected->Clear();
  auto* a = RectOf(selected);
  auto* b = RectOf(item);
  if (a && b) {
    const engine::Vector2 pa = a->anchoredPosition();
    a->set_anchoredPosition(b->anchoredPosition());
    b->set_anchoredPosition(pa);
  }
  // Must go along with the swap of positions, since CheckOk looks only at the indices. Tiles at 2
  // and 0 whose right slots are 0 and 2 both match after one swap.
  std::swap(selected->m_PosIndex, item->m_PosIndex);
  CheckOk();
}

// Unset entries are skipped; a single misplaced tile ends the check with nothing changed.
bool SwapOperationPop::CheckOk() {
  for (auto& tile : m_SwapImages)
    if (tile && tile->m_PosIndex != tile->m_RightPosIndex) return false;
  LockOpen();
  for (auto& tile : m_SwapImages)
    if (tile) tile->m_Action = nullptr;
  GameFactory::StartChat(kRestoredParagraph, nullptr, true);
  return true;
}
