/*
 * Each Update adds the runtime's frame delta, narrowed to float.
 */
#include "core/timing/chacater_base.h"

#include "engine/runtime.h"

ZK_REGISTER_COMPONENT(ChacaterBase);

void ChacaterBase::Update() { m_timer += static_cast<float>(engine::Runtime::Get().deltaTime()); }
