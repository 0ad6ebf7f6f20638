#pragma once
// The owner of a bus registration. Owners compare by identity; an owner that
// is a scene object or component, or that is held by a shared_ptr, also knows
// when it is gone, so its registrations are skipped and pruned.
#include <memory>
#include <type_traits>

#include "engine/object.h"

namespace core {

class EventOwner {
 public:
  EventOwner() = default;
  EventOwner(std::nullptr_t) {}

  template <class T>
  EventOwner(T* object) {
    // The most derived address, so a class seen through any of its bases is
    // one owner.
    if constexpr (std::is_polymorphic_v<T>)
      identity_ = dynamic_cast<const void*>(object);
    else
      identity_ = static_cast<const void*>(object);
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      if (object) {
        life_ = object->LifeToken();
        tracked_ = true;
      }
    }
  }
  template <class T>
  EventOwner(const std::shared_ptr<T>& object)
      : identity_(static_cast<const void*>(object.get())), life_(object), tracked_(object != nullptr) {}

  // Set, and (for owners that can die) not gone.
  bool IsLive() const { return identity_ && (!tracked_ || !life_.expired()); }
  bool IsSet() const { return identity_ != nullptr; }
  const void* identity() const { return identity_; }

  friend bool operator==(const EventOwner& a, const EventOwner& b) { return a.identity_ == b.identity_; }

 private:
  const void* identity_ = nullptr;
  std::weak_ptr<void> life_;
  bool tracked_ = false;
};

}  // namespace core
