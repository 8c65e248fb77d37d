// LocalClock: the player's local date and time (daily resets, file names). Injectable: the
// desktop build reads the system clock, `--now "YYYY-MM-DD HH:MM"` starts a clock at that moment
// that then runs with the engine's unscaled time, tests set a fixed moment.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalDateTime now() const = 0;
};

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
inline int64_t daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

inline void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// t plus whole seconds (may be negative), across days, months and years.
inline LocalDateTime addSeconds(const LocalDateTime& t, int64_t seconds) {
    int64_t total = daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second + seconds;
    int64_t days = total >= 0 ? total / 86400 : -((-total + 86399) / 86400);
    int64_t rest = total - days * 86400;
    LocalDateTime out;
    civilFromDays(days, out.year, out.month, out.day);
    out.hour = static_cast<int>(rest / 3600);
    out.minute = static_cast<int>(rest / 60 % 60);
    out.second = static_cast<int>(rest % 60);
    return out;
}

// "YYYY-MM-DD HH:MM" (or with ":SS"); nullopt when malformed or out of range.
inline std::optional<LocalDateTime> parseLocalDateTime(std::string_view s) {
    LocalDateTime t;
    auto num = [&](size_t pos, size_t len, int& out) {
        if (pos + len > s.size()) return false;
        int v = 0;
        for (size_t i = pos; i < pos + len; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            v = v * 10 + (s[i] - '0');
        }
        out = v;
        return true;
    };
    if (s.size() != 16 && s.size() != 19) return std::nullopt;
    if (s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':') return std::nullopt;
    if (!num(0, 4, t.year) || !num(5, 2, t.month) || !num(8, 2, t.day) || !num(11, 2, t.hour) ||
        !num(14, 2, t.minute))
        return std::nullopt;
    if (s.size() == 19 && (s[16] != ':' || !num(17, 2, t.second))) return std::nullopt;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    int y, m, d;
    civilFromDays(daysFromCivil(t.year, t.month, t.day), y, m, d);
    if (d != t.day) return std::nullopt;  // 31 April and the like
    return t;
}

// The system's local time (C library; no time zone database needed).
class SystemLocalClock final : public LocalClock {
public:
    LocalDateTime now() const override {
        std::time_t raw = std::time(nullptr);
        std::tm tm{};
#if defined(_WIN32)
        localtime_s(&tm, &raw);
#else
        localtime_r(&raw, &tm);
#endif
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    }
};

// Starts at a given moment and runs with a seconds source (the engine's unscaled time).
class StartedLocalClock final : public LocalClock {
public:
    StartedLocalClock(LocalDateTime start, std::function<double()> elapsedSeconds)
        : start_(start), elapsed_(std::move(elapsedSeconds)), origin_(elapsed_ ? elapsed_() : 0) {}
    LocalDateTime now() const override {
        const double e = elapsed_ ? elapsed_() - origin_ : 0;
        return addSeconds(start_, static_cast<int64_t>(e));
    }

private:
    LocalDateTime start_;
    std::function<double()> elapsed_;
    double origin_;
};

// A clock that stays where it is set (tests).
class FixedLocalClock final : public LocalClock {
public:
    explicit FixedLocalClock(LocalDateTime t = {}) : t_(t) {}
    LocalDateTime now() const override { return t_; }
    void set(LocalDateTime t) { t_ = t; }
    void advance(int64_t seconds) { t_ = addSeconds(t_, seconds); }

private:
    LocalDateTime t_;
};

}  // namespace platform
