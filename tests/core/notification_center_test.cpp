/*
 * Drives two notification buses, the game's NotificationCenter and the one in Zelkor::SDK, with
 * lambdas that append a label to the fixture's calls vector, then compares that vector with the
 * exact order expected. An observer is registered under a name together with an owner pointer; the
 * owner decides whether the observer runs and is what RemoveObserver goes by. Both buses are
 * reached through Instance() and outlive a test, so the fixture resets them before each one.
 * Several tests change the observer list from inside a running post, where the order of the walk
 * matters.
 */
#include "core/events/notification_center.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/notif_base.h"
#include "core/events/sdk_notification_center.h"
#include "engine/game_object.h"
#include "support/runtime_fixture.h"

namespace {

class NotificationCenterTest : public testing_support::RuntimeTest {
 protected:
  // The lambdas capture locals of the test body by reference. An observer left over from an
  // earlier test would write to variables that no longer exist, so both buses are emptied before
  // every test.
  void SetUp() override {
    RuntimeTest::SetUp();
    NotificationCenter::ResetForTesting();
    Zelkor::SDK::NotificationCenter::ResetForTesting();
  }
  NotificationCenter& bus() { return NotificationCenter::Instance(); }
  std::vector<std::string> calls;
};

TEST_F(NotificationCenterTest, ObserverRegisteredTwiceIsCalledTwiceWithTheArgument) {
  int owner = 0;
  auto handler = core::ObserverAction([&](const std::any& a) {
    calls.push_back(a.has_value() ? std::any_cast<std::string>(a) : "none");
  });
  // Registration does not filter duplicates: the same handler, owner and name twice gives two
  // entries, and a single post delivers "x" to each.
  bus().addObserver(handler, &owner, NotificationName::RefreshGlod);
  bus().addObserver(handler, &owner, NotificationName::RefreshGlod);
  bus().DoNotificationCenter(NotificationName::RefreshGlod, std::string("x"));
  bus().DoNotificationCenter(NotificationName::RefreshHP);  // no list: nothing
  EXPECT_THAT(calls, testing::ElementsAre("x", "x"));
  // Posting to a name nobody observes must not create a list as a side effect.
  EXPECT_FALSE(bus().HasList(NotificationName::RefreshHP));
}

TEST_F(NotificationCenterTest, ThrowingObserverStopsThePostAndReachesThePoster) {
  int owner = 0;
  bus().addObserver([&](const std::any&) { calls.push_back("first"); }, &owner, NotificationName::RefreshHP);
  // The exception leaves DoNotificationCenter at once, so the walk ends at the second of three
  // entries and "third" is never recorded.
  bus().addObserver([](const std::any&) { throw std::runtime_error("bad widget"); }, &owner,
                    NotificationName::RefreshHP);
  bus().addObserver([&](const std::any&) { calls.push_back("third"); }, &owner, NotificationName::RefreshHP);
  EXPECT_THROW(bus().DoNotificationCenter(NotificationName::RefreshHP), std::runtime_error);
  EXPECT_THAT(calls, testing::ElementsAre("first"));
  // The list is intact afterwards.
  bus().RemoveObserver(&owner);
  // Removal goes by owner, not by handler: the one call above takes out all three entries,
  // including the two that did not complete.
  EXPECT_EQ(bus().Count(NotificationName::RefreshHP), 0u);
}

TEST_F(NotificationCenterTest, ObserverWithoutOwnerIsSkippedButStays) {
  // A null owner is accepted and counted, but its handler is not run. Unlike an entry whose owner
  // has died, it is not pruned by the post, so the count stays 1.
  bus().addObserver([&](const std::any&) { calls.push_back("orphan"); }, nullptr, NotificationName::RefreshHP);
  bus().DoNotificationCenter(NotificationName::RefreshHP);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(bus().Count(NotificationName::RefreshHP), 1u);
}

TEST_F(NotificationCenterTest, DestroyedNotifBaseIsNoLongerCalled) {
  auto* object = engine::GameObject::Create("gold");
  auto* widget = object->AddComponent<NotifBase>();
  bus().addObserver([&](const std::any&) { calls.push_back("gold"); }, widget, NotificationName::RefreshGlod);
  bus().DoNotificationCenter(NotificationName::RefreshGlod);
  engine::Destroy(object);
  // The frame lets the destruction requested above go through before the bus is asked to post
  // again.
  Frames(1);
  bus().DoNotificationCenter(NotificationName::RefreshGlod);
  EXPECT_THAT(calls, testing::ElementsAre("gold"));
  EXPECT_EQ(bus().Count(NotificationName::RefreshGlod), 0u);
}

TEST_F(NotificationCenterTest, ObserverWhoseOwnerDiedWithoutLeavingIsSkippedAndPruned) {
  auto* object = engine::GameObject::Create("plain");
  auto* component = object->AddComponent<engine::Behaviour>();
  bus().addObserver([&](const std::any&) { calls.push_back("dead"); }, component, NotificationName::RefreshHP);
  // Immediate destruction needs no frame in between, so the post below meets an entry whose owner
  // is already dead. The post itself drops it, taking the count from 1 to 0.
  engine::DestroyImmediate(object);
  bus().DoNotificationCenter(NotificationName::RefreshHP);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(bus().Count(NotificationName::RefreshHP), 0u);
}

TEST_F(NotificationCenterTest, ObserverRemovingItselfDoesNotMakeTheNextMissThePost) {
  int a = 0, b = 0;
  bus().addObserver([&](const std::any&) {
    calls.push_back("a");
    // The list shrinks from [a, b] to [b] while entry 0 is running. A walk that simply stepped on
    // to index 1 would miss "b"; the first post must still give a, b and the second only b.
    bus().RemoveObserver(&a);
  }, &a, NotificationName::RefreshTipNum);
  bus().addObserver([&](const std::any&) { calls.push_back("b"); }, &b, NotificationName::RefreshTipNum);
  bus().DoNotificationCenter(NotificationName::RefreshTipNum);
  bus().DoNotificationCenter(NotificationName::RefreshTipNum);
  EXPECT_THAT(calls, testing::ElementsAre("a", "b", "b"));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringThePostIsReachedInIt) {
  int a = 0;
  bus().addObserver([&](const std::any&) {
    calls.push_back("a");
    // "a" has just been pushed, so the size is 1 only on the very first run and the late observer
    // is added once.
    if (calls.size() == 1)
      bus().addObserver([&](const std::any&) { calls.push_back("late"); }, &a, NotificationName::RefreshTipNum);
  }, &a, NotificationName::RefreshTipNum);
  bus().DoNotificationCenter(NotificationName::RefreshTipNum);
  EXPECT_THAT(calls, testing::ElementsAre("a", "late"));
}

TEST_F(NotificationCenterTest, SdkBusKeepsItsOwnListsAndToleratesChangesDuringAPost) {
  auto& sdk = Zelkor::SDK::NotificationCenter::Instance();
  int a = 0, b = 0;
  sdk.addObserver([&](const std::any&) {
    calls.push_back("a");
    // The list goes from [a, b] to [b] and then to [b, c] while "a" is still running. The same
    // post must still reach both remaining entries, in that order.
    sdk.RemoveObserver(&a);
    sdk.addObserver([&](const std::any&) { calls.push_back("c"); }, &b, Zelkor::SDK::NotificationName::RefreshGlod);
  }, &a, Zelkor::SDK::NotificationName::RefreshGlod);
  sdk.addObserver([&](const std::any&) { calls.push_back("b"); }, &b, Zelkor::SDK::NotificationName::RefreshGlod);
  sdk.DoNotificationCenter(Zelkor::SDK::NotificationName::RefreshGlod);
  EXPECT_THAT(calls, testing::ElementsAre("a", "b", "c"));
  // The game bus has no list of that name.
  EXPECT_FALSE(bus().HasList(NotificationName::RefreshGlod));
}

// The integers are pinned along with the texts, so renumbering the enum fails here even when the
// names stay the same.
TEST(NotificationNameTest, NamesAndValuesMatchTheSharedTable) {
  EXPECT_EQ(ToString(NotificationName::RefreshGiftAll), "RefreshGiftAll");
  EXPECT_EQ(static_cast<int>(NotificationName::RefreshGiftAll), 12);
  EXPECT_EQ(ToString(NotificationName::CoseGuessReason), "CoseGuessReason");
  EXPECT_EQ(static_cast<int>(NotificationName::CoseGuessReason), 13);
  EXPECT_EQ(ToString(Zelkor::SDK::NotificationName::RefreshLanguage), "RefreshLanguage");
}

}  // namespace
