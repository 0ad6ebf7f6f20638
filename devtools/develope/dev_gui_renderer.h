#pragma once
// The panel itself: the root page, the page shown, open or closed, drawn
// over the whole screen while open.
#include <memory>

#include "devtools/develope/dev_gui_interfaces.h"
#include "devtools/develope/dev_pannel.h"

namespace Zelkor::Develope {

class DevGUIRenderer {
 public:
  DevGUIRenderer() = delete;
  // The page "Root" with its close button "关闭", every registration run,
  // the root page shown.
  static void Init();
  // Draws the panel when it is open and has a page.
  static void OnGUI();
  static void ToggleVisible(bool isOpen) { IsOpen = isOpen; }
  // A null page is ignored.
  static void SetPannel(std::shared_ptr<IDevGUIContainer> page);

  static std::shared_ptr<DevPannel> root;
  static std::shared_ptr<IDevGUIContainer> m_CurrentContainer;
  static bool IsOpen;

  // Forgets the pages; for tests and a fresh Init.
  static void ResetForTests();
};

}  // namespace Zelkor::Develope
