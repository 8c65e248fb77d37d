/*
 * Walks the arguments once from left to right and writes what it recognises straight into the
 * config, so when an option is repeated the later one wins. Options with a value fetch it through
 * one small lambda, which also moves the walk past it; numbers and dates are checked by the
 * helpers above the parser. The first argument that cannot be accepted ends the walk with false
 * and a message in error. Fields set before that point keep their new values, so a config from a
 * failed parse is half filled.
 */
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/AppMain.h"
#include "platform_api/LocalClock.h"

namespace platform {

namespace {
// Accepts the text only if strtod used all of it: "12x" stops at the x and "" uses nothing, so
// both fail. "1e3" passes as 1000, while "1e999" overflows to infinity and is refused. out is
// written even when the answer is false.
bool parseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text && std::isfinite(out);  // no "nan" or "inf"
}

// "YYYY-MM-DD HH:MM" naming a real day: month lengths and leap years count, so "2026-02-30" or
// "2025-02-29" is refused instead of becoming some other date.
bool validNow(const std::string& s) { return s.size() == 16 && parseLocalDateTime(s).has_value(); }
}  // namespace

bool parseCommandLine(int argc, char** argv, AppConfig& c, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Returns the argument after the current one and advances i, so the loop's own ++i then
        // lands on the next option. At the end of the list it returns null with a message such as
        // "--seed needs a number".
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = a + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        double n = 0;
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--driver") {
            c.driver = true;
        } else if (a == "--frames") {
            const char* v = value("a number of frames");
            if (!v) return false;
            // 1e15 lies below 2^53, so a double still holds whole numbers exactly there and the
            // cast to long long cannot overflow. The comma expression sets error first and then
            // returns false.
            if (!parseNumber(v, n) || n < 0 || n > 1e15) return error = "--frames needs a whole number >= 0", false;
            c.frames = static_cast<long long>(n);
        } else if (a == "--seconds") {
            const char* v = value("a number of seconds");
            if (!v) return false;
            if (!parseNumber(v, n) || n < 0) return error = "--seconds needs a number >= 0", false;
            c.seconds = n;
        } else if (a == "--seed") {
            const char* v = value("a number");
            if (!v) return false;
            // 4294967295 is the largest uint32_t; converting a larger or negative double would be
            // undefined.
            if (!parseNumber(v, n) || n < 0 || n > 4294967295.0) return error = "--seed needs a number", false;
            c.seed = static_cast<uint32_t>(n);
        } else if (a == "--now") {
            const char* v = value("\"YYYY-MM-DD HH:MM\"");
            if (!v) return false;
            if (!validNow(v)) return error = std::string("--now needs a real date and time \"YYYY-MM-DD HH:MM\", not \"") + v + "\"", false;
            c.now = v;
        } else if (a == "--data") {
            const char* v = value("a folder");
            if (!v) return false;
            // An empty name would quietly mean "the per-user folder"; the caller asked for another.
            if (!*v) return error = "--data needs a folder name, not an empty one", false;
            c.dataDir = v;
        } else if (a == "--demo") {
            const char* v = value("a demo name (ui)");
            if (!v) return false;
            c.demo = v;
        } else if (a == "--screenshot") {
            const char* v = value("a PNG file name");
            if (!v) return false;
            c.screenshot = v;
        } else if (a == "--size") {
            const char* v = value("WIDTHxHEIGHT");
            if (!v) return false;
            const std::string s = v;
            // "1280x720" splits at index 4 into "1280" and "720". A side without digits, as in
            // "x720", becomes 0 through atoi and then fails the minimum of 16.
            const auto x = s.find('x');
            if (x == std::string::npos) return error = "--size needs WIDTHxHEIGHT", false;
            c.width = std::atoi(s.substr(0, x).c_str());
            c.height = std::atoi(s.substr(x + 1).c_str());
            if (c.width < 16 || c.height < 16 || c.width > 8192 || c.height > 8192)
                return error = "--size must be from 16x16 to 8192x8192", false;
        } else if (a == "--skip-tutorial") {
            c.skipTutorial = true;
        } else if (a == "--deny-photos") {
            c.denyPhotos = true;
        } else if (a == "--safe-area") {
            const char* v = value("LEFT,TOP,RIGHT,BOTTOM insets in pixels");
            if (!v) return false;
            std::array<int, 4> in{};
            // Counts the parts read so far and hides the double n of the outer scope.
            int n = 0;
            std::string s = v;
            size_t at = 0;
            // at may equal the length, which happens after a trailing comma: "1,2,3," then yields
            // an empty fourth part, and that is refused.
            for (; n < 4 && at <= s.size(); ++n) {
                size_t comma = s.find(',', at);
                const std::string part = s.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
                if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos)
                    return error = "--safe-area needs LEFT,TOP,RIGHT,BOTTOM (whole pixels)", false;
                in[size_t(n)] = std::atoi(part.c_str());
                if (comma == std::string::npos) {
                    // The break skips the loop's ++n, so the last part is counted here:
                    // "0,44,0,34" ends with n at 4, "0,44,0" with 3.
                    ++n;
                    break;
                }
                at = comma + 1;
            }
            if (n != 4) return error = "--safe-area needs LEFT,TOP,RIGHT,BOTTOM (whole pixels)", false;
            // Copied only after the parts have passed, so a bad list leaves the earlier insets
            // alone.
            c.safeAreaInsets = in;
        } else if (a == "--assets") {
            const char* v = value("a folder");
            if (!v) return false;
            c.assetsDir = v;
        } else if (a == "--remote-config") {
            const char* v = value("an http:// or https:// address");
            if (!v) return false;
            const std::string url = v;
            // rfind with position 0 can match only at the start, which makes it a prefix test; it
            // is case-sensitive.
            if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
                return error = "--remote-config needs an http:// or https:// address", false;
            c.remoteConfigUrl = url;
        } else if (a == "--help" || a == "-h") {
            // False with an empty error means help was asked for; the other false returns set a
            // message.
            error = "";
            return false;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

}  // namespace platform
