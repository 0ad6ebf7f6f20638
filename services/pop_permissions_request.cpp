/*
 * Gathers the player's consent and, where permission names were passed in, lists them and requests
 * them on agreement. OnOpen must come before OnRefreshUI, since the rows are built from the names
 * and the configuration it stores. Agreeing closes the pop-up at once, while permission answers
 * strike names off the same list and close it when none is left. Both ways end in Close, which
 * runs the caller's action.
 */
#include "services/pop_permissions_request.h"

#include <algorithm>

#include "core/sdk_tools_channel.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "engine/transform.h"
#include "services/auth_data.h"
#include "services/authentication_flow.h"
#include "services/sdk_prefab.h"

ZK_REGISTER_COMPONENT(Sol_PermissionCell);
ZK_REGISTER_COMPONENT(Pop_PermissionsRequest);

void Sol_PermissionCell::Bind(engine::TypeBuilder<Sol_PermissionCell>& b) {
  b.Field("name", &Sol_PermissionCell::name)
      .Field("des", &Sol_PermissionCell::des)
      .Field("icon", &Sol_PermissionCell::icon);
}

void Sol_PermissionCell::Init(const PermissionItem& item) {
  if (name) name->set_text(item.name);
  if (des) des->set_text(item.des);
  // The row keeps its prefab picture when the item names no icon, no sprite loader is set, or the
  // loader finds nothing.
  if (icon && !item.icon.empty() && SdkPrefabAssets().sprite)
    if (auto sprite = SdkPrefabAssets().sprite(item.icon)) icon->set_sprite(sprite);
}

void Pop_PermissionsRequest::Bind(engine::TypeBuilder<Pop_PermissionsRequest>& b) {
  b.Field("Sol_PermissionCell", &Pop_PermissionsRequest::Sol_PermissionCell)
      .Field("Tran_PermissionsContent", &Pop_PermissionsRequest::Tran_PermissionsContent)
      .Field("Tran_Permission", &Pop_PermissionsRequest::Tran_Permission)
      .Field("Tran_Empty", &Pop_PermissionsRequest::Tran_Empty)
      .Field("Btn_Permissions", &Pop_PermissionsRequest::Btn_Permissions)
      .Field("Btn_Refuse", &Pop_PermissionsRequest::Btn_Refuse)
      .Handler("Btn_OpenLog", &Pop_PermissionsRequest::Btn_OpenLog);
}

Pop_PermissionsRequest* Pop_PermissionsRequest::Open(std::function<void()> callBack) {
  engine::GameObject* made = InstantiateSdkPrefab(kResource);
  if (!made) return nullptr;
  Authentication_Flow::AddChild(made->transform(), true);
  auto* pop = made->GetComponent<Pop_PermissionsRequest>();
  if (!pop) return nullptr;
  // The null list leaves waiteRequest empty, so a pop-up opened here shows Tran_Empty without
  // rows, and agreeing asks for no device permission.
  pop->OnOpen(nullptr, std::move(callBack));
  pop->OnRefreshUI();
  return pop;
}

void Pop_PermissionsRequest::OnOpen(const std::vector<std::string>* waite,
                                    std::function<void()> action) {
  cfg = PermissionCfg::Load();
  waiteRequest.clear();
  // Without a configuration no name is kept. A name given twice stays twice here; OnRefreshUI
  // merges the rows.
  if (waite && cfg)
    for (const std::string& name : *waite)
      if (cfg->Find(name)) waiteRequest.push_back(name);
  closeAction = std::move(action);
}

void Pop_PermissionsRequest::OnRefreshUI() {
  if (Sol_PermissionCell) Sol_PermissionCell->gameObject()->SetActive(false);
  for (auto& cell : solPermissionCells)
    if (cell) engine::Destroy(cell->gameObject());
  solPermissionCells.clear();
  std::vector<const PermissionItem*> shown;
  for (const std::string& name : waiteRequest) {
    const PermissionItem* item = cfg ? cfg->Find(name) : nullptr;
    // Items are compared by address, so two names that lead to the same entry of cfg share one
    // row: with A, B, A waiting, two rows are made. The pointers are good only while cfg is not
    // replaced, which holds within this method.
    if (!item || std::find(shown.begin(), shown.end(), item) != shown.end()) continue;
    shown.push_back(item);
    engine::GameObject* parent =
        Tran_PermissionsContent ? Tran_PermissionsContent->gameObject() : nullptr;
    engine::GameObject* row = InstantiateSdkPrefab(::Sol_PermissionCell::kResource, parent);
    auto* cell = row ? row->GetComponent<::Sol_PermissionCell>() : nullptr;
    if (!cell) continue;
    cell->Init(*item);
    solPermissionCells.emplace_back(cell);
  }
  if (Btn_Permissions) Btn_Permissions->set_interactable(true);
  if (Tran_Permission) Tran_Permission->gameObject()->SetActive(!waiteRequest.empty());
  if (Tran_Empty) Tran_Empty->gameObject()->SetActive(waiteRequest.empty());
}

