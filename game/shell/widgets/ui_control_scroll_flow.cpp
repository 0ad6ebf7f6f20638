/*
 * Turns one number, m_Position, into the place, scale and draw order of the items. Dragging writes
 * it directly and MoveTo tweens it towards m_Current, both through SetPosition and Layout. Items
 * pass their taps to the parent, which either reports the tap or starts a move. AddChild lays
 * nothing out, so items added after Start need a Refresh.
 */
#include "game/shell/widgets/ui_control_scroll_flow.h"

#include <algorithm>
#include <cmath>

#include "engine/dotween.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"

ZK_REGISTER_COMPONENT(UI_Control_ScrollFlow_Item);
ZK_REGISTER_COMPONENT(UI_Control_ScrollFlow);

void UI_Control_ScrollFlow_Item::Bind(engine::TypeBuilder<UI_Control_ScrollFlow_Item>& b) {
  b.Field("index", &UI_Control_ScrollFlow_Item::index)
      .Field("img", &UI_Control_ScrollFlow_Item::img);
}

void UI_Control_ScrollFlow_Item::Awake() {
  if (!img) img = gameObject()->GetComponent<engine::Image>();
}

void UI_Control_ScrollFlow_Item::OnPointerClick(engine::PointerEventData& eventData) {
  // The release that ends a drag can also arrive as a click and must not count as a tap.
  if (eventData.dragging) return;
  if (m_Parent) m_Parent->ItemTapped(this);
}

void UI_Control_ScrollFlow::Bind(engine::TypeBuilder<UI_Control_ScrollFlow>& b) {
  b.Field("m_Width", &UI_Control_ScrollFlow::m_Width)
      .Field("m_MaxScale", &UI_Control_ScrollFlow::m_MaxScale)
      .Field("m_MinScale", &UI_Control_ScrollFlow::m_MinScale)
      .Field("m_Duration", &UI_Control_ScrollFlow::m_Duration)
      .Handler("ToNext", &UI_Control_ScrollFlow::ToNext)
      .Handler("ToBefore", &UI_Control_ScrollFlow::ToBefore)
      .Handler("Refresh", &UI_Control_ScrollFlow::Refresh);
}

void UI_Control_ScrollFlow::Start() {
  Refresh();
}

void UI_Control_ScrollFlow::OnDestroy() {
  if (m_Move) m_Move->Kill();
}

void UI_Control_ScrollFlow::Clear() {
  if (m_Move) m_Move->Kill();
  for (auto& item : m_Items)
    if (item) engine::DestroyImmediate(item->gameObject());
  m_Items.clear();
  m_Position = 0;
  m_Current = 0;
}

void UI_Control_ScrollFlow::AddChild(UI_Control_ScrollFlow_Item* item) {
  if (!item) return;
  if (item->gameObject()->parent() != gameObject()) item->gameObject()->SetParent(gameObject());
  item->index = static_cast<int>(m_Items.size());
  item->m_Parent = this;
  m_Items.emplace_back(item);
}

void UI_Control_ScrollFlow::Refresh() {
  std::erase_if(m_Items, [](const engine::Ref<UI_Control_ScrollFlow_Item>& i) { return !i; });
  // Children are adopted only when the list is empty. They already have this parent, so AddChild
  // does not reparent them and the child list is not changed while it is walked.
  if (m_Items.empty())
    for (auto& child : gameObject()->children())
      if (child->IsAlive())
        if (auto* item = child->GetComponent<UI_Control_ScrollFlow_Item>()) AddChild(item);
  // Dropping dead items leaves gaps in the numbering, and Layout places items by index, so they
  // are numbered again from 0.
  for (size_t i = 0; i < m_Items.size(); ++i) {
    m_Items[i]->index = static_cast<int>(i);
    m_Items[i]->m_Parent = this;
  }
  m_Current = Clamp(m_Current);
  m_Position = static_cast<float>(m_Current);
  Layout();
}

int UI_Control_ScrollFlow::Clamp(int index) const {
  if (m_Items.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(m_Items.size()) - 1);
}

