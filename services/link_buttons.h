#pragma once
// Buttons of the SDK pop-ups that open the terms, privacy or minors' pages
// in the web view; wired while the component is enabled.
#include <string>

#include "engine/component.h"

namespace engine {
class Button;
}

class UserPermissionRequest : public engine::Behaviour {
  ZK_COMPONENT(UserPermissionRequest, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<UserPermissionRequest>& b);

  engine::Ref<engine::Button> m_Button1;  // the terms of use
  engine::Ref<engine::Button> m_Button2;  // the privacy policy

  void OnButton1();
  void OnButton2();
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener1_ = -1;
  int listener2_ = -1;
};

class NonageRequest : public engine::Behaviour {
  ZK_COMPONENT(NonageRequest, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<NonageRequest>& b);

  std::string m_Url1;
  engine::Ref<engine::Button> m_Button1;
  engine::Ref<engine::Button> m_Button2;

  void OnButton();
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener1_ = -1;
  int listener2_ = -1;
};
