#pragma once

#include <chrono>
#include <string>

// Dates and times as the programs print them.
namespace mx {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The local time of a point in time (the system's time zone).
LocalDateTime ToLocalDateTime(std::chrono::system_clock::time_point when);

// The English name of a month 1..12 ("March"); empty for other numbers.
std::string MonthName(int month);

// "d mmmm yyyy": the day without a leading zero, the full English month name, the year
// ("5 March 2019").
std::string FormatLongDate(const LocalDateTime& date);

// "d mmmm yyyy hh:mm" ("5 March 2019 14:07").
std::string FormatLongDateTime(const LocalDateTime& time);

}  // namespace mx
