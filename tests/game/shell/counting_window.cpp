/*
 * Registers the call-counting window as an engine component.
 */
#include "counting_window.h"

ZK_REGISTER_COMPONENT(CountingWindow);
