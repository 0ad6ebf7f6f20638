/*
 * Builds the frame's back-to-front list of graphics by walking the object tree and then sorting.
 * CollectCanvasDrawItems searches each root for its topmost canvases and hands them to Walk, which
 * visits parents before children and appends an item per enabled graphic. WalkState is passed by
 * value, so alpha, clip and sorting order flow down a branch and never leak to siblings. The sort
 * keys in Keyed are dropped at the end.
 */
#include "engine/canvas_draw_list.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/rect_mask_2d.h"
#include "engine/rect_transform.h"
#include "engine/runtime.h"

namespace engine {

namespace {
struct Keyed {
  CanvasDrawItem item;
  int root;
  // Position in the one list shared by all roots, so no two items tie.
  size_t seq;
};

struct WalkState {
  float alpha = 1;
  bool clipped = false;
  Rect clip;
  int sorting_order = 0;
};

// Areas that do not meet give an empty rect instead of a negative size: 0..2 and 5..8 on x become
// 5..5.
Rect Intersect(const Rect& a, const Rect& b) {
  Vector2 lo{std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin())};
  Vector2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
  if (hi.x < lo.x) hi.x = lo.x;
  if (hi.y < lo.y) hi.y = lo.y;
  return Rect::MinMax(lo, hi);
}

void Walk(GameObject& o, WalkState state, int root, std::vector<Keyed>& out) {
  if (!o.IsAlive() || !o.activeInHierarchy()) return;
  if (RectTransform* rt = RectTransform::Of(&o)) {
    if (Canvas* c = rt->canvas()) {
      if (!c->isActiveAndEnabled()) return;
      if (c->isRootCanvas() || c->overrideSorting()) state.sorting_order = c->sortingOrder();
    }
    // Group alphas multiply on the way down, 0.5 under 0.5 giving 0.25, unless the group ignores
    // its parents.
    if (CanvasGroup* g = rt->canvasGroup(); g && g->enabled())
      state.alpha = g->ignoreParentGroups ? g->alpha : state.alpha * g->alpha;
    if (Graphic* graphic = rt->graphic(); graphic && graphic->enabled()) {
      CanvasDrawItem item;
      item.graphic = graphic;
      item.corners = rt->GetWorldCorners();
      item.color = graphic->color();
      item.color.a *= state.alpha;
      item.clipped = state.clipped;
      item.clip = state.clip;
      item.sortingOrder = state.sorting_order;
      out.push_back({item, root, out.size()});
    }
    // Handled after the object's own graphic is added, so a mask cuts only what is below it.
    if (RectMask2D* mask = rt->rectMask(); mask && mask->enabled()) {
      Rect r = rt->WorldRect();
      state.clip = state.clipped ? Intersect(state.clip, r) : r;
      state.clipped = true;
    }
  }
  for (size_t i = 0; i < o.children().size(); ++i) Walk(*o.children()[i], state, root, out);
}
}  // namespace

std::vector<CanvasDrawItem> CollectCanvasDrawItems() {
  std::vector<Keyed> keyed;
  const auto& roots = Runtime::Get().roots();
  for (size_t r = 0; r < roots.size(); ++r) {
    // Canvases may sit below plain objects; start at each top canvas.
    std::vector<GameObject*> stack{roots[r].get()};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      if (!o->IsAlive() || !o->activeInHierarchy()) continue;
      RectTransform* rt = RectTransform::Of(o);
      if (rt && rt->canvas()) {
        Walk(*o, WalkState(), static_cast<int>(r), keyed);
        continue;
      }
      // Pushed in reverse so that the first child is popped first, which keeps seq in hierarchy
      // order.
      for (size_t i = o->children().size(); i-- > 0;) stack.push_back(o->children()[i].get());
    }
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.item.sortingOrder != b.item.sortingOrder)
      return a.item.sortingOrder < b.item.sortingOrder;
    if (a.root != b.root) return a.root < b.root;
    return a.seq < b.seq;
  });
  std::vector<CanvasDrawItem> out;
  out.reserve(keyed.size());
  for (auto& k : keyed) out.push_back(k.item);
  return out;
}

}  // namespace engine
