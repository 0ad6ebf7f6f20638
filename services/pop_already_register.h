#pragma once
// Offers the identity an earlier installation verified, masked, before the
// entry pop-up.
#include <functional>
#include <string>

#include "services/authentication_pop_base.h"

class Pop_AlreadyRegister : public Zelkor::AuthenticationPopBase {
  ZK_COMPONENT(Pop_AlreadyRegister, Zelkor::AuthenticationPopBase)
 public:
  static std::function<void()> closeAction;

  static Pop_AlreadyRegister* Open(std::function<void()> closeAction);
  void OnOpen(std::function<void()> closeAction);
  // Code points up to and including startIndex stay, every later one
  // becomes "*".
  static std::string GetxxxString(const std::string& Input, int startIndex);
  // The ID number as it may be shown or logged: its first four characters.
  static std::string MaskIdNumber(const std::string& idNumber) { return GetxxxString(idNumber, 3); }
  void OnBtn_KnowClick();
  void OnBtn_Cancel();
  void Closed();

  void Start() override;
};
