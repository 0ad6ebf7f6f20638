#include <vector>

#include "dev_fixture.h"
#include "devtools/develope/dev_utility.h"
#include "devtools/develope/develope_button_register.h"

namespace {

std::vector<int>& Ran() {
  static std::vector<int> ran;
  return ran;
}

// Registered in a different order from their indexes.
template <int Index>
class OrderProbe : public DevelopeButtonRegister {
 public:
  int index() const override { return Index; }
  void Init() override { Ran().push_back(Index); }
};
using Probe5 = OrderProbe<5>;
using ProbeLow = OrderProbe<-999>;
using Probe0 = OrderProbe<0>;

}  // namespace

ZK_DEVELOPE_REGISTER(Probe5);
ZK_DEVELOPE_REGISTER(ProbeLow);
ZK_DEVELOPE_REGISTER(Probe0);

TEST_F(DevPanelTest, RegistrationsRunLowestIndexFirst) {
  Ran().clear();
  Zelkor::Develope::DevGUIRenderer::Init();
  EXPECT_EQ(Ran(), (std::vector<int>{-999, 0, 5}));

  // Every registered class is made, the game's own DevBase_Main among them,
  // and the order is by index whatever the registration order.
  Ran().clear();
  auto made = Zelkor::Develope::DevUtility::CreateInherit();
  EXPECT_TRUE(Ran().empty()) << "without a function nothing runs";
  ASSERT_GE(made.size(), 4u);
  for (size_t i = 1; i < made.size(); ++i) EXPECT_LE(made[i - 1]->index(), made[i]->index());
  bool hasMain = false;
  for (auto& m : made) hasMain |= dynamic_cast<DevBase_Main*>(m.get()) != nullptr;
  EXPECT_TRUE(hasMain);
}
