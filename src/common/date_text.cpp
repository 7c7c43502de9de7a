#include "common/date_text.h"

#include <array>
#include <ctime>
#include <mutex>

namespace mx {

LocalDateTime ToLocalDateTime(std::chrono::system_clock::time_point when) {
  static std::mutex guard;  // std::localtime shares one buffer
  std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::lock_guard<std::mutex> lock(guard);
  const std::tm* parts = std::localtime(&seconds);
  LocalDateTime local;
  if (parts == nullptr) return local;
  local.year = parts->tm_year + 1900;
  local.month = parts->tm_mon + 1;
  local.day = parts->tm_mday;
  local.hour = parts->tm_hour;
  local.minute = parts->tm_min;
  local.second = parts->tm_sec;
  return local;
}

std::string MonthName(int month) {
  static constexpr std::array<const char*, 12> kNames = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  if (month < 1 || month > 12) return {};
  return kNames[static_cast<std::size_t>(month - 1)];
}

std::string FormatLongDate(const LocalDateTime& date) {
  return std::to_string(date.day) + " " + MonthName(date.month) + " " + std::to_string(date.year);
}

std::string FormatLongDateTime(const LocalDateTime& time) {
  auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  return FormatLongDate(time) + " " + two(time.hour) + ":" + two(time.minute);
}

}  // namespace mx
