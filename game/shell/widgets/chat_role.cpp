/*
 * Builds and drops the portrait that sits under this object. ShowRole makes a new portrait only
 * when the role id changes or no face is held, so a new expression alone reuses the present one.
 */
#include "game/shell/widgets/chat_role.h"

#include "core/helpers/engine_extensions.h"
#include "engine/game_object.h"
#include "engine/layout.h"
#include "engine/transform.h"
#include "game/shell/layout_loading.h"
#include "game/shell/widgets/role_face.h"

ZK_REGISTER_COMPONENT(ChatRole);

void ChatRole::ClearObj() {
  // The children are gathered first, so destroying them can't disturb the list being walked.
  std::vector<engine::GameObject*> children;
  for (auto& c : gameObject()->children())
    if (c->IsAlive()) children.push_back(c.get());
  for (auto* c : children) engine::DestroyImmediate(c);
  m_RoleId.clear();
  m_RoleFace.reset();
}

void ChatRole::ShowRole(const std::string& roleID, const std::string& faceType, bool isFlipX) {
  if (roleID.empty()) {
    ClearObj();
    return;
  }
  // A failed load leaves m_RoleFace empty, so the next call with the same id tries again.
  if (roleID != m_RoleId || !m_RoleFace) {
    ClearObj();
    m_RoleId = roleID;
    if (auto layout = LoadLayout("prefabs", roleID)) {
      engine::LayoutInstance instance = layout->Instantiate(gameObject(), &BundleLayoutAssets());
      if (instance) {
        m_RoleFace = instance.root->GetComponent<RoleFace>();
        if (isFlipX && instance.root->transform())
          instance.root->transform()->set_localScale({-1, 1, 1});
      }
    }
  }
  // The white tint undoes an earlier GreyRole.
  if (m_RoleFace) {
    m_RoleFace->SetRoleColor(1, 1, 1, 1);
    m_RoleFace->ShowFace(EngineExtensions::ToInt(faceType, 0));
  }
}

void ChatRole::GreyRole() {
  if (m_RoleFace) m_RoleFace->SetRoleColor(0.2f, 0.2f, 0.2f, 1);
}
