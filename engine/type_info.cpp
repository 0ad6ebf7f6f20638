/*
 * Keeps one table per component type and a process-wide index of them by name. Registration enters
 * a table's address in the index, lookups return that same address, and both type tests and method
 * lookups then climb the base links without a lock.
 */
#include "engine/type_info.h"

#include <deque>
#include <mutex>

#include "engine/debug.h"

namespace engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    if (t == &other) return true;
  return false;
}

const MessageFn* TypeInfo::FindMessage(std::string_view method) const {
  // Starts at the type itself, so a derived class's method hides one of the same name in its base.
  for (const TypeInfo* t = this; t; t = t->base_) {
    auto it = t->messages_.find(method);
    if (it != t->messages_.end()) return &it->second;
  }
  return nullptr;
}

namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::string, const TypeInfo*, std::less<>> by_name;
};
Registry& registry() {
  // Built on first call, because registrars in other .cpp files run during static initialization
  // in no fixed order.
  static Registry r;
  return r;
}
}  // namespace

void TypeRegistry::Register(const TypeInfo& info) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  // On a name clash the first table stays; registering the same table again is silent.
  auto [it, inserted] = r.by_name.emplace(info.name(), &info);
  if (!inserted && it->second != &info)
    Debug::LogError("component type registered twice: " + info.name());
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.by_name.find(name);
  return it == r.by_name.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  std::vector<const TypeInfo*> out;
  for (auto& [_, info] : r.by_name) out.push_back(info);
  return out;
}

namespace detail {
TypeInfo& NewTypeInfo(std::string name, const TypeInfo* base) {
  // Type tables live for the whole run; a deque keeps their addresses.
  static std::mutex mutex;
  static std::deque<TypeInfo> tables;
  std::lock_guard lock(mutex);
  return tables.emplace_back(std::move(name), base);
}
}  // namespace detail

}  // namespace engine