void Pop_PermissionsRequest::Start() {
  ShowAnim();
}

void Pop_PermissionsRequest::OnEnable() {
  // The listeners capture a bare this, so OnDisable has to remove them; the stored ids are what
  // makes that possible.
  if (Btn_Refuse) refuseListener_ = Btn_Refuse->onClick.AddListener([this] { OnClickRefuse(); });
  if (Btn_Permissions)
    agreeListener_ = Btn_Permissions->onClick.AddListener([this] { OnClickAgree(); });
  permissionCallbacks = std::make_unique<PermissionCallbacks>();
  permissionCallbacks->PermissionGranted = [this](const std::string& n) { OnPermissionGranted(n); };
  permissionCallbacks->PermissionDenied = [this](const std::string& n) { OnPermissionDenied(n); };
  // A permanent denial is handled like an ordinary one: the name goes into den and is no longer
  // waited for.
  permissionCallbacks->PermissionDeniedAndDontAskAgain = [this](const std::string& n) {
    OnPermissionDenied(n);
  };
}

void Pop_PermissionsRequest::OnDisable() {
  if (Btn_Refuse && refuseListener_ >= 0) Btn_Refuse->onClick.RemoveListener(refuseListener_);
  if (Btn_Permissions && agreeListener_ >= 0)
    Btn_Permissions->onClick.RemoveListener(agreeListener_);
  // -1 means no listener, so a second disable removes nothing.
  refuseListener_ = agreeListener_ = -1;
  permissionCallbacks.reset();
}

void Pop_PermissionsRequest::OnClickRefuse() {
  Authentication_Flow::ShowMsg(kRefuseMsg);
}

void Pop_PermissionsRequest::OnClickAgree() {
  // Consent is saved and the request sent before Close, because Close runs the caller's action
  // immediately and does not wait for the permission answers.
  AuthData::SaveAgreement("1");
  den.clear();
  if (!waiteRequest.empty()) {
    std::string joined;
    // The comma goes before each name but the first, so A and B become "A,B" with no trailing
    // separator.
    for (const std::string& name : waiteRequest) joined += (joined.empty() ? "" : ",") + name;
    Z_SDK::Tools::RequestPermissions(joined);
  }
  if (Btn_Permissions) Btn_Permissions->set_interactable(false);
  Close();
}

void Pop_PermissionsRequest::Forget(const std::string& permissionName) {
  // Removes each copy of the name, so one answer settles duplicates. A denial counts as an answer
  // too: the pop-up does not stay open for a refused permission.
  waiteRequest.erase(std::remove(waiteRequest.begin(), waiteRequest.end(), permissionName),
                     waiteRequest.end());
  if (waiteRequest.empty()) Close();
}

void Pop_PermissionsRequest::OnPermissionGranted(const std::string& permissionName) {
  Forget(permissionName);
}

void Pop_PermissionsRequest::OnPermissionDenied(const std::string& permissionName) {
  den.push_back(permissionName);
  Forget(permissionName);
}

void Pop_PermissionsRequest::Close() {
  // Agreeing and the last permission answer may both close it: once.
  if (closed_) return;
  closed_ = true;
  // The action is moved out before RemoveChild, so it can still be called once the pop-up has been
  // taken down.
  std::function<void()> action = std::move(closeAction);
  closeAction = nullptr;
  Authentication_Flow::RemoveChild(gameObject()->transform());
  if (action) action();
}

void Pop_PermissionsRequest::Btn_OpenLog() {
  touchCount = touchCount >= 4 ? 0 : touchCount + 1;
}
