/*
 * Hands out the installed hooks, or a shared default set while none is installed.
 */
#include "game/state/state_hooks.h"

namespace {
StateHooks defaults;
StateHooks* installed = nullptr;
}  // namespace

StateHooks& Hooks() {
  return installed ? *installed : defaults;
}

void SetStateHooks(StateHooks* hooks) {
  installed = hooks;
}
