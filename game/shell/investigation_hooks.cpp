#include "game/shell/investigation_hooks.h"

namespace {
InvestigationHooks g_defaults;
InvestigationHooks* g_hooks = &g_defaults;
}  // namespace

InvestigationHooks& Investigation() { return *g_hooks; }

void SetInvestigationHooks(InvestigationHooks* hooks) { g_hooks = hooks ? hooks : &g_defaults; }
