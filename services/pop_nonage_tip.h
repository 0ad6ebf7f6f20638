#pragma once
// The minors' play-time check and its blocking notice, whose one button
// ends the game. Minors play only from 20:00 to 20:59, on public holidays
// and on Fridays, Saturdays and Sundays that are not working days.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/authentication_pop_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

struct CivilDate {
  int year = 1970;
  int month = 1;
  int day = 1;
};

class Pop_NonageTip : public Zelkor::AuthenticationPopBase {
  ZK_COMPONENT(Pop_NonageTip, Zelkor::AuthenticationPopBase)
 public:
  static void Bind(engine::TypeBuilder<Pop_NonageTip>& b);
  static Pop_NonageTip* instance();
  // How long the window check waits for the trusted time, in real seconds.
  static constexpr double kTrustedTimeWait = 10;

  static void IfNeedOpen(std::function<void()> closeAction);
  static void IsNotNonageTimeOpen(std::function<void()> closeAction);
  static Pop_NonageTip* Open(std::function<void()> closeAction);
  // 0 for an empty or invalid number, else whole years up to today's local
  // date on the trusted clock.
  static int CalculateAge(const std::string& idNumber);
  // Whole years between the number's birth date and `today`, without the
  // format check.
  static int AgeOn(const std::string& idNumber, CivilDate today);
  // The age rule without the format check (AuthData's own).
  static int AgeOf(const std::string& idNumber);

  engine::Ref<engine::Button> Btn_Know;
  std::vector<engine::Ref<engine::Text>> texts;
  std::function<void()> closeAction;

  void Close();
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int knowListener_ = -1;
};
