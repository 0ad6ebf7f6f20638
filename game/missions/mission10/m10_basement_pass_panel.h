#pragma once
// The bookshelf in the lounge: nine books, each pulled out or pushed back by
// a tap; the shelf swings open onto the basement stairs as soon as the books
// pulled out are exactly those of its pattern, in whatever order they were
// pulled. The books' positions are kept only while the case is loaded.
#include <array>
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/missions/mission10/m10_panel_base.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class M10BasementPassPanel : public M10PanelBase {
  ZK_COMPONENT(M10BasementPassPanel, M10PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M10BasementPassPanel>& b);
  static constexpr int kBooks = 9;
  // The pulled-out book's sprite; a book pushed back gets "M10_书本" + its
  // number from 1.
  static constexpr const char* kPulledSprite = "M10_书本拉开";
  static constexpr const char* kBookSprite = "M10_书本";

  std::vector<engine::Ref<engine::Image>> m_BookImages;
  std::vector<engine::Ref<engine::GameObject>> m_ActiveTrue;
  std::vector<engine::Ref<engine::GameObject>> m_ActiveFalse;
  // 1 = book pulled out.
  std::array<int, kBooks> m_lock{};
  // The panes of the lounge's window that hold a magnolia, row by row from
  // the top left, as the books stand on their three shelves.
  std::array<int, kBooks> m_Key{1, 0, 0, 0, 1, 1, 0, 1, 0};
  std::string m_OpenLockName = "M10BasementPassOpen";

  void Init() override;
  void Open() override;
  void Btn_BookClick(int index);

 private:
  void ShowOpen();
};
