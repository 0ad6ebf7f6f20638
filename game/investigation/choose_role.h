#pragma once
// The suspect carousel of a culprit question: every known suspect three
// times over, the centred one chosen after a confirmation.
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class ChooseRolePop;
class UI_Control_ScrollFlow;
class UI_Control_ScrollFlow_Item;
struct RoleInfo;

class ChooseRole : public engine::Behaviour {
  ZK_COMPONENT(ChooseRole, engine::Behaviour)
 public:
  using Chosen = std::function<void(const RoleInfo& role)>;
  static void Bind(engine::TypeBuilder<ChooseRole>& b);
  // Never offered: the detective's own partner.
  static constexpr const char* kNeverOffered = "Role1006";

  engine::Ref<engine::Image> m_RoleImage;
  engine::Ref<UI_Control_ScrollFlow> m_ScrollFlow;
  // The look of one item (its size); kept outside the carousel.
  engine::Ref<engine::GameObject> m_ScrollViewItem;
  engine::Ref<ChooseRolePop> m_ChooseRolePop;
  std::vector<std::shared_ptr<RoleInfo>> m_RoleList;
  // Into m_RoleList; -1 while the carousel is empty.
  int m_NowRoleIndex = -1;
  Chosen m_Action;

  void ShowChooseRole(Chosen callBack);
  void Btn_PreRole();
  void Btn_NextRole();
  void Btn_SureRole();
  void MoveOverEvent(UI_Control_ScrollFlow_Item* item);

 private:
  // The suspect of each carousel position.
  std::vector<int> m_ItemRole;
};
