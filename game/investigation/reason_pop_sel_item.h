#pragma once
// One cell of the reason picker: an owned candidate reason or a
// placeholder, with its selection ring, its wrong mark and the mark of the
// right reason.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Image;
class Tween;
}  // namespace engine

class ReasonPopSelItem : public engine::Behaviour {
  ZK_COMPONENT(ReasonPopSelItem, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ReasonPopSelItem>& b);

  engine::Ref<engine::Image> m_IconImage;
  engine::Ref<engine::Image> m_SelImage;
  engine::Ref<engine::Image> m_ErrImage;
  engine::Ref<engine::Image> m_DebugImage;
  std::function<void(ReasonPopSelItem*)> OnSelAction;
  std::string m_ReasonID;  // empty: a placeholder
  std::shared_ptr<engine::Tween> m_Tweener;

  void SetItemInfo(const std::string& id);
  void Clear();
  void Select();
  void UnSelect();
  void ShowDebugImage(bool flag);
  void ShowErrIcon();
  void HideErrIcon();
  void Btn_ItemClick();
};
