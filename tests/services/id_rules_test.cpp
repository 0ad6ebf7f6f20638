// The national ID number check, the age it gives and the masking of an
// identity for display.
#include <gtest/gtest.h>

#include "compliance_fixture.h"
#include "services/pop_already_register.h"
#include "services/pop_authentication.h"
#include "services/pop_nonage_tip.h"

namespace {

// The name becomes the suffix of the generated test name, so it must be unique in the table and
// made of letters, digits or underscores.
struct IdCase {
  const char* name;
  const char* number;
  bool valid;
};

class IdNumberFormat : public ::testing::TestWithParam<IdCase> {};

TEST_P(IdNumberFormat, FollowsTheNationalRules) {
  EXPECT_EQ(Pop_Authentication::CheckChinaIDCardNumberFormat(GetParam().number), GetParam().valid);
}

// The first number shows the check character: the weighted sum of 11010119900301773 is 212, which
// leaves 3 modulo 11 and maps to 9, so a final 9 passes and a final 8 fails. The rows for province
// 10, 30 February and month 13 carry correct check characters, so only the province or date rule
// can refuse them. Keep that when changing a row, or it stops testing its own rule.
INSTANTIATE_TEST_SUITE_P(
    Numbers, IdNumberFormat,
    ::testing::Values(IdCase{"Valid", "110101199003017739", true},
                      IdCase{"CheckXUpper", "11010519850715018X", true},
                      IdCase{"CheckXLower", "11010519850715018x", true},
                      IdCase{"LeapDay", "440301200802291235", true},
                      IdCase{"Province10", "100101199003017737", false},
                      IdCase{"ThirtiethFebruary", "110101199002301236", false},
                      IdCase{"MonthThirteen", "110101199013011234", false},
                      IdCase{"WrongCheckCharacter", "110101199003017738", false},
                      IdCase{"XWhereADigitIsDue", "11010119900301773X", false},
                      IdCase{"SeventeenCharacters", "11010119900301773", false},
                      IdCase{"NineteenCharacters", "1101011990030177390", false},
                      IdCase{"LetterInside", "11010119900a017739", false},
                      IdCase{"XInside", "1101011990X3017739", false}, IdCase{"Empty", "", false},
                      IdCase{"SignInFront", "+10101199003017739", false},
                      IdCase{"MultiByteCharacters", "１１０１０１１９９００３", false}),
    [](const auto& info) { return std::string(info.param.name); });

// For 11010519850715018 the sum is 233, remainder 2, which gives X. With 9 as the seventeenth
// digit it is 235, remainder 4, which gives 8, so X is wrong there.
TEST(IdNumberFormatX, TheCheckCharacterXIsComputedNotJustAccepted) {
  // Changing one digit of a valid X number must break it.
  EXPECT_FALSE(Pop_Authentication::CheckChinaIDCardNumberFormat("11010519850715019X"));
}

struct AgeCase {
  const char* name;
  CivilDate today;
  int age;
};

class AgeOnDay : public ::testing::TestWithParam<AgeCase> {};

// Born 15 June 2008.
TEST_P(AgeOnDay, CountsWholeYearsToTheBirthday) {
  // The day is passed in, so this test needs no clock. 2026 minus 2008 is 18, less one year while
  // the birthday is still ahead: 14 June gives 17.
  EXPECT_EQ(Pop_NonageTip::AgeOn("110101200806151232", GetParam().today), GetParam().age);
}

// The day of the month may count only within the birth month: 30 May is still 17 although 30 is
// past 15, and 1 July is already 18 although 1 is before it.
INSTANTIATE_TEST_SUITE_P(Days, AgeOnDay,
                         ::testing::Values(AgeCase{"DayBefore18th", {2026, 6, 14}, 17},
                                           AgeCase{"On18th", {2026, 6, 15}, 18},
                                           AgeCase{"MonthBefore", {2026, 5, 30}, 17},
                                           AgeCase{"LaterMonth", {2026, 7, 1}, 18},
                                           AgeCase{"YearAfter", {2027, 1, 1}, 18}),
                         [](const auto& info) { return std::string(info.param.name); });

class CalculateAgeTest : public compliance_testing::ComplianceTest {};

TEST_F(CalculateAgeTest, UsesTheTrustedLocalDateAndGivesZeroForABadNumber) {
  // 00:30 on 15 June in Shanghai is still 14 June in UTC.
  TrustedAt(2026, 6, 15, 0, 30);
  // A date taken in UTC would give 17 here, a day late.
  EXPECT_EQ(Pop_NonageTip::CalculateAge("110101200806151232"), 18);
  TrustedAt(2026, 6, 14, 23, 59);
  EXPECT_EQ(Pop_NonageTip::CalculateAge("110101200806151232"), 17);
  // Zero is below 18, so a number that cannot be read falls on the minor's side of an age check.
  EXPECT_EQ(Pop_NonageTip::CalculateAge(""), 0);
  EXPECT_EQ(Pop_NonageTip::CalculateAge("110101200806151231"), 0);  // wrong check character
  EXPECT_TRUE(Authentication_Flow::isNonage());                     // nothing stored
}

// The second argument is the index of the last code point kept, so 0 keeps one. Counting is by
// code point, not byte: the nine bytes of the three-character name give two asterisks. An index
// past the end of an empty string is accepted.
TEST(IdentityMask, KeepsTheGivenPrefixOfCodePoints) {
  EXPECT_EQ(Pop_AlreadyRegister::GetxxxString("张小明", 0), "张**");
  EXPECT_EQ(Pop_AlreadyRegister::MaskIdNumber("110101199003017739"), "1101**************");
  EXPECT_EQ(Pop_AlreadyRegister::GetxxxString("", 3), "");
  EXPECT_EQ(Pop_AlreadyRegister::GetxxxString("张", 0), "张");
}

}  // namespace
