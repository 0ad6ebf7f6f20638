/*
 * Opens web pages from the buttons of two pop-up components. OnEnable adds a click listener to
 * each button that is set and keeps its id, and OnDisable removes it by that id, so the two must
 * stay paired. A click is logged and goes through OpenPage to the SDK's web view.
 */
#include "services/link_buttons.h"

#include "core/build_setting.h"
#include "engine/button.h"
#include "engine/debug.h"
#include "engine/layout_fields.h"
#include "sdk/zsdk.h"

ZK_REGISTER_COMPONENT(UserPermissionRequest);
ZK_REGISTER_COMPONENT(NonageRequest);

namespace {

void OpenPage(const std::string& url) {
  // Without an SDK instance the click opens nothing.
  if (ZSDK* sdk = ZSDK::Instance()) sdk->ShowWeb(url);
}

// Returns -1 for an unset button, which Unwire takes as nothing to remove.
int Wire(engine::Ref<engine::Button>& button, std::function<void()> call) {
  return button ? button->onClick.AddListener(std::move(call)) : -1;
}

void Unwire(engine::Ref<engine::Button>& button, int& listener) {
  if (button && listener >= 0) button->onClick.RemoveListener(listener);
  // Cleared even when the button is gone, so a second call can't remove by a stale id.
  listener = -1;
}

}  // namespace

void UserPermissionRequest::Bind(engine::TypeBuilder<UserPermissionRequest>& b) {
  b.Field("m_Button1", &UserPermissionRequest::m_Button1)
      .Field("m_Button2", &UserPermissionRequest::m_Button2);
}

void UserPermissionRequest::OnButton1() {
  engine::Debug::Log("点击 用户协议 按钮");
  OpenPage(Zelkor::Core::BuildSetting::TermsUrl());
}

void UserPermissionRequest::OnButton2() {
  engine::Debug::Log("点击 隐私政策 按钮");
  OpenPage(Zelkor::Core::BuildSetting::PrivacyUrl());
}

void UserPermissionRequest::OnEnable() {
  // The lambdas hold a bare this, so the listeners must not outlive the component; OnDisable takes
  // them off.
  listener1_ = Wire(m_Button1, [this] { OnButton1(); });
  listener2_ = Wire(m_Button2, [this] { OnButton2(); });
}

void UserPermissionRequest::OnDisable() {
  Unwire(m_Button1, listener1_);
  Unwire(m_Button2, listener2_);
}

void NonageRequest::Bind(engine::TypeBuilder<NonageRequest>& b) {
  b.Field("m_Url1", &NonageRequest::m_Url1)
      .Field("m_Button1", &NonageRequest::m_Button1)
      .Field("m_Button2", &NonageRequest::m_Button2);
}

void NonageRequest::OnButton() {
  engine::Debug::Log("点击 未成年通知 按钮");
  OpenPage(m_Url1);
}

void NonageRequest::OnEnable() {
  // Both buttons open the same page, but each needs its own listener id for removal.
  listener1_ = Wire(m_Button1, [this] { OnButton(); });
  listener2_ = Wire(m_Button2, [this] { OnButton(); });
}

void NonageRequest::OnDisable() {
  Unwire(m_Button1, listener1_);
  Unwire(m_Button2, listener2_);
}
