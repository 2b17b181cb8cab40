// Local date and time with millisecond resolution, and the device clock that every reading of
// "now" goes through. Texts use the saved form "yyyy-MM-dd HH:mm:ss".
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class DateTime {
  public:
    DateTime() = default;
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0);
    // Milliseconds since 1970-01-01 00:00:00 of the local calendar (no time zone applied).
    static DateTime FromMillis(int64_t ms) {
        DateTime d;
        d.ms_ = ms;
        return d;
    }
    // "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd", also with '/' or 'T'.
    static std::optional<DateTime> Parse(std::string_view text);
    // The system's local time now. Only the device clock calls this.
    static DateTime SystemNow();

    int64_t millis() const { return ms_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    int DayOfYear() const;  // 1..366
    DateTime Date() const;  // midnight of the same day
    // Whole days since 0001-01-01, as a day-number helper.
    int64_t DayNumber() const;

    DateTime AddMillis(int64_t ms) const { return FromMillis(ms_ + ms); }
    DateTime AddSeconds(double s) const { return AddMillis(std::llround(s * 1000.0)); }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    // this - other, in seconds.
    double SecondsSince(const DateTime& other) const { return (ms_ - other.ms_) / 1000.0; }

    std::string ToString() const;                         // "yyyy-MM-dd HH:mm:ss"
    std::string ToString(std::string_view format) const;  // yyyy MM dd HH mm ss fff tokens

    auto operator<=>(const DateTime&) const = default;

  private:
    int64_t ms_ = 0;
};

// The one source of "now". Starts at the system's local time (or a set date) and then runs
// on with the World's unscaled simulated time, so a headless run is reproducible.
class DeviceClock {
  public:
    void Start(DateTime at) {
        start_ = at;
        elapsed_ = 0;
    }
    void SetNow(DateTime at) { Start(at); }
    void Advance(double unscaledSeconds) { elapsed_ += unscaledSeconds; }
    DateTime Now() const { return start_.AddSeconds(elapsed_); }

  private:
    DateTime start_ = DateTime::FromParts(2026, 1, 1);
    double elapsed_ = 0;
};

}  // namespace eng
