#pragma once
// Puts every process-wide piece of the game back to its first state, so a
// test or a benchmark can boot the game again in the same process.

void ResetGameGlobalsForTests();
