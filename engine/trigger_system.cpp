/*
 * Finds overlaps afresh on each tick by testing the world bounds of live colliders pair by pair,
 * then compares them with the pairs kept from the tick before. Pairs only in the old list get
 * exits and pairs only in the new list get enters, each told to both sides.
 */
#include "engine/trigger_system.h"

#include <algorithm>

#include "engine/collider_2d.h"
#include "engine/game_object.h"
#include "engine/guard.h"
#include "engine/runtime_local.h"

namespace engine {

TriggerSystem& TriggerSystem::Current() {
  return RuntimeLocal<TriggerSystem>::Get(FramePhase::LateUpdate);
}

void TriggerSystem::Add(Collider2D* collider) {
  // A collider listed twice would be paired with itself.
  for (auto& c : colliders_)
    if (c.get() == collider) return;
  colliders_.emplace_back(collider);
}

namespace {
bool Live(Collider2D* c) {
  return c && c->isActiveAndEnabled();
}

// Tells every component of `c`'s object about `other`.
template <bool Enter>
void Tell(Collider2D* c, Collider2D* other) {
  if (!c || !other || !c->gameObject()) return;
  GameObject* o = c->gameObject();
  // References are gathered before any handler runs, since a handler may add or remove components;
  // each is checked again just before its call.
  std::vector<Ref<Component>> targets;
  for (auto& comp : o->components()) targets.emplace_back(comp.get());
  for (auto& ref : targets) {
    Component* comp = ref.get();
    if (!comp || !other->IsAlive()) continue;
    if constexpr (Enter)
      Guarded("OnTriggerEnter2D", [&] { comp->OnTriggerEnter2D(*other); });
    else
      Guarded("OnTriggerExit2D", [&] { comp->OnTriggerExit2D(*other); });
  }
}
}  // namespace

void TriggerSystem::Tick() {
  std::erase_if(colliders_, [](const Ref<Collider2D>& c) { return !c; });
  std::vector<Collider2D*> live;
  // Runs parallel to live, so bounds[i] belongs to live[i] and is computed once per tick.
  std::vector<Rect> bounds;
  for (auto& ref : colliders_)
    if (Collider2D* c = ref.get(); Live(c)) {
      live.push_back(c);
      bounds.push_back(c->WorldBounds());
    }

  std::vector<Pair> now;
  for (size_t i = 0; i < live.size(); ++i)
    for (size_t j = i + 1; j < live.size(); ++j) {
      if (!live[i]->isTrigger && !live[j]->isTrigger) continue;
      if (!bounds[i].Overlaps(bounds[j])) continue;
      Collider2D* a = live[i];
      Collider2D* b = live[j];
      // The lower id goes first, so colliders 9 and 4 give the pair (4, 9) whichever is listed
      // first.
      if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
      now.push_back({a, b, a->GetInstanceID(), b->GetInstanceID()});
    }
  // Ids still compare after a reference has gone null, so a pair with a destroyed collider is
  // still recognised as ended.
  auto same = [](const Pair& x, const Pair& y) { return x.id_a == y.id_a && x.id_b == y.id_b; };

  // Ended overlaps first, so a collider that moved on hears the exit
  // before the next enter.
  std::vector<Pair> ended, begun;
  for (auto& p : pairs_)
    if (std::none_of(now.begin(), now.end(), [&](const Pair& q) { return same(p, q); }))
      ended.push_back(p);
  for (auto& p : now)
    if (std::none_of(pairs_.begin(), pairs_.end(), [&](const Pair& q) { return same(p, q); }))
      begun.push_back(p);
  // Stored before the handlers run, so OverlapCount already gives the new state inside them.
  pairs_ = now;

  for (auto& p : ended) {
    Tell<false>(p.a.get(), p.b.get());
    Tell<false>(p.b.get(), p.a.get());
  }
  for (auto& p : begun) {
    Tell<true>(p.a.get(), p.b.get());
    Tell<true>(p.b.get(), p.a.get());
  }
}

}  // namespace engine
