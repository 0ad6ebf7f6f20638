#pragma once
// What the developer panel is made of: things that draw into a rectangle,
// pages that hold them, buttons that move between pages.
#include <memory>
#include <string>
#include <vector>

namespace Zelkor::Develope {

// A rectangle in the panel's design units (1138 x 640 landscape).
struct DevRect {
  float x = 0, y = 0, width = 0, height = 0;
};

class IDevGUIRenderer {
 public:
  virtual ~IDevGUIRenderer() = default;
  virtual std::string NameID() const = 0;
  virtual void OnGUI(const DevRect& rect) = 0;
  // The class name, for the error lines of the page tree.
  virtual std::string TypeName() const = 0;
};

class IDevGUIContainer {
 public:
  virtual ~IDevGUIContainer() = default;
  virtual const std::vector<std::shared_ptr<IDevGUIRenderer>>& GetContents() const = 0;
  virtual void AddContent(std::shared_ptr<IDevGUIRenderer> renderer) = 0;
  // First entry of that name, or null.
  virtual std::shared_ptr<IDevGUIRenderer> FindChild(const std::string& nameID) const = 0;
};

class IDevGUILinkerCommand {
 public:
  virtual ~IDevGUILinkerCommand() = default;
  virtual void Back() = 0;
  virtual void Next() = 0;
  virtual std::shared_ptr<IDevGUIContainer> PrevPannel() const = 0;
  virtual std::shared_ptr<IDevGUIContainer> NextPannel() const = 0;
};

class IDevGUILayoutButton {
 public:
  virtual ~IDevGUILayoutButton() = default;
  virtual void OnClick() = 0;
};

}  // namespace Zelkor::Develope
