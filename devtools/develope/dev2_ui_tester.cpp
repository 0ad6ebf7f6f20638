#include "devtools/develope/dev2_ui_tester.h"

#include <memory>

#include "devtools/develope/dev_buttons.h"
#include "devtools/develope/dev_view_maker.h"

namespace Zelkor::Develope {
void Dev2UITester::StartTest() {
  DevViewMaker::AddContent("你好/1/1", std::make_shared<DevButtonDelegate>("a", [] {}));
}
}  // namespace Zelkor::Develope
