/*
 * Routes login and logout calls to the bridge registered for a type. A bridge reports through the
 * callback it got in Register, which leads to LoginCallBack and on to the caller. One callback is
 * held for all types, so a new Login replaces the one before, even when its type is not
 * registered.
 */
#include "services/login_mgr.h"

#include "engine/debug.h"

ZK_REGISTER_COMPONENT_AS(Zelkor::Login::LoginMgr, "Zelkor.Login.LoginMgr");

namespace Zelkor::Login {

void LoginMgr::Register(LoginType type, std::shared_ptr<IAppLogin> login) {
  if (!login || dicLogins.count(type)) return;
  dicLogins[type] = login;
  // The bridge may report after this component is gone; the Ref is checked then, where a bare this
  // would dangle.
  engine::Ref<LoginMgr> self(this);
  login->Init([self](bool success, const LoginInfo* info) {
    if (LoginMgr* me = self.get()) me->LoginCallBack(success, info);
  });
}

void LoginMgr::Login(LoginType type, Login::LoginCallBack callBack) {
  loginCallBack = std::move(callBack);
  auto it = dicLogins.find(type);
  if (it == dicLogins.end()) {
    engine::Debug::LogWarning("未发现登录类型:" + std::to_string(static_cast<int>(type)) +
                              "的桥接脚本");
    if (loginCallBack) loginCallBack(false, nullptr);
    return;
  }
  it->second->Login();
}

void LoginMgr::LoginCallBack(bool success, const LoginInfo* info) {
  // A null info leaves the data of the last login in place.
  if (info) _currentLogInfo = *info;
  if (loginCallBack) loginCallBack(success, info);
}

void LoginMgr::Logout(LoginType type) {
  if (auto it = dicLogins.find(type); it != dicLogins.end()) it->second->Logout();
}

}  // namespace Zelkor::Login
