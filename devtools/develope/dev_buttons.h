#pragma once
// The panel's entries: buttons, back and next buttons, labels, text fields.
#include <functional>
#include <memory>
#include <string>

#include "devtools/develope/dev_gui_interfaces.h"

namespace Zelkor::Develope {

class BaseDevButton : public IDevGUIRenderer, public IDevGUILayoutButton {
 public:
  explicit BaseDevButton(std::string nameID) : m_NameID(std::move(nameID)) {}
  std::string NameID() const override { return m_NameID; }
  void set_NameID(std::string name) { m_NameID = std::move(name); }
  void OnClick() override = 0;
  // A button labelled NameID; a click calls OnClick.
  void OnGUI(const DevRect& rect) override;

 protected:
  std::string m_NameID;
};

class DevButtonDelegate : public BaseDevButton {
 public:
  DevButtonDelegate(std::string nameID, std::function<void()> onClick,
                    std::function<std::string()> getName = nullptr)
      : BaseDevButton(std::move(nameID)),
        onClick(std::move(onClick)),
        getName(std::move(getName)) {}
  void OnClick() override;
  // After drawing, a name function renames the button to the last segment
  // of its text.
  void OnGUI(const DevRect& rect) override;
  std::string TypeName() const override { return "DevButtonDelegate"; }

  std::function<void()> onClick;
  std::function<std::string()> getName;
};

// Goes to the page it came from; without one it closes the panel.
class DevButtonBack : public BaseDevButton, public IDevGUILinkerCommand {
 public:
  DevButtonBack(std::string nameID, std::shared_ptr<IDevGUIContainer> prev)
      : BaseDevButton(std::move(nameID)), m_PrevPannel(prev) {}
  void OnClick() override { Back(); }
  void Back() override;
  void Next() override {}
  // The parent page is held weakly: it holds this page through its next button.
  std::shared_ptr<IDevGUIContainer> PrevPannel() const override { return m_PrevPannel.lock(); }
  std::shared_ptr<IDevGUIContainer> NextPannel() const override { return nullptr; }
  std::string TypeName() const override { return "DevButtonBack"; }

 private:
  std::weak_ptr<IDevGUIContainer> m_PrevPannel;
};

class DevButtonNext : public BaseDevButton, public IDevGUILinkerCommand {
 public:
  DevButtonNext(std::string nameID, std::shared_ptr<IDevGUIContainer> next)
      : BaseDevButton(std::move(nameID)), m_NextPannel(std::move(next)) {}
  void OnClick() override { Next(); }
  void Back() override {}
  void Next() override;
  std::shared_ptr<IDevGUIContainer> PrevPannel() const override { return nullptr; }
  std::shared_ptr<IDevGUIContainer> NextPannel() const override { return m_NextPannel; }
  std::string TypeName() const override { return "DevButtonNext"; }

 private:
  std::shared_ptr<IDevGUIContainer> m_NextPannel;
};

class DevLabel : public IDevGUIRenderer {
 public:
  DevLabel(std::string nameID, std::function<std::string()> getName = nullptr)
      : m_NameID(std::move(nameID)), getName(std::move(getName)) {}
  std::string NameID() const override { return m_NameID; }
  // The text of getName, or NameID without one.
  std::string Text() const;
  void OnGUI(const DevRect& rect) override;
  std::string TypeName() const override { return "DevLabel"; }

  std::string m_NameID;
  std::function<std::string()> getName;
};

}  // namespace Zelkor::Develope

// The text field lives outside the panel's namespace, as its users name it.
class DevInput : public Zelkor::Develope::IDevGUIRenderer {
 public:
  DevInput(std::string nameID, std::function<void(const std::string&)> onInputComplete)
      : m_NameID(std::move(nameID)), onInputComplete(std::move(onInputComplete)) {}
  std::string NameID() const override { return m_NameID; }
  void OnGUI(const Zelkor::Develope::DevRect& rect) override;
  std::string TypeName() const override { return "DevInput"; }
  // Keeps the text and reports it when it differs from the kept one.
  void Change(const std::string& text);

  std::string m_NameID;
  std::function<void(const std::string&)> onInputComplete;
  std::string m_Input;
};
