/*
 * Turns calendar dates into a single count of local milliseconds since 1970 and back. Building and
 * parsing go through FromParts, which packs a day number and the time of day into that count; the
 * getters and ToString split it again with floor division, so dates before 1970 work too. The
 * value holds no time zone: only SystemNow applies one, when it asks the system for local time.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {
constexpr int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years here start in March, so January and February belong to the year before and the leap
    // day comes last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March counts as month 0. For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4
    // * 146097 + 135080 - 719468 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil: day 0 gives doe 135080, yoe 369, doy 306 and mp 10, hence
// 1970-01-01.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// Rounds towards minus infinity where plain division rounds towards zero: -1 ms is day -1, the
// last of 1969, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Takes 1 to digitsMax digits at pos and moves pos past them; with no digit it fails and leaves
// out untouched.
bool ReadInt(std::string_view s, size_t& pos, int digitsMax, int& out) {
    size_t start = pos;
    int v = 0;
    while (pos < s.size() && pos - start < static_cast<size_t>(digitsMax) && s[pos] >= '0' &&
           s[pos] <= '9') {
        v = v * 10 + (s[pos] - '0');
        ++pos;
    }
    if (pos == start) return false;
    out = v;
    return true;
}

// m must be 1..12, as it indexes the table.
int DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
    return kDays[m - 1];
}
}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    // Nothing is range-checked here, so hour 24 carries into the next day; the LL factors keep the
    // sum in 64 bits.
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return FromMillis(days * kMsPerDay + ((hour * 60LL + minute) * 60LL + second) * 1000LL +
                      millisecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    size_t p = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    // Steps over one character if it is in the allowed set; otherwise p stays put.
    auto sep = [&](std::string_view allowed) {
        if (p < s.size() && allowed.find(s[p]) != std::string_view::npos) {
            ++p;
            return true;
        }
        return false;
    };
    if (!ReadInt(s, p, 4, y) || !sep("-/") || !ReadInt(s, p, 2, mo) || !sep("-/") ||
        !ReadInt(s, p, 2, d))
        return std::nullopt;
    // A date alone means midnight; a time needs hours and minutes, while seconds may be absent.
    if (p < s.size()) {
        if (!sep(" T")) return std::nullopt;
        while (p < s.size() && s[p] == ' ') ++p;
        if (!ReadInt(s, p, 2, h) || !sep(":") || !ReadInt(s, p, 2, mi)) return std::nullopt;
        if (sep(":") && !ReadInt(s, p, 2, se)) return std::nullopt;
        if (p != s.size()) return std::nullopt;
    }
    // The month test must come before DaysInMonth, which would index outside its table otherwise.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 ||
        se > 59)
        return std::nullopt;
    return FromParts(y, mo, d, h, mi, se);
}

DateTime DateTime::SystemNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec, ms);
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(FloorDiv(ms_, kMsPerDay), y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(FloorDiv(ms_, kMsPerDay), y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(FloorDiv(ms_, kMsPerDay), y, m, d);
    return d;
}
int DateTime::Hour() const {
    // The floored day start keeps the remainder in 0..86399999, even before 1970.
    return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 3600000);
}
int DateTime::Minute() const {
    return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 60000 % 60);
}
int DateTime::Second() const {
    return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 1000 % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) % 1000);
}
int DateTime::DayOfWeek() const {
    int64_t days = FloorDiv(ms_, kMsPerDay);  // 1970-01-01 was a Thursday
    // Adding 7 lifts a negative remainder: day -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}
int DateTime::DayOfYear() const {
    int64_t days = FloorDiv(ms_, kMsPerDay);
    return static_cast<int>(days - DaysFromCivil(Year(), 1, 1) + 1);
}
DateTime DateTime::Date() const {
    return FromMillis(FloorDiv(ms_, kMsPerDay) * kMsPerDay);
}
int64_t DateTime::DayNumber() const {
    return FloorDiv(ms_, kMsPerDay) - DaysFromCivil(1, 1, 1);
}

std::string DateTime::ToString() const {
    return ToString("yyyy-MM-dd HH:mm:ss");
}

std::string DateTime::ToString(std::string_view f) const {
    int y, mo, d;
    CivilFromDays(FloorDiv(ms_, kMsPerDay), y, mo, d);
    // Each token stands for a number of that many digits, zero-padded.
    const struct {
        std::string_view token;
        int value;
    } fields[] = {{"yyyy", y},           {"MM", mo},       {"dd", d},
                  {"HH", Hour()},        {"mm", Minute()}, {"ss", Second()},
                  {"fff", Millisecond()}};
    std::string out;
    char buf[16];
    for (size_t i = 0; i < f.size();) {
        bool matched = false;
        for (const auto& field : fields) {
            // substr stops at the end of the format, so a cut-off token such as a last lone "d" is
            // copied as text.
            if (f.substr(i, field.token.size()) != field.token) continue;
            std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(field.token.size()),
                          field.value);
            out += buf;
            i += field.token.size();
            matched = true;
            break;
        }
        if (!matched) out += f[i++];
    }
    return out;
}

}  // namespace eng
