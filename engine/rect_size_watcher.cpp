#include "engine/rect_size_watcher.h"

#include "engine/guard.h"
#include "engine/rect_transform.h"
#include "engine/runtime_local.h"

namespace engine {

RectSizeWatcher& RectSizeWatcher::Current() {
  return RuntimeLocal<RectSizeWatcher>::Get(FramePhase::LateUpdate);
}

void RectSizeWatcher::Watch(RectTransform* rect) {
  entries_.push_back({rect, {}, false});
  last_epoch_ = 0;
}

void RectSizeWatcher::Tick() {
  uint64_t epoch = Transform::Epoch();
  if (epoch == last_epoch_) return;
  last_epoch_ = epoch;
  bool dead = false;
  // Handlers may move rects or add new ones; new ones wait for the next pass.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    RectTransform* rt = entries_[i].rect.get();
    if (!rt) {
      dead = true;
      continue;
    }
    if (!rt->activeInHierarchy()) continue;
    Vector2 size = rt->rect().size();
    if (entries_[i].seen && size == entries_[i].last) continue;
    bool notify = entries_[i].seen;
    entries_[i].seen = true;
    entries_[i].last = size;
    if (!notify) continue;
    GameObject* o = rt->gameObject();
    for (size_t k = 0; k < o->components().size(); ++k) {
      Component* c = o->components()[k].get();
      if (c->IsAlive())
        Guarded("OnRectTransformDimensionsChange", [&] { c->OnRectTransformDimensionsChange(); });
    }
  }
  if (dead) std::erase_if(entries_, [](const Entry& e) { return !e.rect; });
  // Handlers that moved rects are seen on the next frame's pass.
  last_epoch_ = Transform::Epoch() == epoch ? epoch : 0;
}

}  // namespace engine
