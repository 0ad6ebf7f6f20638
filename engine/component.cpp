/*
 * Connects components to the runtime. Coroutine calls go to its routines with this component as
 * owner, messages are looked up by name in the component's type, and a change of enabled is
 * reported while the object is active.
 */
#include "engine/component.h"

#include "engine/guard.h"
#include "engine/runtime.h"

namespace engine {

const TypeInfo& Component::StaticType() {
  // The null parent makes this the root of the type chain, and the static creates the entry once.
  static const TypeInfo& info = detail::NewTypeInfo("Component", nullptr);
  return info;
}

bool Component::activeInHierarchy() const {
  return IsAlive() && object_ && object_->activeInHierarchy();
}

bool Component::isActiveAndEnabled() const { return activeInHierarchy() && enabled(); }

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
  return Runtime::Get().routines().Start(*this, std::move(routine), std::move(name));
}

void Component::StopCoroutine(const std::string& name) {
  Runtime::Get().routines().StopByName(*this, name);
}

void Component::StopAllCoroutines() { Runtime::Get().routines().StopAll(*this); }

bool Component::Invoke(std::string_view method, const std::string& arg) {
  const MessageFn* fn = Type().FindMessage(method);
  if (!fn) return false;
  Guarded("message handler", [&] { (*fn)(*this, arg); });
  // Says that a handler was found, not how its run ended.
  return true;
}

ZK_REGISTER_COMPONENT(Behaviour);

void Behaviour::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the runtime is told, so isActiveAndEnabled already gives the new state inside
  // ComponentLive.
  enabled_ = enabled;
  if (!activeInHierarchy()) return;
  Runtime::Get().ComponentLive(*this, enabled);
}

namespace detail {
void AddToObject(GameObject& object, std::unique_ptr<Component> component) {
  object.AttachComponent(std::move(component));
}
}  // namespace detail

}  // namespace engine
