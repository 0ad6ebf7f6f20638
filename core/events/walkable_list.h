#pragma once
// An ordered list of registrations that may change while it is being walked:
// entries appended during a walk are reached by it, removed entries are only
// marked and leave the list when the outermost walk ends, so no entry is
// skipped or called after its removal.
#include <cstddef>
#include <deque>

namespace core {

template <class Entry>  // Entry has a `bool removed` member
class WalkableList {
 public:
  void Add(Entry entry) { entries_.push_back(std::move(entry)); }

  template <class Pred>
  void RemoveIf(Pred&& pred) {
    for (auto& e : entries_)
      if (!e.removed && pred(e)) {
        e.removed = true;
        dirty_ = true;
      }
    Compact();
  }
  void RemoveAll() {
    RemoveIf([](const Entry&) { return true; });
  }
  void Remove(Entry& entry) {
    entry.removed = true;
    dirty_ = true;
  }

  // Calls fn on every entry not removed, including those added meanwhile.
  template <class Fn>
  void Walk(Fn&& fn) {
    Guard guard(*this);
    for (size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];  // deque: appends keep references valid
      if (!e.removed) fn(e);
    }
  }

  size_t LiveCount() const {
    size_t n = 0;
    for (auto& e : entries_)
      if (!e.removed) ++n;
    return n;
  }
  bool walking() const { return walking_ > 0; }

 private:
  struct Guard {
    explicit Guard(WalkableList& l) : list(l) { ++list.walking_; }
    ~Guard() {
      --list.walking_;
      list.Compact();
    }
    WalkableList& list;
  };
  void Compact() {
    if (walking_ > 0 || !dirty_) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    dirty_ = false;
  }

  std::deque<Entry> entries_;
  int walking_ = 0;
  bool dirty_ = false;
};

}  // namespace core
