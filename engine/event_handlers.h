/*
 * Declares one small interface per pointer event and, for each, an EventCall specialisation that
 * maps the interface type to its method. ExecuteEvents finds the components that implement an
 * interface by dynamic_cast and then calls through EventCall, so its templates need no knowledge
 * of method names.
 */
#pragma once
// Pointer event handlers: components take an event by deriving from its
// interface. Delivery goes to every enabled component of the target object
// that implements it.
#include "engine/event_data.h"

namespace engine {

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

// The base is virtual so that a component taking several events has a single IEventSystemHandler
// part, and converting it to that base stays unambiguous.
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Sent at press time to the object that would be dragged, before it is known whether the pointer
// will move.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
// The drag target is looked up by this interface alone. A component that implements only the begin
// or end interface gets those calls only if its object also has an enabled IDragHandler.
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// How each handler is called.
template <class H>
struct EventCall;
// The cast is unchecked, so these events must be sent with a PointerEventData. A new interface
// needs its own line below, or Execute for it will not compile.
#define ZK_EVENT_CALL(H, METHOD)                                                             \
  template <>                                                                                \
  struct EventCall<H> {                                                                      \
    static void Run(H& h, BaseEventData& d) { h.METHOD(static_cast<PointerEventData&>(d)); } \
  };
ZK_EVENT_CALL(IPointerEnterHandler, OnPointerEnter)
ZK_EVENT_CALL(IPointerExitHandler, OnPointerExit)
ZK_EVENT_CALL(IPointerDownHandler, OnPointerDown)
ZK_EVENT_CALL(IPointerUpHandler, OnPointerUp)
ZK_EVENT_CALL(IPointerClickHandler, OnPointerClick)
ZK_EVENT_CALL(IInitializePotentialDragHandler, OnInitializePotentialDrag)
ZK_EVENT_CALL(IBeginDragHandler, OnBeginDrag)
ZK_EVENT_CALL(IDragHandler, OnDrag)
ZK_EVENT_CALL(IEndDragHandler, OnEndDrag)
#undef ZK_EVENT_CALL

}  // namespace engine
