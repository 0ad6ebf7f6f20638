/*
 * Plays tweens and callbacks placed on one shared timeline. The building methods store items with
 * a start time and extend duration_; ApplyPosition later turns a position into a loop and a local
 * time, and Seek carries the items from cursor_ to that time. A cursor_ of -1 lies before
 * everything, so callbacks at 0 still fire.
 */
#include "engine/sequence.h"

#include <algorithm>

#include "engine/debug.h"
#include "engine/tween_manager.h"

namespace engine {

namespace {
// Frame times are sums of deltas: a part due at 2.0 is reached at 1.9999999.
constexpr double kEps = 1e-9;
}  // namespace

std::shared_ptr<Sequence> Sequence::Create() {
  std::shared_ptr<Sequence> s(new Sequence());
  TweenManager::Get().Add(s);
  return s;
}

bool Sequence::Add(double at, std::shared_ptr<Tween> tween) {
  if (!tween || tween.get() == this) return false;
  if (!tween->active_ || tween->parent_) {
    Debug::LogWarning("Sequence: a killed tween or one already in a sequence cannot be added");
    return false;
  }
  tween->parent_ = this;
  tween->playing_ = true;
  if (tween->loops_ < 0) tween->loops_ = 1;  // a part cannot loop for ever
  // The part's delay becomes part of its start: at 1 with a delay of 0.5 and a length of 2, it
  // starts at 1.5 and the sequence lasts at least 3.5. last_start_ stays at 1, so a joined tween
  // does not inherit the delay.
  double start = std::max(at, 0.0) + tween->delay_;
  tween->delay_left_ = 0;
  duration_ = std::max(duration_, start + tween->TotalDuration());
  last_start_ = std::max(at, 0.0);
  items_.push_back({start, std::move(tween), nullptr});
  return true;
}

std::shared_ptr<Sequence> Sequence::Append(std::shared_ptr<Tween> tween) {
  Add(duration_, std::move(tween));
  return self();
}

// Starts alongside the tween added last; intervals and callbacks added since do not move that
// point.
std::shared_ptr<Sequence> Sequence::Join(std::shared_ptr<Tween> tween) {
  double at = last_start_;
  Add(at, std::move(tween));
  last_start_ = at;
  return self();
}

std::shared_ptr<Sequence> Sequence::Insert(double at, std::shared_ptr<Tween> tween) {
  Add(at, std::move(tween));
  return self();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(double seconds) {
  duration_ += std::max(seconds, 0.0);
  return self();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(Callback cb) {
  items_.push_back({duration_, nullptr, std::move(cb)});
  return self();
}

std::shared_ptr<Sequence> Sequence::InsertCallback(double at, Callback cb) {
  at = std::max(at, 0.0);
  duration_ = std::max(duration_, at);
  items_.push_back({at, nullptr, std::move(cb)});
  return self();
}

void Sequence::RewindParts() {
  // Goes backwards so that the part added first applies its start last, and its values stand where
  // parts share a target.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Tween* t = it->tween.get();
    if (!t || !t->started_) continue;
    t->position_ = 0;
    t->complete_ = false;
    t->ApplyStart();
  }
  cursor_ = -1;
}

void Sequence::OnKilled() {
  for (auto& item : items_)
    if (item.tween) {
      item.tween->active_ = false;
      item.tween->playing_ = false;
      item.tween->OnKilled();
    }
}

void Sequence::ApplyStart() {
  RewindParts();
  loop_ = 0;
}

// Callbacks fire for times after `from` up to and including `to`, and the mirror of that going
// back, so stepping 0 to 1 to 2 fires one at 1 once.
void Sequence::Seek(double to, bool callbacks) {
  double from = cursor_;
  cursor_ = to;
  if (to >= from) {
    for (size_t i = 0; i < items_.size(); ++i) {
      Item& item = items_[i];
      if (!item.tween) {
        if (callbacks && item.callback && item.at > from + kEps && item.at <= to + kEps)
          Fire(item.callback, "sequence callback");
        continue;
      }
      Tween* t = item.tween.get();
      double end = item.at + t->TotalDuration();
      if (to + kEps < item.at) continue;
      // A part that completed before this step is left alone, so it neither overwrites later parts
      // nor completes twice.
      if (t->complete_ && from >= end) continue;
      t->EnsureStarted();
      if (t->MoveTo(std::max(to - item.at, 0.0), callbacks)) {
        t->complete_ = true;
        if (callbacks) Fire(t->on_complete_, "tween OnComplete");
      }
    }
  } else {
    for (size_t i = items_.size(); i-- > 0;) {
      Item& item = items_[i];
      if (!item.tween) {
        if (callbacks && item.callback && item.at > to + kEps && item.at <= from + kEps)
          Fire(item.callback, "sequence callback");
        continue;
      }
      Tween* t = item.tween.get();
      // Parts the cursor had not reached have nothing to undo.
      if (!t->started_ || from < item.at) continue;
      t->complete_ = false;
      if (to + kEps < item.at) {
        t->position_ = 0;
        t->ApplyStart();
      } else {
        t->MoveTo(to - item.at, callbacks);
      }
    }
  }
}

void Sequence::ApplyPosition(double position, double previous, bool callbacks) {
  if (TargetGone()) return;
  double d = BaseDuration();
  int loop = 0;
  double local = LocalTime(position, &loop);
  // With no length there is only time 0; the cursor stays there, so its callbacks do not repeat
  // each frame.
  if (d <= 0) {
    Seek(0, callbacks);
    return;
  }
  if (loop == loop_) {
    Seek(local, callbacks);
    return;
  }
  if (position > previous && loop > loop_) {
    // Finish the loop that ran, then enter the new one.
    bool yoyo = loop_type_ == LoopType::Yoyo;
    // An odd yoyo loop runs backwards and so ends at 0. In a plain loop of 2 seconds, a step from
    // 1.9 to 2.1 seeks to 2, rewinds, then seeks to 0.1.
    Seek(yoyo && loop_ % 2 == 1 ? 0 : d, callbacks);
    loop_ = loop;
    if (!yoyo) RewindParts();
    Seek(local, callbacks);
    return;
  }
  // A jump back to an earlier loop rebuilds the state from the start without firing callbacks.
  RewindParts();
  loop_ = loop;
  Seek(local, false);
}

}  // namespace engine
