#pragma once
// Clues handed over by a hotspot or a lock: added to the case, each flies in,
// and the top banner names the first one.
#include <string>
#include <vector>

// Adds the clues, plays their fly-in and shows the banner of the first.
void GiveCluesWithBanner(const std::vector<std::string>& clueIds);
// The fly-in of the clues and the banner of the first, without adding them.
void ShowCluesGained(const std::vector<std::string>& clueIds);
// "SYS1021" followed by the clue's name (its id when the case lacks it).
std::string ClueGainedBanner(const std::string& clueId);
