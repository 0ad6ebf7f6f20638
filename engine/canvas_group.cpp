/*
 * Answers whether an object may be hit or used by asking the enabled groups from that object
 * upwards. Groups register with their rect transform in OnAttached, and the walk finds them there.
 */
#include "engine/canvas_group.h"

#include "engine/layout_fields.h"

namespace engine {

ZK_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Bind(TypeBuilder<CanvasGroup>& b) {
  b.Field("alpha", &CanvasGroup::alpha)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void CanvasGroup::OnAttached() {
  UIBehaviour::OnAttached();
  if (RectTransform* rt = rectTransform()) rt->AttachGroup(this);
}

namespace {
template <class Pred>
bool AllGroups(const GameObject* object, Pred&& allows) {
  for (const GameObject* o = object; o; o = o->parent()) {
    RectTransform* rt = RectTransform::Of(o);
    CanvasGroup* g = rt ? rt->canvasGroup() : nullptr;
    if (!g || !g->enabled()) continue;
    // Asked before the break below, so a group that ignores its parents can still refuse for
    // itself. A disabled group was skipped above, and its ignoreParentGroups with it.
    if (!allows(*g)) return false;
    if (g->ignoreParentGroups) break;
  }
  return true;
}
}  // namespace

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
  return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  return AllGroups(object, [](const CanvasGroup& g) { return g.interactable; });
}

}  // namespace engine
