/*
 * Keeps one walkable list of registrations per event name in a process-wide map. Each enum
 * overload turns its value into text first, so enum and text callers using the same name meet in
 * one list. Adding appends, setting marks the old entries removed and appends one, and a send
 * walks the list and prunes dead entries as it meets them. Removals made during a send only mark
 * entries; the list drops them when its outermost walk ends.
 */
#include "core/events/event_center.h"

#include <exception>
#include <string>
#include <unordered_map>

#include "core/events/walkable_list.h"
#include "engine/debug.h"

namespace Z_SDK {

namespace {

struct Registration {
  EventStruct event;
  bool removed = false;
};
using List = core::WalkableList<Registration>;

// Hashing through string_view with a transparent equality lets a string_view lookup run without
// building a std::string; equal text hashes alike for both types.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Lists are node-held, so a handler that registers a new name does not move
// the list being walked.
std::unordered_map<std::string, List, NameHash, std::equal_to<>>& Lists() {
  static std::unordered_map<std::string, List, NameHash, std::equal_to<>> lists;
  return lists;
}

List& ListFor(std::string_view name) {
  auto& lists = Lists();
  auto it = lists.find(name);
  if (it == lists.end()) it = lists.emplace(std::string(name), List{}).first;
  return it->second;
}

bool IsLive(const EventStruct& e) {
  if (!e.regTaget.IsLive()) return false;
  return e.action.IsBound() || e.action2.IsBound();
}

void Add(EventStruct entry, std::string_view name, bool bound) {
  if (!bound) {
    engine::Debug::LogError(EventCenter::kUnboundHandlerError);
    return;
  }
  ListFor(name).Add(Registration{std::move(entry)});
}

// The handler is not checked for being bound, unlike in Add: an unbound one still displaces the
// old entries, and the next send prunes it uncalled.
void Set(EventStruct entry, std::string_view name) {
  List& list = ListFor(name);
  list.RemoveAll();
  list.Add(Registration{std::move(entry)});
}

}  // namespace

void EventCenter::AddEvent(core::EventOwner regTaget, std::string_view Name, EventAction action) {
  // Read before the move, since a moved-from delegate holds no function and would report itself
  // unbound.
  bool bound = action.IsBound();
  Add(EventStruct{regTaget, std::move(action), {}}, Name, bound);
}
void EventCenter::AddEvent(core::EventOwner regTaget, std::string_view Name, EventAction0 action2) {
  bool bound = action2.IsBound();
  Add(EventStruct{regTaget, {}, std::move(action2)}, Name, bound);
}
void EventCenter::AddEvent(core::EventOwner regTaget, EventCenterName Name, EventAction action) {
  AddEvent(regTaget, ToString(Name), std::move(action));
}
void EventCenter::AddEvent(core::EventOwner regTaget, EventCenterName Name, EventAction0 action2) {
  AddEvent(regTaget, ToString(Name), std::move(action2));
}

void EventCenter::SetEvent(core::EventOwner regTaget, std::string_view Name, EventAction action) {
  Set(EventStruct{regTaget, std::move(action), {}}, Name);
}
void EventCenter::SetEvent(core::EventOwner regTaget, std::string_view Name, EventAction0 action2) {
  Set(EventStruct{regTaget, {}, std::move(action2)}, Name);
}
void EventCenter::SetEvent(core::EventOwner regTaget, EventCenterName Name, EventAction action) {
  SetEvent(regTaget, ToString(Name), std::move(action));
}
void EventCenter::SetEvent(core::EventOwner regTaget, EventCenterName Name, EventAction0 action2) {
  SetEvent(regTaget, ToString(Name), std::move(action2));
}

void EventCenter::RemoveEvent(core::EventOwner regTaget) {
  // A null owner matches the entries that were registered without one.
  for (auto& [name, list] : Lists())
    list.RemoveIf([&](const Registration& r) { return r.event.regTaget == regTaget; });
}

void EventCenter::SendEvent(std::string_view Name, const std::any& args) {
  auto& lists = Lists();
  auto it = lists.find(Name);
  if (it == lists.end()) return;
  List& list = it->second;
  list.Walk([&](Registration& r) {
    // Checked as each entry is reached, because an earlier handler in the same send may have
    // destroyed this owner.
    if (!IsLive(r.event)) {
      list.Remove(r);
      return;
    }
    // Entries stay in place until the walk ends, even when a handler
    // replaces or removes its own registration.
    try {
      if (r.event.action) r.event.action(args);
      if (r.event.action2) r.event.action2();
    } catch (const std::exception& e) {
      engine::Debug::LogError(e.what());
    } catch (...) {
      engine::Debug::LogError("unknown exception");
    }
  });
}

void EventCenter::SendEvent(EventCenterName Name, const std::any& args) {
  SendEvent(ToString(Name), args);
}

// Counts entries not marked removed, so one whose owner has died still counts until a send reaches
// and prunes it.
size_t EventCenter::Count(std::string_view Name) {
  auto& lists = Lists();
  auto it = lists.find(Name);
  return it == lists.end() ? 0 : it->second.LiveCount();
}

bool EventCenter::HasList(std::string_view Name) { return Lists().find(Name) != Lists().end(); }

void EventCenter::Clear() {
  auto& lists = Lists();
  for (auto it = lists.begin(); it != lists.end();) {
    // A list being sent must outlive its walk, so its entries are only marked and its node stays;
    // erasing it would leave the walk on freed memory.
    if (it->second.walking()) {
      it->second.RemoveAll();
      ++it;
    } else {
      it = lists.erase(it);
    }
  }
}

}  // namespace Z_SDK
