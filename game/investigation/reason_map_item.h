#pragma once
// One reason slot of a reasoning map: the reason placed in it and, after a
// failed check, a blinking error mark.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/vector_math.h"

namespace engine {
class Image;
class Tween;
}  // namespace engine

class ReasonMapItem : public engine::Behaviour {
  ZK_COMPONENT(ReasonMapItem, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ReasonMapItem>& b);

  // Position among the guess's needed reasons; the right reason without its
  // leading "R".
  int m_Index = 0;
  std::string m_RightReasonID;
  std::function<void(ReasonMapItem*)> OnClickAction;

  std::string m_ReasonId;     // placed, with its "R"; empty: none
  std::string m_ErrReasonID;  // failed the last check; empty: none
  engine::Ref<engine::Image> m_ImageIcon;
  engine::Vector2 m_sizeDelta{76.33f, 76.33f};
  std::shared_ptr<engine::Tween> m_tweener;

  void Awake() override;
  // The right reason's full id.
  std::string RightReasonID() const { return "R" + m_RightReasonID; }
  void SetReasonId(const std::string& id);
  void SetReasonIdAin(const std::string& id);
  void ShowErrIcon();
  void HideErrIcon();
  bool IsBlinking() const;
  void Btn_Click();

 private:
  engine::Image* ErrImage() const;
};
