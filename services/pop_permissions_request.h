#pragma once
// The consent pop-up: the player accepts the privacy terms before play
// (refusing keeps it open), and it may list the device permissions the game
// wants, which are asked for on agreeing. Opened by the consent step on
// platforms other than Android.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/authentication_pop_base.h"
#include "services/permission_callbacks.h"
#include "services/permission_cfg.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

// One row: a permission's name, description and icon.
class Sol_PermissionCell : public engine::Behaviour {
  ZK_COMPONENT(Sol_PermissionCell, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<Sol_PermissionCell>& b);
  static constexpr const char* kResource = "Prefab/Sol_PermissionCell";

  engine::Ref<engine::Text> name;
  engine::Ref<engine::Text> des;
  engine::Ref<engine::Image> icon;

  void Init(const PermissionItem& item);
};

class Pop_PermissionsRequest : public Zelkor::AuthenticationPopBase {
  ZK_COMPONENT(Pop_PermissionsRequest, Zelkor::AuthenticationPopBase)
 public:
  static void Bind(engine::TypeBuilder<Pop_PermissionsRequest>& b);
  static constexpr const char* kResource = "Prefab/Pop_PermissionsRequest";
  static constexpr const char* kRefuseMsg = "须同意才能进入游戏";

  // Layout.
  engine::Ref<::Sol_PermissionCell> Sol_PermissionCell;
  engine::Ref<engine::Transform> Tran_PermissionsContent;
  engine::Ref<engine::Transform> Tran_Permission;
  engine::Ref<engine::Transform> Tran_Empty;
  engine::Ref<engine::Button> Btn_Permissions;
  engine::Ref<engine::Button> Btn_Refuse;

  // State.
  std::vector<engine::Ref<::Sol_PermissionCell>> solPermissionCells;
  std::unique_ptr<PermissionCallbacks> permissionCallbacks;
  std::optional<PermissionCfg> cfg;
  std::vector<std::string> waiteRequest;
  std::vector<std::string> den;
  std::function<void()> closeAction;
  int touchCount = 0;

  // Made on the overlay with its mask; `callBack` runs once it closes.
  static Pop_PermissionsRequest* Open(std::function<void()> callBack);
  // Keeps the names the permission list knows (none for null).
  void OnOpen(const std::vector<std::string>* waite, std::function<void()> closeAction);
  void OnRefreshUI();

  void OnClickAgree();
  void OnClickRefuse();
  void Btn_OpenLog();

  void OnPermissionGranted(const std::string& permissionName);
  void OnPermissionDenied(const std::string& permissionName);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Forget(const std::string& permissionName);
  void Close();
  int agreeListener_ = -1;
  int refuseListener_ = -1;
  bool closed_ = false;
};
