/*
 * Builds the tree of panel pages on demand and hangs entries on it. The root page is made by the
 * first call, and later calls share it through DevGUIRenderer::root. A path is walked one segment
 * at a time, either following what is already there or making a page with a way back.
 */
#include "devtools/develope/dev_view_maker.h"

#include <fmt/format.h>

#include <sstream>

#include "devtools/develope/dev_buttons.h"
#include "devtools/develope/dev_gui_renderer.h"
#include "devtools/develope/dev_pannel.h"
#include "engine/debug.h"

namespace Zelkor::Develope {

void DevViewMaker::AddContent(const std::string& path, std::shared_ptr<IDevGUIRenderer> renderer) {
  if (!DevGUIRenderer::root) {
    DevGUIRenderer::root = std::make_shared<DevPannel>("Root");
    DevGUIRenderer::root->AddContent(std::make_shared<DevButtonBack>("关闭", nullptr));
  }
  std::shared_ptr<IDevGUIContainer> current = DevGUIRenderer::root;
  std::stringstream in(path);
  std::string segment;
  while (std::getline(in, segment, '/')) {
    // Empty segments are skipped, so "" adds to the root itself and "/A//B" reaches the same page
    // as "A/B".
    if (segment.empty()) continue;
    auto found = current->FindChild(segment);
    if (!found) {
      auto page = std::make_shared<DevPannel>(segment);
      // The back button goes in first, while current is still the parent page; after the
      // assignment below, current is the new page.
      page->AddContent(std::make_shared<DevButtonBack>("返回", current));
      current->AddContent(std::make_shared<DevButtonNext>(segment, page));
      current = page;
      continue;
    }
    if (auto page = std::dynamic_pointer_cast<IDevGUIContainer>(found)) {
      current = page;
    } else if (auto linker = std::dynamic_pointer_cast<IDevGUILinkerCommand>(found)) {
      // A link is not a page but leads to one. If it leads nowhere, an error is logged and current
      // stays at the page reached so far.
      if (auto next = linker->NextPannel())
        current = next;
      else
        engine::Debug::LogError(
            fmt::format("<color=red>{0}</color> 没有下级界面", found->NameID()));
    } else {
      engine::Debug::LogError(
          fmt::format("<color=red>{0}</color> type=={1} , 不是 IDevGUIContainer 类型",
                      found->NameID(), found->TypeName()));
    }
  }
  current->AddContent(std::move(renderer));
}

}  // namespace Zelkor::Develope
