// The case progress of the close-case tab, from the accusation's steps and
// the verified maps.
#include "game/investigation/case_progress.h"

#include <gtest/gtest.h>

#include "game/state/close_case_data.h"
#include "game/state/guess_reason_map_data.h"

namespace {

// Builds accusation steps with just the GuessID set; the other fields keep their defaults.
std::vector<CloseCaseFlows> Steps(const std::vector<std::string>& guesses) {
  std::vector<CloseCaseFlows> flows;
  for (const auto& g : guesses) {
    CloseCaseFlows f;
    f.GuessID = g;
    flows.push_back(f);
  }
  return flows;
}

// Every map made here is verified, so a guess still to be verified is expressed by leaving its id
// out.
std::vector<std::shared_ptr<GuessReasonMapItem>> Verified(const std::vector<std::string>& ids) {
  std::vector<std::shared_ptr<GuessReasonMapItem>> maps;
  for (const auto& id : ids) {
    auto m = std::make_shared<GuessReasonMapItem>();
    m->GusesID = id;
    m->IsVerify = true;
    maps.push_back(m);
  }
  return maps;
}

// One row of the table: the accusation's steps, the verified maps, whether case 1 is still before
// its first close, and the two results expected.
struct Case {
  const char* what;
  std::vector<std::string> steps;
  std::vector<std::string> verified;
  bool firstCloseOfCase1;
  int progress;
  bool closable;
};

TEST(CaseProgressTest, TheTabShowsThreePerExtraMapAndAShareOfAHundredPerNeededOne) {
  // First row traced: five needed guesses are worth 100 / 5 = 20 each, three are verified for 60,
  // and G2009, which no step asks for, adds 3, giving 63. Shares round down, so two of three give
  // 66. Extras count only when something is needed: G1001 adds 3 beside the needed G1103, but 0
  // where the steps need nothing.
  const std::vector<Case> cases = {
      {"five needed, three verified and one extra",
       {"G2001", "G2002", "G2003", "G2004", "G2005"},
       {"G2001", "G2002", "G2003", "G2009"},
       false,
       63,
       false},
      {"two of three", {"G2001", "G2002", "G2003"}, {"G2001", "G2002"}, false, 66, false},
      {"three of three, others unverified",
       {"G2001", "G2002", "G2003"},
       {"G2001", "G2002", "G2003"},
       false,
       100,
       true},
      {"suspect and teaching steps need nothing",
       {"G1001", "G1002", "Role_R2001"},
       {"G1001"},
       false,
       0,
       false},
      {"eight maps close any case",
       {"G2001"},
       {"G2002", "G2003", "G2004", "G2005", "G2006", "G2007", "G2008", "G2009"},
       false,
       100,
       true},
      {"case 1 before its first close: half a guess each",
       {"G1001", "Role_R1002"},
       {"G1001"},
       true,
       50,
       false},
      {"case 1 before its first close: both",
       {"G1001", "Role_R1002"},
       {"G1001", "G1002"},
       true,
       100,
       true},
      {"case 1 after its first close counts like any case",
       {"G1001", "G1103"},
       {"G1001"},
       false,
       3,
       false},
      {"a guess two steps ask for is one map",
       {"G2001", "G2001", "G2002"},
       {"G2001", "G2002"},
       false,
       100,
       true},
      {"a map saved twice counts once", {"G2001", "G2002"}, {"G2001", "G2001"}, false, 50, false},
      {"nothing to count", {}, {}, false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The duplicate rows guard against counting entries instead of guesses: G2001 asked for twice
    // still leaves two needed, so two maps make 100, and G2001 saved twice fills one of two, so 50
    // with no 3 for an extra.
    auto p = case_progress::Compute(Steps(c.steps), Verified(c.verified), c.firstCloseOfCase1);
    EXPECT_EQ(p.progress, c.progress);
    EXPECT_EQ(p.canCloseCase, c.closable);
  }
}

// The result keeps the order of first appearance: G3001 stands first and fifth in the steps and is
// kept at its first place, while the Role_ step, G1001 and G1002 drop out.
TEST(CaseProgressTest, NeededGuessesAreEachStepsGuessOnceWithoutSuspectsOrTeachingOnes) {
  EXPECT_EQ(case_progress::NeededGuesses(
                Steps({"G3001", "Role_R3001", "G1001", "G3002", "G3001", "G1002", "G3003"})),
            (std::vector<std::string>{"G3001", "G3002", "G3003"}));
}

// The whole text has to be digits: "5x" gives 0, not 5, and a leading space or minus sign also
// gives 0. A number too large for an int, such as 99999999999, becomes 0 and is not cut to the
// largest value.
TEST(CaseProgressTest, APriceIsADecimalIntegerElseZero) {
  const std::vector<std::pair<std::string, int>> cases = {{"10", 10}, {"0", 0},          {"", 0},
                                                          {"abc", 0}, {"5x", 0},         {"-3", 0},
                                                          {" 7", 0},  {"99999999999", 0}};
  for (const auto& [text, price] : cases)
    EXPECT_EQ(case_progress::PriceOf(text, "test"), price) << text;
}

}  // namespace
