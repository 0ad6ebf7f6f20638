#pragma once
// Splitting at one separator, empty parts kept (as content ids are joined).
#include <string>
#include <vector>

std::vector<std::string> SplitText(const std::string& text, char separator);
