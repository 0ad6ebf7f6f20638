#pragma once
// An analytics event's parameters: text values or whole numbers, in order.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<std::string, int64_t>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

// An event kept until the analytics SDK has started.
struct TalkingDataEvent {
  std::string eventID;
  AnalyticsParams parameters;
};
