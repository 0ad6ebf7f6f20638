/*
 * Finds the graphics under a point by walking a canvas's objects depth first, then sorts the hits
 * front to back. Raycast sets up the state inherited from above the canvas, and Walk passes a copy
 * of it down each branch while depth_ counts across the whole walk. Enabled raycasters register in
 * a list kept per runtime, which All reads.
 */
#include "engine/graphic_raycaster.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/rect_mask_2d.h"
#include "engine/rect_transform.h"
#include "engine/runtime_local.h"

namespace engine {

ZK_REGISTER_COMPONENT(GraphicRaycaster);

namespace {
struct RaycasterList {
  std::vector<Ref<GraphicRaycaster>> list;
  void Tick() {}
};
RaycasterList& raycasters() {
  return RuntimeLocal<RaycasterList>::Get(FramePhase::EarlyUpdate);
}
}  // namespace

void GraphicRaycaster::OnEnable() {
  auto& l = raycasters().list;
  // Removes dead references and any earlier entry of this raycaster, so enabling it again moves it
  // to the end without a duplicate.
  std::erase_if(l, [this](const Ref<GraphicRaycaster>& r) { return !r || r.get() == this; });
  l.emplace_back(this);
}

void GraphicRaycaster::OnDisable() {
  std::erase_if(raycasters().list,
                [this](const Ref<GraphicRaycaster>& r) { return !r || r.get() == this; });
}

std::vector<GraphicRaycaster*> GraphicRaycaster::All() {
  std::vector<GraphicRaycaster*> out;
  auto* l = RuntimeLocal<RaycasterList>::Peek();
  if (!l) return out;
  for (auto& r : l->list)
    if (GraphicRaycaster* g = r.get())
      if (g->isActiveAndEnabled()) out.push_back(g);
  return out;
}

Canvas* GraphicRaycaster::canvas() const {
  return Canvas::Of(gameObject());
}

void GraphicRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& results) {
  Canvas* c = canvas();
  if (!c || !c->isActiveAndEnabled() || !isActiveAndEnabled()) return;
  // The caller's list may already hold hits from other raycasters; only those from this index on
  // are stamped and sorted.
  size_t first = results.size();
  depth_ = 0;
  WalkState state;
  state.sorting_order = c->SortingCanvas()->sortingOrder();
  GameObject* top = c->gameObject();
  // Groups above the canvas still count.
  state.blocked = top->parent() && !CanvasGroup::AllowsRaycasts(top->parent());
  Walk(*top, state, screen, results);
  for (size_t i = first; i < results.size(); ++i) results[i].module = this;
  // Sorting order wins over depth: order 1 at depth 0 comes before order 0 at depth 9. Within one
  // order the graphic visited later is in front.
  std::stable_sort(results.begin() + static_cast<long>(first), results.end(),
                   [](const RaycastResult& a, const RaycastResult& b) {
                     if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
                     return a.depth > b.depth;
                   });
}

// The state is taken by value, so a block or clip set here reaches the children but not the
// siblings.
void GraphicRaycaster::Walk(GameObject& object, WalkState state, Vector2 point,
                            std::vector<RaycastResult>& results) {
  if (!object.IsAlive() || !object.activeInHierarchy()) return;
  if (RectTransform* rt = RectTransform::Of(&object)) {
    if (Canvas* nested = rt->canvas(); nested && nested->gameObject() != gameObject()) {
      if (!nested->isActiveAndEnabled()) return;
      // A nested canvas with a raycaster of its own answers for itself.
      if (GraphicRaycaster* own = object.GetComponent<GraphicRaycaster>();
          own && own->isActiveAndEnabled())
        return;
      // Without its own sorting, a nested canvas keeps the order inherited from above.
      if (nested->overrideSorting()) state.sorting_order = nested->sortingOrder();
    }
    // A group that ignores its parents replaces the inherited answer, so it can lift a block set
    // higher up; other groups can only add one.
    if (CanvasGroup* g = rt->canvasGroup(); g && g->enabled()) {
      if (g->ignoreParentGroups)
        state.blocked = !g->blocksRaycasts;
      else if (!g->blocksRaycasts)
        state.blocked = true;
    }
    Graphic* graphic = rt->graphic();
    if (graphic && graphic->enabled() && graphic->IsAlive()) {
      // Counted even for graphics that cannot be hit, so depth follows the visiting order and not
      // the hits.
      int depth = depth_++;
      if (graphic->raycastTarget && !state.blocked && !state.clipped &&
          rt->ContainsWorldPoint(point)) {
        RaycastResult hit;
        hit.gameObject = &object;
        hit.graphic = graphic;
        hit.depth = depth;
        hit.sortingOrder = state.sorting_order;
        hit.screenPosition = point;
        results.push_back(hit);
      }
    }
    // Tested after the object's own graphic, so a mask clips what lies below it but not the
    // graphic beside it.
    if (RectMask2D* mask = rt->rectMask(); mask && mask->enabled() && !state.clipped)
      if (!rt->ContainsWorldPoint(point)) state.clipped = true;
    if (state.clipped) return;  // nothing below can be hit
  }
  const auto& children = object.children();
  for (size_t i = 0; i < children.size(); ++i) Walk(*children[i], state, point, results);
}

}  // namespace engine
