#pragma once
// Asks the player to rate the game and leads to the store page; the shell
// decides on coming back whether the visit counts as a rating.
#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class Window_Appraise : public WindowBase {
  ZK_COMPONENT(Window_Appraise, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_Appraise>& b);
  static Window_Appraise* OpenWindow();

  engine::Ref<engine::RectTransform> m_GroupTran;
  engine::Ref<engine::Text> m_ContentText;

  void Open() override;
  void Close() override;
  void Btn_Appraise();
};
