// BrowserStorage: keeps the player's folder (/data, Emscripten's IndexedDB file system) in the
// browser's persistent storage. Files are written in memory at once; the browser's copy follows
// through FS.syncfs. A committed write marks the folder unsaved and a copy starts at most
// kFlushDelay seconds later (at once when the page is hidden), so a closed tab loses at most the
// writes of the last kFlushDelay seconds plus one copy's time. A copy that fails (storage full,
// private mode) is tried again every second and reported by failing().
#pragma once

#include <string>

namespace platform {

class BrowserStorage {
public:
    static constexpr double kFlushDelay = 0.5;  // seconds from a write to the start of its copy
    static constexpr double kRetryDelay = 1.0;

    static BrowserStorage& instance();

    // A write reached the folder in memory.
    void markDirty();
    // Once a frame: starts a copy when one is due.
    void tick();
    // The page is being hidden or closed: copy now.
    void flushNow(const char* why);

    // A copy finished (called from the page's script).
    void copyDone(int id, bool ok, const std::string& error);

    bool pending() const { return dirty_ || inFlight_; }
    bool failing() const { return failing_; }
    const std::string& lastError() const { return lastError_; }
    int copies() const { return copies_; }
    // Milliseconds from a write to its copy being in the browser's storage: last and longest.
    double lastLatencyMs() const { return lastLatencyMs_; }
    double maxLatencyMs() const { return maxLatencyMs_; }
    double lastCopyMs() const { return lastCopyMs_; }

private:
    void start(const char* why);

    bool dirty_ = false;
    double dirtySinceMs_ = 0;  // first write not in any copy yet
    bool inFlight_ = false;
    int flightId_ = 0;
    double flightStartMs_ = 0, flightDirtySinceMs_ = 0;
    double retryAtMs_ = 0;
    bool failing_ = false;
    std::string lastError_;
    int copies_ = 0;
    double lastLatencyMs_ = 0, maxLatencyMs_ = 0, lastCopyMs_ = 0;
};

}  // namespace platform
