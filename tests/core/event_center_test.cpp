/*
 * These tests check a process-wide event hub: handlers are registered under a name together with
 * an owner, run in registration order on a send, and are removed by owner. The hub's lists are
 * static, so the fixture empties them before and after each test. Handlers append to the calls
 * list, whose contents then show who ran and in what order. Much of the suite deals with lists
 * that change or lose an owner around a send.
 */
#include "core/events/event_center.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "support/runtime_fixture.h"

namespace {

using Z_SDK::EventCenter;
using Z_SDK::EventCenterName;

// Offers both handler shapes, with and without the argument. Registered handlers point at the
// listener, so tests remove it before it goes out of scope.
struct Listener {
  std::vector<std::string>* calls;
  std::string name;
  void OnEvent(const std::any& arg) {
    // An empty argument is allowed, but one holding something other than std::string makes
    // any_cast throw.
    calls->push_back(name + (arg.has_value() ? ":" + std::any_cast<std::string>(arg) : ""));
  }
  void OnPlain() { calls->push_back(name); }
};

// A plain function has no object to bind to, which is the case the hub refuses.
void FreeHandler(const std::any&) {}

class EventCenterTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    EventCenter::Clear();
  }
  void TearDown() override {
    // Handlers hold references to members and locals of the finished test, so none may stay
    // registered for the next one.
    EventCenter::Clear();
    RuntimeTest::TearDown();
  }
  std::vector<std::string> calls;
};

TEST_F(EventCenterTest, SendingAnUnregisteredNameDoesNothingAndMakesNoList) {
  EventCenter::SendEvent("NeverRegistered", std::string("x"));
  EXPECT_FALSE(EventCenter::HasList("NeverRegistered"));
}

TEST_F(EventCenterTest, HandlersRunInRegistrationOrderWithTheArgument) {
  Listener a{&calls, "a"}, b{&calls, "b"};
  EventCenter::AddEvent(&a, "Ping", Z_SDK::EventAction(&a, &Listener::OnEvent));
  // This form takes no argument, so the value sent is dropped for "b" while "a" still receives it.
  EventCenter::AddEvent(&b, "Ping", Z_SDK::EventAction0(&b, &Listener::OnPlain));
  EventCenter::SendEvent("Ping", std::string("1"));
  EXPECT_THAT(calls, testing::ElementsAre("a:1", "b"));
  EventCenter::RemoveEvent(&a);
  EventCenter::RemoveEvent(&b);
}

TEST_F(EventCenterTest, EnumMemberAndItsNameAddressTheSameList) {
  Listener a{&calls, "a"};
  EventCenter::AddEvent(&a, "RewardClose", Z_SDK::EventAction0(&a, &Listener::OnPlain));
  // Each direction is tried once: registered by text and sent by enum here, then the reverse
  // below.
  EventCenter::SendEvent(EventCenterName::RewardClose);
  EventCenter::AddEvent(&a, EventCenterName::InstallReferrer, Z_SDK::EventAction0(&a, &Listener::OnPlain));
  EventCenter::SendEvent("InstallReferrer");
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(Z_SDK::ToString(EventCenterName::InstallReferrer), "InstallReferrer");
  EventCenter::RemoveEvent(&a);
}

TEST_F(EventCenterTest, FreeFunctionIsRefusedWithTheErrorLine) {
  int owner = 0;
  EventCenter::AddEvent(&owner, "Ping", Z_SDK::EventAction(&FreeHandler));
  EXPECT_EQ(EventCenter::Count("Ping"), 0u);
  EXPECT_EQ(CountLogs(engine::LogType::Error, EventCenter::kUnboundHandlerError), 1);
  // A closure, capturing or not, is bound to itself and accepted.
  EventCenter::AddEvent(&owner, "Ping", [](const std::any&) {});
  EXPECT_EQ(EventCenter::Count("Ping"), 1u);
  EventCenter::RemoveEvent(&owner);
}

TEST_F(EventCenterTest, SameHandlerTwiceRunsTwiceAndOneRemoveTakesBoth) {
  Listener a{&calls, "a"};
  Z_SDK::EventAction0 handler(&a, &Listener::OnPlain);
  EventCenter::AddEvent(&a, "Ping", handler);
  // Registrations are not merged, so one send gives two calls. The later count is still 2 because
  // removal by owner took both.
  EventCenter::AddEvent(&a, "Ping", handler);
  EventCenter::SendEvent("Ping");
  EXPECT_EQ(calls.size(), 2u);
  EventCenter::RemoveEvent(&a);
  EventCenter::SendEvent("Ping");
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_TRUE(EventCenter::HasList("Ping"));  // lists stay once made
}

TEST_F(EventCenterTest, ThrowingHandlerIsLoggedAndTheRestStillRun) {
  int owner = 0;
  // Registered first, so "after" can only appear if the send goes on past the exception.
  EventCenter::AddEvent(&owner, "Ping", [](const std::any&) { throw std::runtime_error("boom"); });
  EventCenter::AddEvent(&owner, "Ping", [&] { calls.push_back("after"); });
  EventCenter::SendEvent("Ping");
  EXPECT_THAT(calls, testing::ElementsAre("after"));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "boom"), 1);
  EventCenter::RemoveEvent(&owner);
}

TEST_F(EventCenterTest, RegistrationWithoutOwnerIsNeverCalledAndIsPruned) {
  EventCenter::AddEvent(nullptr, "Ping", [&] { calls.push_back("orphan"); });
  // The registration is accepted and counted at first. It is the send that finds it has no owner
  // and drops it.
  EXPECT_EQ(EventCenter::Count("Ping"), 1u);
  EventCenter::SendEvent("Ping");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(EventCenter::Count("Ping"), 0u);
}