UI_Control_ScrollFlow_Item* UI_Control_ScrollFlow::CurrentItem() const {
  return m_Items.empty() ? nullptr : m_Items[m_Current].get();
}

void UI_Control_ScrollFlow::SetPosition(float position) {
  m_Position = position;
  Layout();
}

void UI_Control_ScrollFlow::Layout() {
  for (auto& item : m_Items) {
    if (!item) continue;
    auto* rect = engine::RectTransform::Of(item->gameObject());
    if (!rect) continue;
    // With the default sizes, item 2 at position 1.5 has offset 0.5: it stands at x 150 with scale
    // 1 - 0.4 * 0.5 = 0.8. From one place away onwards the scale stays at m_MinScale.
    float offset = static_cast<float>(item->index) - m_Position;
    rect->set_anchoredPosition({offset * m_Width, rect->anchoredPosition().y});
    float t = std::min(std::fabs(offset), 1.0f);
    float s = m_MaxScale + (m_MinScale - m_MaxScale) * t;
    rect->set_localScale({s, s, 1});
  }
  // The nearest item draws in front.
  std::vector<UI_Control_ScrollFlow_Item*> order;
  for (auto& item : m_Items)
    if (item) order.push_back(item.get());
  // Sorted farthest first: the loop below moves each item to the end of the siblings in turn, so
  // the nearest one ends up last.
  std::stable_sort(order.begin(), order.end(), [this](auto* a, auto* b) {
    return std::fabs(a->index - m_Position) > std::fabs(b->index - m_Position);
  });
  for (auto* item : order) item->gameObject()->SetAsLastSibling();
}

void UI_Control_ScrollFlow::MoveTo(int index, bool animate) {
  if (m_Items.empty()) return;
  // The target becomes current at once, before the line gets there, so a second ToNext during a
  // move goes one item further. Past either end it clamps: ToNext on the last item moves to that
  // same item.
  m_Current = Clamp(index);
  if (m_Move) m_Move->Kill();
  engine::Ref<UI_Control_ScrollFlow> self(this);
  auto arrived = [self] {
    if (self && self->MoveEnd) self->MoveEnd(self->CurrentItem());
  };
  if (!animate || m_Duration <= 0) {
    SetPosition(static_cast<float>(m_Current));
    arrived();
    return;
  }
  m_Move = engine::DOTween::To<float>([self] { return self ? self->m_Position : 0.0f; },
                                      [self](const float& p) {
                                        if (self) self->SetPosition(p);
                                      },
                                      static_cast<float>(m_Current), m_Duration, this)
               ->SetEase(engine::Ease::OutQuad)
               ->OnComplete(arrived);
}

void UI_Control_ScrollFlow::ToNext() {
  MoveTo(m_Current + 1);
}

void UI_Control_ScrollFlow::ToBefore() {
  MoveTo(m_Current - 1);
}

void UI_Control_ScrollFlow::ItemTapped(UI_Control_ScrollFlow_Item* item) {
  if (!item || m_Dragging) return;
  if (item->index == m_Current) {
    if (OnItemClick) OnItemClick(item);
  } else {
    MoveTo(item->index);
  }
}

void UI_Control_ScrollFlow::OnBeginDrag(engine::PointerEventData&) {
  // A running snap would keep writing m_Position against the drag.
  if (m_Move) m_Move->Kill();
  m_Dragging = true;
}

void UI_Control_ScrollFlow::OnDrag(engine::PointerEventData& eventData) {
  if (m_Items.empty() || m_Width <= 0) return;
  float last = static_cast<float>(m_Items.size() - 1);
  // Dragging left raises the position: with a width of 300, 150 units to the left add 0.5. The
  // line can be pulled 0.3 of an item past either end.
  SetPosition(std::clamp(m_Position - eventData.delta.x / m_Width, -0.3f, last + 0.3f));
}

void UI_Control_ScrollFlow::OnEndDrag(engine::PointerEventData&) {
  m_Dragging = false;
  // Rounds to the nearest item, halves away from zero, so 1.5 settles on 2; a pull past the start
  // such as -0.3 rounds to 0.
  MoveTo(static_cast<int>(std::lround(m_Position)));
}
