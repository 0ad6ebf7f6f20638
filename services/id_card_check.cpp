// The national ID number rules: format, province, birth date and the
// MOD 11-2 check character, and the age the birth date gives.
#include <charconv>
#include <ctime>

#include "core/sdk_tools_time.h"
#include "engine/debug.h"
#include "engine/text_metrics.h"
#include "services/pop_already_register.h"
#include "services/pop_authentication.h"
#include "services/pop_nonage_tip.h"

namespace {

// from_chars stops at the first character it can't use, so the end test is what rejects "12x";
// overflow fails through ec. A leading minus is accepted, a leading plus or space is not.
bool ParseInt64(std::string_view text, int64_t& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool IsLeap(int y) {
  // 2000 is a leap year by the last test, 1900 is not.
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

bool ValidDate(int y, int m, int d) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1 || m < 1 || m > 12 || d < 1) return false;
  const int days = kDays[m - 1] + (m == 2 && IsLeap(y) ? 1 : 0);
  return d <= days;
}

// Characters 7 to 14 as a date; false when they are not digits.
bool BirthDate(const std::string& id, CivilDate& out) {
  // Only length and digits are tested here: month 13 passes and is left to ValidDate.
  if (id.size() < 14) return false;
  int64_t y = 0, m = 0, d = 0;
  if (!ParseInt64(std::string_view(id).substr(6, 4), y) ||
      !ParseInt64(std::string_view(id).substr(10, 2), m) ||
      !ParseInt64(std::string_view(id).substr(12, 2), d))
    return false;
  out = {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
  return true;
}

// The date is that of the device's time zone. tm counts years from 1900 and months from 0, hence
// the additions.
CivilDate TodayLocal() {
  std::time_t now = static_cast<std::time_t>(Z_SDK::Tools::GetNowTimeStamp());
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

}  // namespace

bool Pop_Authentication::CheckChinaIDCardNumberFormat(const std::string& idCardNumber) {
  const std::string& id = idCardNumber;
  if (id.size() != 18) return false;
  int64_t first17 = 0;
  // The bound is the smallest 17-digit number, so a leading zero or a minus sign fails here. After
  // this test the first 17 characters are all digits, which the weighted sum below relies on.
  if (!ParseInt64(std::string_view(id).substr(0, 17), first17) || first17 < 10000000000000000LL)
    return false;
  std::string zeroed = id;
  for (char& c : zeroed)
    if (c == 'x' || c == 'X') c = '0';
  // Only the 18th character can still be an x; read as 0, it lets the whole parse as a number, and
  // any other letter there fails. 18 digits fit in int64_t.
  int64_t whole = 0;
  if (!ParseInt64(zeroed, whole)) return false;
  static constexpr const char* kProvinces[] = {"11", "12", "13", "14", "15", "21", "22", "23", "31",
                                               "32", "33", "34", "35", "36", "37", "41", "42", "43",
                                               "44", "45", "46", "50", "51", "52", "53", "54", "61",
                                               "62", "63", "64", "65", "71", "81", "82", "91"};
  bool known = false;
  for (const char* p : kProvinces) known = known || id.compare(0, 2, p) == 0;
  if (!known) return false;
  CivilDate birth;
  if (!BirthDate(id, birth) || !ValidDate(birth.year, birth.month, birth.day)) return false;
  static constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  static constexpr char kCheck[] = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
  int sum = 0;
  // For 11010119900301773 the sum is 212 and 212 % 11 is 3, so the last character must be
  // kCheck[3], '9'. Remainder 2 is the one that asks for an x.
  for (int i = 0; i < 17; ++i) sum += (id[i] - '0') * kWeights[i];
  char last = id[17];
  if (last == 'X') last = 'x';
  return last == kCheck[sum % 11];
}

// Takes the difference in years, less one before this year's birthday. Born 2015-06-15, the age on
// 2033-06-14 is 18 - 1 = 17, and 18 a day later. An unreadable birth date gives 0.
int Pop_NonageTip::AgeOn(const std::string& idNumber, CivilDate today) {
  CivilDate birth;
  if (!BirthDate(idNumber, birth)) return 0;
  int age = today.year - birth.year;
  if (today.month < birth.month || (today.month == birth.month && today.day < birth.day)) --age;
  return age;
}

// Skips the format and check character tests, so any number with digits in places 7 to 14 gets an
// age; CalculateAge demands a valid number.
int Pop_NonageTip::AgeOf(const std::string& idNumber) {
  return AgeOn(idNumber, TodayLocal());
}

int Pop_NonageTip::CalculateAge(const std::string& idNumber) {
  // A rejected number shares the result 0 with an infant, so a caller testing for 17 or less takes
  // it for a minor.
  if (idNumber.empty() || !Pop_Authentication::CheckChinaIDCardNumberFormat(idNumber)) return 0;
  return AgeOn(idNumber, TodayLocal());
}

std::string Pop_AlreadyRegister::GetxxxString(const std::string& Input, int startIndex) {
  // Masks code points and not bytes, so a Chinese character is kept or replaced whole. With
  // startIndex 3, an 18-character number keeps 4 and gets 14 asterisks.
  std::u32string points = engine::TextMetrics::Decode(Input);
  for (size_t i = 0; i < points.size(); ++i)
    if (static_cast<int>(i) > startIndex) points[i] = U'*';
  return engine::TextMetrics::Encode(points);
}
