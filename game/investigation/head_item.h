/*
 * Declares a head icon that is filled from a RoleInfo and can be cleared, tinted and tapped.
 */
#pragma once
// A small suspect head kept with the suspect tab.
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Image;
}
struct RoleInfo;

class HeadItem : public engine::Behaviour {
  ZK_COMPONENT(HeadItem, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<HeadItem>& b);

  engine::Ref<engine::Image> m_Icon;
  // ID of the last non-null role given to Refresh.
  std::string m_ChacaterName;
  std::shared_ptr<RoleInfo> chInfo;

  void Refresh(const std::shared_ptr<RoleInfo>& character);
  void Clear();
  void Select();
  void UnSelect();
  void Btn_ItemClick();
};
