#pragma once
// The guess card of the close-case tab: the guess's picture, name and
// description, and the button that opens its reasoning map.
#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
struct GuessDataInfo;
struct GuessReasonMapItem;

class GuessItemPop : public engine::Behaviour {
  ZK_COMPONENT(GuessItemPop, engine::Behaviour)
 public:
  using Action = std::function<void()>;
  static void Bind(engine::TypeBuilder<GuessItemPop>& b);

  engine::Ref<engine::Image> m_IconImage;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_DesText;
  engine::Ref<engine::Text> m_BtnText;
  engine::Ref<engine::RectTransform> m_BtnTran;
  engine::Ref<engine::RectTransform> m_PopTran;
  engine::Ref<engine::GameObject> m_HpObj;
  Action OnBtnClick;

  std::shared_ptr<GuessReasonMapItem> m_ItemData;
  std::shared_ptr<GuessDataInfo> m_GuessInfo;
  bool isShow = false;

  void ShowItemPop(const std::shared_ptr<GuessDataInfo>& guess, Action action);
  void Btn_ActionClick();
  // The dimmed background: closes the card once it has opened.
  void Btn_MaskBg();
};
