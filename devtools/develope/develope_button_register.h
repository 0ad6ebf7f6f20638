#pragma once
// Base of the classes that put entries on the developer panel. Each one is
// registered once (ZK_DEVELOPE_REGISTER in its .cpp); the panel makes every
// registered class when it starts and runs their Init, lowest index first.
#include <functional>
#include <string>
#include <utility>

class DevelopeButtonRegister {
 public:
  virtual ~DevelopeButtonRegister() = default;
  virtual void Init() = 0;
  // A path prefix for everything this class adds.
  virtual std::string foldRoot() const { return ""; }
  // Run order among the registrations.
  virtual int index() const { return 0; }

  // (page path, entry name): the text before the last "/" (trailing "/"
  // removed) and the last segment; no "/" gives ("", path).
  static std::pair<std::string, std::string> SplitPath(const std::string& path);

 protected:
  void AddDelegateButton(const std::string& subPath, std::function<void()> onClick);
  // The path is the function's text now; the button's text follows it.
  void AddDelegateButton(std::function<std::string()> setLabelText, std::function<void()> onClick);
  void AddLabel(const std::string& subPath, std::function<std::string()> setLabelText);
  // A label at subPath + "label", and a button at subPath when onClick is given.
  void AddDelegateButtonWithLabel(const std::string& subPath, std::function<std::string()> labelSet,
                                  std::function<void()> onClick);
  void AddInput(const std::string& subPath,
                std::function<void(const std::string&)> onInputComplete);

 private:
  std::string FullPath(const std::string& subPath) const;
};

// The one registration of the game itself: it adds nothing.
class DevBase_Main : public DevelopeButtonRegister {
 public:
  void Init() override {}
  std::string foldRoot() const override { return ""; }
  int index() const override { return -999; }
};
