#pragma once
// One page of the panel: its entries in columns inside a scroll view. The
// layout is fixed when the page is made, by the screen's shape then.
#include <memory>
#include <string>
#include <vector>

#include "devtools/develope/dev_gui_interfaces.h"

namespace Zelkor::Develope {

class DevPannel : public IDevGUIContainer, public IDevGUIRenderer {
 public:
  explicit DevPannel(std::string nameID);

  const std::vector<std::shared_ptr<IDevGUIRenderer>>& GetContents() const override {
    return m_Contents;
  }
  // The same renderer object is never held twice.
  void AddContent(std::shared_ptr<IDevGUIRenderer> renderer) override;
  std::shared_ptr<IDevGUIRenderer> FindChild(const std::string& nameID) const override;
  std::string NameID() const override { return m_NameID; }
  void OnGUI(const DevRect& rect) override;
  std::string TypeName() const override { return "DevPannel"; }

  // Where entry i sits inside the scroll view's content.
  DevRect EntryRect(int i) const;
  // The scroll view's content width.
  float ContentWidth() const;

  float btnWidth = 200, btnHeight = 50, btnSpacing = 10;
  int perColumnShowCount = 15;
  float ScrollViewY = 100, ScrollViewW = 640, ScrollViewH = 1138;
  float scrollPosX = 0, scrollPosY = 0;

 private:
  std::string m_NameID;
  std::vector<std::shared_ptr<IDevGUIRenderer>> m_Contents;
};

}  // namespace Zelkor::Develope
