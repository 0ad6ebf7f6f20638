#pragma once
// The observer bus shared by the game's and the SDK package's notification
// centres: observers by notification name, each with an owner. A post calls
// the observers in order, those added during it included; removed observers
// are not called from then on. Observers without an owner are skipped and
// kept; observers whose owner is gone are skipped and pruned. A handler's
// exception ends the post and reaches the poster. Main thread only.
#include <any>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "core/events/delegate.h"
#include "core/events/event_owner.h"
#include "core/events/walkable_list.h"

namespace core {

using ObserverAction = Delegate<void(const std::any&)>;

// One observer.
struct NotCenterStruct {
  EventOwner regTaget;
  ObserverAction action;
};

template <class Name>
class ObserverBus {
 public:
  // Duplicates are allowed; the handler is not checked.
  void addObserver(ObserverAction action, EventOwner regTaget, Name enumName) {
    ListFor(ToString(enumName)).Add(Entry{{regTaget, std::move(action)}});
  }

  void RemoveObserver(EventOwner regTaget) {
    for (auto& [name, list] : notifyDic)
      list.RemoveIf([&](const Entry& e) { return e.observer.regTaget == regTaget; });
  }

  void DoNotificationCenter(Name enumName, const std::any& args = {}) {
    auto it = notifyDic.find(ToString(enumName));
    if (it == notifyDic.end()) return;
    List& list = it->second;
    list.Walk([&](Entry& e) {
      if (!e.observer.regTaget.IsSet()) return;
      if (!e.observer.regTaget.IsLive()) {
        list.Remove(e);
        return;
      }
      if (e.observer.action) e.observer.action(args);
    });
  }

  size_t Count(Name enumName) const {
    auto it = notifyDic.find(ToString(enumName));
    return it == notifyDic.end() ? 0 : it->second.LiveCount();
  }
  bool HasList(Name enumName) const { return notifyDic.count(std::string(ToString(enumName))) > 0; }

 private:
  struct Entry {
    NotCenterStruct observer;
    bool removed = false;
  };
  using List = WalkableList<Entry>;

  List& ListFor(std::string_view name) {
    auto it = notifyDic.find(name);
    if (it == notifyDic.end()) it = notifyDic.emplace(std::string(name), List{}).first;
    return it->second;
  }

  // Map nodes stay put when names are added during a post.
  std::map<std::string, List, std::less<>> notifyDic;
};

}  // namespace core
