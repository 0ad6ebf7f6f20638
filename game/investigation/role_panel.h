#pragma once
// The suspect tab of the investigation window: a row of suspect heads and,
// for the selected one, the portrait with a sliding card of name, age, job
// and description.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
struct RoleInfo;

class RolePanel : public engine::Behaviour {
  ZK_COMPONENT(RolePanel, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<RolePanel>& b);

  static constexpr float kCardHiddenX = 316, kCardShownX = 11, kCardY = -13;

  std::vector<engine::Ref<engine::Image>> m_RoleHeadImages;
  engine::Ref<engine::Transform> m_RoleTran;
  engine::Ref<engine::GameObject> m_NoRoleText;
  engine::Ref<engine::GameObject> m_NoSelRoleText;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_SexText;
  engine::Ref<engine::Text> m_ProfessionText;
  engine::Ref<engine::Text> m_DesText;
  engine::Ref<engine::RectTransform> m_InfoTran;
  engine::Ref<engine::GameObject> m_RoleInfoBtn;
  std::shared_ptr<RoleInfo> m_NowSelRole;
  std::vector<std::shared_ptr<RoleInfo>> m_RoleInfoList;
  int m_RoleIndex = 0;

  void Open();
  void UpdateInfo();
  void Btn_Click(int index);
  void ShowRole(int index);
  void Btn_ShowRoleInfo();
  void Btn_HideRoleInfo();
  void Clear();

 private:
  void ShowSelectionArea(bool selected);
  void DestroyPortrait();
};
