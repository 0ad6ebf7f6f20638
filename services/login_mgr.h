#pragma once
// A registry of login bridges by login type; no part of the game logs in
// through it, it is kept as a service.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/singletons/component_singleton.h"

namespace Zelkor::Login {

enum class LoginType { None = -1, Google = 0, TapTap = 1, Apple = 2, Facebook = 3 };

struct LoginInfo {
  std::string LoginID;
  int LoginType = -1;
};

using LoginCallBack = std::function<void(bool success, const LoginInfo* info)>;

class IAppLogin {
 public:
  virtual ~IAppLogin() = default;
  virtual void Init(LoginCallBack callback) = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
};

class LoginMgr : public Core::ComponentSingleton<LoginMgr> {
  ZK_COMPONENT(LoginMgr, Core::ComponentSingleton<LoginMgr>)
 public:
  static Core::ComponentSingletonAttribute SingletonAttribute() { return {"Zelkor/LoginMgr"}; }

  std::map<LoginType, std::shared_ptr<IAppLogin>> dicLogins;
  Login::LoginCallBack loginCallBack;
  LoginInfo _currentLogInfo;

  // The first bridge of a type stays; it is initialised with our callback.
  void Register(LoginType type, std::shared_ptr<IAppLogin> login);
  void Login(LoginType type, Login::LoginCallBack callBack);
  void LoginCallBack(bool success, const LoginInfo* info);
  void Logout(LoginType type);
  void GetUID() {}
};

}  // namespace Zelkor::Login
