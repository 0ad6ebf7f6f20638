#pragma once
// A horizontal carousel: its items stand on a line, the centred one full
// size and the others smaller with distance; dragging moves the line, and
// on release it comes to rest on the nearest item. ToNext / ToBefore move
// one item on. The move-end event tells which item reached the centre; a
// tap on the centred item is reported, a tap on another item moves to it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event_handlers.h"
#include "engine/object.h"
#include "engine/tween.h"

namespace engine {
class Image;
}
class UI_Control_ScrollFlow;

class UI_Control_ScrollFlow_Item : public engine::Behaviour, public engine::IPointerClickHandler {
  ZK_COMPONENT(UI_Control_ScrollFlow_Item, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<UI_Control_ScrollFlow_Item>& b);

  int index = 0;
  engine::Ref<engine::Image> img;
  engine::Ref<UI_Control_ScrollFlow> m_Parent;

  void Awake() override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
};

class UI_Control_ScrollFlow : public engine::Behaviour,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
  ZK_COMPONENT(UI_Control_ScrollFlow, engine::Behaviour)
 public:
  using ItemCall = std::function<void(UI_Control_ScrollFlow_Item*)>;
  static void Bind(engine::TypeBuilder<UI_Control_ScrollFlow>& b);

  // Distance between neighbours, the centred and the far scale, the snap time.
  float m_Width = 300;
  float m_MaxScale = 1;
  float m_MinScale = 0.6f;
  float m_Duration = 0.3f;
  std::vector<engine::Ref<UI_Control_ScrollFlow_Item>> m_Items;
  ItemCall MoveEnd;
  ItemCall OnItemClick;

  void Clear();
  void AddChild(UI_Control_ScrollFlow_Item* item);
  // Takes the items among the children when none were added, and lays them out.
  void Refresh();
  void ToNext();
  void ToBefore();
  void MoveTo(int index, bool animate = true);
  int Current() const { return m_Current; }
  UI_Control_ScrollFlow_Item* CurrentItem() const;
  // Where the line stands: the index at the centre, fractional while moving.
  float Position() const { return m_Position; }
  void SetPosition(float position);
  void ItemTapped(UI_Control_ScrollFlow_Item* item);

  void Start() override;
  void OnDestroy() override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  void Layout();
  int Clamp(int index) const;
  std::shared_ptr<engine::Tween> m_Move;
  float m_Position = 0;
  int m_Current = 0;
  bool m_Dragging = false;
};
