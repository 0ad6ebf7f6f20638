#pragma once
// A tile-swap picture: tap one tile, then another, and the two trade slots;
// it opens when every tile sits in its own slot.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/vector_math.h"
#include "game/investigation/lock_base.h"

namespace engine {
class Image;
}

class SwapItem : public engine::Behaviour {
  ZK_COMPONENT(SwapItem, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<SwapItem>& b);

  engine::Ref<engine::Image> m_SelImage;
  int m_RightPosIndex = 0;
  int m_PosIndex = 0;
  std::function<void(SwapItem*)> m_Action;

  void Btn_ClickImage();
  void Select();
  void Clear();
};

class SwapOperationPop : public LockBase {
  ZK_COMPONENT(SwapOperationPop, LockBase)
 public:
  static void Bind(engine::TypeBuilder<SwapOperationPop>& b);

  std::vector<engine::Ref<SwapItem>> m_SwapImages;
  std::vector<engine::Vector2> m_Poss;
  engine::Ref<SwapItem> m_SelItem;

  void OpenInit() override;
  void CloseInit() override;
  void Btn_ClickImage(SwapItem* item);
  bool CheckOk();
};
