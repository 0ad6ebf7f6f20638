#pragma once
// The nodes of a reasoning map: the root (the guess, with its verified
// mark) and the intermediate reasoning nodes. A selected node shows its
// highlight (its child "Sel" unless the layout names another).
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/vector_math.h"

namespace engine {
class Image;
}

class ReasonNode : public engine::Behaviour {
  ZK_COMPONENT(ReasonNode, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ReasonNode>& b);

  std::string ID;
  std::function<void(ReasonNode*)> OnClickAction;
  engine::Ref<engine::Image> m_SelImage;
  engine::Vector2 m_sizeDelta{90, 82};

  void Awake() override;
  void Start() override;
  void Click();
  void Btn_Click();
  void UnSelect();
  void VerifyIconVisiable(bool visible);
  void ShowVerifyIconAin();
};

class ReasonNodeLv2 : public engine::Behaviour {
  ZK_COMPONENT(ReasonNodeLv2, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ReasonNodeLv2>& b);

  std::string ID;  // a reason id
  std::function<void(ReasonNodeLv2*)> OnClickAction;
  engine::Ref<engine::Image> m_SelImage;

  void Awake() override;
  void Btn_Click();
  void UnSelect();
};
