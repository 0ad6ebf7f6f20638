#pragma once
// The clock's members of Z_SDK::Tools: now, day numbers, the next local
// midnight and Monday, date conversions and duration texts.
#include <cstdint>
#include <string>

#include "core/date_time.h"

namespace Z_SDK::Tools {

// Now: the trusted base plus the whole seconds since start.
int64_t GetNowTimeStamp();
int64_t GetServerTime();
bool IsGetServerTime();
bool IsHardCore();
bool IsMiniGame();
bool IsChinese();

DateTime GetDateTime(int64_t timeStamp, bool toLocal);
int64_t GetTimeStamp(const DateTime& dt);
int64_t GetAfterTime(int hour);
int64_t GetNow24TimeStamp(bool isUTC_Offset);
int GetNow24OverTimeStamp();
int64_t GetNextWeekMondayTime();
int GetTotalDay(bool isLocal);
int GetDayFormTimeStamp(int64_t timestamp);
int InstallDay();
std::string GetStringTime(int64_t offsetTime);
std::string GetStringTime(const std::string& format);
// The text as a 32-bit integer; 0 when it is none (or no text).
int Str2Int(const std::string* str);
std::string FormatTime(int64_t time, bool isShow0);
std::string FormatTime1(int64_t value, bool isHMSFomart);

}  // namespace Z_SDK::Tools
