/*
 * Turns the short paths used by registration classes into a page path and an entry name, and hands
 * the finished entry to DevViewMaker. The Add methods share one route: FullPath puts the class's
 * fold root in front, SplitPath cuts off the last segment, and DevViewMaker finds or makes the
 * page. The entry itself carries just the last segment as its name.
 */
#include "devtools/develope/develope_button_register.h"

#include <memory>

#include "devtools/develope/dev_buttons.h"
#include "devtools/develope/dev_utility.h"
#include "devtools/develope/dev_view_maker.h"

using Zelkor::Develope::DevViewMaker;

ZK_DEVELOPE_REGISTER(DevBase_Main);

// "A/B/c" gives ("A/B", "c"), "A//c" gives ("A", "c"), and a path ending in "/" gives an empty
// name.
std::pair<std::string, std::string> DevelopeButtonRegister::SplitPath(const std::string& path) {
  auto cut = path.rfind('/');
  if (cut == std::string::npos) return {"", path};
  std::string page = path.substr(0, cut);
  while (!page.empty() && page.back() == '/') page.pop_back();
  return {page, path.substr(cut + 1)};
}

std::string DevelopeButtonRegister::FullPath(const std::string& subPath) const {
  std::string root = foldRoot();
  // With root "Tools", "X/y" becomes "Tools/X/y"; an empty root adds no leading slash.
  return root.empty() ? subPath : root + "/" + subPath;
}

void DevelopeButtonRegister::AddDelegateButton(const std::string& subPath,
                                               std::function<void()> onClick) {
  auto [page, name] = SplitPath(FullPath(subPath));
  DevViewMaker::AddContent(
      page, std::make_shared<Zelkor::Develope::DevButtonDelegate>(name, std::move(onClick)));
}

void DevelopeButtonRegister::AddDelegateButton(std::function<std::string()> setLabelText,
                                               std::function<void()> onClick) {
  // The function runs once here to fix the page and the name, so it must already work at
  // registration time. It is moved into the button only after this call; a null function counts as
  // empty text.
  std::string text = setLabelText ? setLabelText() : "";
  auto [page, name] = SplitPath(FullPath(text));
  DevViewMaker::AddContent(page, std::make_shared<Zelkor::Develope::DevButtonDelegate>(
                                     name, std::move(onClick), std::move(setLabelText)));
}

void DevelopeButtonRegister::AddLabel(const std::string& subPath,
                                      std::function<std::string()> setLabelText) {
  auto [page, name] = SplitPath(FullPath(subPath));
  DevViewMaker::AddContent(
      page, std::make_shared<Zelkor::Develope::DevLabel>(name, std::move(setLabelText)));
}

void DevelopeButtonRegister::AddDelegateButtonWithLabel(const std::string& subPath,
                                                        std::function<std::string()> labelSet,
                                                        std::function<void()> onClick) {
  // For "A/hp" the label is named "hplabel" and the button "hp", both on page "A". The differing
  // names keep the two apart in a search by name.
  AddLabel(subPath + "label", std::move(labelSet));
  if (onClick) AddDelegateButton(subPath, std::move(onClick));
}

void DevelopeButtonRegister::AddInput(const std::string& subPath,
                                      std::function<void(const std::string&)> onInputComplete) {
  auto [page, name] = SplitPath(FullPath(subPath));
  DevViewMaker::AddContent(page, std::make_shared<DevInput>(name, std::move(onInputComplete)));
}
