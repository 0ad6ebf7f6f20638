#pragma once
// Puts every static of the SDK layer back at its start: the Java stand-in's
// script and records, the bridges' caches, the analytics queue and start
// flags, the configuration records read so far, the crash reporter, the
// no-network alert's flag, the notification click hook and the SDK's
// bundle loader.
// For tests and the boot benchmark, which run the start-up many times.
void ResetSdkStaticsForTests();
