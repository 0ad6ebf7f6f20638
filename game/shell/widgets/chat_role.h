#pragma once
// A portrait slot of the dialogue windows: shows a suspect's portrait
// layout (from "prefabs", named by the role id) with a face, flipped when
// asked, and greys it while the other side speaks.
#include <string>

#include "engine/component.h"
#include "engine/object.h"

class RoleFace;

class ChatRole : public engine::Behaviour {
  ZK_COMPONENT(ChatRole, engine::Behaviour)
 public:
  std::string m_RoleId;
  engine::Ref<RoleFace> m_RoleFace;

  void ShowRole(const std::string& roleID, const std::string& faceType, bool isFlipX);
  void ClearObj();
  void GreyRole();
};
