#pragma once
// Puts every static of the SDK layer back at its start: the Java stand-in's
// script and records, the bridges' caches, the analytics queue and start
// flags, the configuration records read so far and the crash reporter.
// For tests and the boot benchmark, which run the start-up many times.
void ResetSdkStaticsForTests();