TEST_F(EventCenterTest, DestroyedOwnerIsSkippedAndPruned) {
  auto* object = engine::GameObject::Create("listener");
  EventCenter::AddEvent(object, "Ping", [&] { calls.push_back("dead"); });
  // The owner goes away without RemoveEvent, so the send itself has to notice that the object is
  // dead.
  engine::DestroyImmediate(object);
  EventCenter::SendEvent("Ping");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(EventCenter::Count("Ping"), 0u);
}

TEST_F(EventCenterTest, SharedOwnerThatIsGoneIsSkipped) {
  auto owner = std::make_shared<int>(1);
  EventCenter::AddEvent(owner, "Ping", [&] { calls.push_back("x"); });
  // This was the last reference, so the hub must not keep the shared owner alive by itself.
  owner.reset();
  EventCenter::SendEvent("Ping");
  EXPECT_TRUE(calls.empty());
}

// A handler changes the list while its own send walks it.
struct MutationCase {
  const char* what;
  int mutator;                         // which of a, b, c mutates
  std::string action;                  // "remove-self", "remove-next", "remove-prev", "add", "set"
  std::vector<std::string> first;      // calls in the send that mutates
  std::vector<std::string> second;     // calls in the next send
};

class EventCenterMutationTest : public EventCenterTest,
                                public testing::WithParamInterface<MutationCase> {};

TEST_P(EventCenterMutationTest, WalkToleratesChanges) {
  const MutationCase& c = GetParam();
  // Only the addresses matter: they give three distinct owners.
  int owners[3] = {0, 0, 0};
  const char* names[3] = {"a", "b", "c"};
  int late_owner = 0;
  bool done = false;
  for (int i = 0; i < 3; ++i) {
    // i is copied because the loop variable is gone by the time the handler runs. The rest is
    // captured by reference and outlives both sends.
    EventCenter::AddEvent(&owners[i], "Walk", [&, i] {
      calls.push_back(names[i]);
      // The list is changed once only, so the second send shows the settled state; without this,
      // "add" would register another handler on each send.
      if (i != c.mutator || done) return;
      done = true;
      // The checks after this removal still read the captured i and c, so the send has to keep a
      // running handler alive until it returns.
      if (c.action == "remove-self") EventCenter::RemoveEvent(&owners[i]);
      // Uses the following slot, so the mutator must not be the last one. The line below needs one
      // that is not the first.
      if (c.action == "remove-next") EventCenter::RemoveEvent(&owners[i + 1]);
      if (c.action == "remove-prev") EventCenter::RemoveEvent(&owners[i - 1]);
      if (c.action == "add") EventCenter::AddEvent(&late_owner, "Walk", [&] { calls.push_back("new"); });
      if (c.action == "set") EventCenter::SetEvent(&late_owner, "Walk", [&] { calls.push_back("only"); });
    });
  }
  EventCenter::SendEvent("Walk");
  EXPECT_EQ(calls, c.first) << c.what;
  calls.clear();
  EventCenter::SendEvent("Walk");
  EXPECT_EQ(calls, c.second) << c.what;
  for (auto& o : owners) EventCenter::RemoveEvent(&o);
  EventCenter::RemoveEvent(&late_owner);
}

// Changes apply to the walk in progress. A handler added by "b" lands behind "c" and is reached in
// the same send, a removed one not yet reached is skipped, and a replaced list goes from "a"
// straight to "only". Removing an entry at or before the current one must not make the walk skip
// its successor.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventCenterMutationTest,
    testing::Values(
        MutationCase{"handler removes its own owner: the next one still runs", 0, "remove-self",
                     {"a", "b", "c"}, {"b", "c"}},
        MutationCase{"handler removes the next owner: it is not called", 0, "remove-next", {"a", "c"},
                     {"a", "c"}},
        MutationCase{"handler removes an earlier owner", 1, "remove-prev", {"a", "b", "c"}, {"b", "c"}},
        MutationCase{"handler adds a handler: called in the same send", 1, "add",
                     {"a", "b", "c", "new"}, {"a", "b", "c", "new"}},
        MutationCase{"handler replaces the list", 0, "set", {"a", "only"}, {"only"}}));

TEST_F(EventCenterTest, SetEventLeavesExactlyOneRegistration) {
  int o1 = 0, o2 = 0, o3 = 0, o4 = 0;
  EventCenter::AddEvent(&o1, "Ping", [&] { calls.push_back("1"); });
  EventCenter::AddEvent(&o2, "Ping", [&] { calls.push_back("2"); });
  EventCenter::AddEvent(&o3, "Ping", [&] { calls.push_back("3"); });
  // Replaces the registrations of all three other owners, not just those of its own.
  EventCenter::SetEvent(&o4, "Ping", [&] { calls.push_back("4"); });
  EXPECT_EQ(EventCenter::Count("Ping"), 1u);
  EventCenter::SendEvent("Ping");
  EXPECT_THAT(calls, testing::ElementsAre("4"));
  EventCenter::RemoveEvent(&o4);
}

TEST_F(EventCenterTest, NestedSendOfTheSameNameIsSafe) {
  int owner = 0;
  int depth = 0;
  EventCenter::AddEvent(&owner, "Nest", [&] {
    calls.push_back("n" + std::to_string(depth));
    // The first call removes its own registration and sends again, so the nested send finds nobody
    // and "n1" never appears. The depth check also keeps a handler that did survive from recursing
    // without end.
    if (depth++ == 0) {
      EventCenter::RemoveEvent(&owner);
      EventCenter::SendEvent("Nest");
    }
  });
  EventCenter::SendEvent("Nest");
  EXPECT_THAT(calls, testing::ElementsAre("n0"));
}

}  // namespace
