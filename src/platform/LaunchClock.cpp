/*
 * Takes the process's age once, on the first call, as the uptime minus the start time, and adds
 * what a steady clock has counted since, so later changes of the wall clock do not matter.
 */
#include "platform/LaunchClock.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {

namespace {

// The process's start in seconds since boot (field 22 of /proc/self/stat), or < 0.
double startSinceBoot() {
#ifdef __linux__
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');  // the command name may hold spaces
    if (close == std::string::npos) return -1;
    // Skips ") ", so the first word read is field 3, which is why the count starts there. 12345
    // ticks at 100 a second give 123.45 seconds.
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22) return std::stod(field) / double(sysconf(_SC_CLK_TCK));
#endif
    return -1;
}

double uptimeNow() {
    std::ifstream up("/proc/uptime");
    double s = -1;
    if (up >> s) return s;
    return -1;
}

}  // namespace

double secondsSinceLaunch() {
    static const auto firstCall = std::chrono::steady_clock::now();
    static const double offset = [] {
        // Both count from boot: a start at 500.2 and an uptime of 501.0 give 0.8 seconds.
        const double start = startSinceBoot(), now = uptimeNow();
        return start >= 0 && now >= start ? now - start : 0.0;
    }();
    return offset + std::chrono::duration<double>(std::chrono::steady_clock::now() - firstCall).count();
}

}  // namespace platform
