#pragma once
// Runs a callback so that an exception it throws is logged and the caller's
// loop goes on.
#include <exception>
#include <string>

#include "engine/debug.h"

namespace engine {

template <class Fn>
bool Guarded(const char* where, Fn&& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Debug::LogException(std::string(where) + ": " + e.what());
  } catch (...) {
    Debug::LogException(std::string(where) + ": unknown exception");
  }
  return false;
}

}  // namespace engine
