#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/Log.h"

namespace platform {

namespace {

// Copies the in-memory folder into IndexedDB; the answer comes back through pd_web_storage_done.
EM_JS(void, pd_js_syncfs, (int id), {
    FS.syncfs(false, function(err) {
        var text = err ? String(err.message || err.errno || err) : "";
        var len = lengthBytesUTF8(text) + 1;
        var ptr = _malloc(len);
        stringToUTF8(text, ptr, len);
        _pd_web_storage_done(id, err ? 0 : 1, ptr);
        _free(ptr);
    });
});

}  // namespace

BrowserStorage& BrowserStorage::instance() {
    static BrowserStorage storage;
    return storage;
}

void BrowserStorage::markDirty() {
    if (!dirty_) dirtySinceMs_ = emscripten_get_now();
    dirty_ = true;
}

void BrowserStorage::tick() {
    if (!dirty_ || inFlight_) return;
    const double now = emscripten_get_now();
    if (now < retryAtMs_) return;
    if (now - dirtySinceMs_ >= kFlushDelay * 1000.0) start("a write");
}

void BrowserStorage::flushNow(const char* why) {
    if (!dirty_) return;
    if (inFlight_) {
        // The copy under way holds what was written before it; the rest goes at its end.
        return;
    }
    start(why);
}

void BrowserStorage::start(const char* why) {
    (void)why;
    inFlight_ = true;
    dirty_ = false;
    flightStartMs_ = emscripten_get_now();
    flightDirtySinceMs_ = dirtySinceMs_;
    pd_js_syncfs(++flightId_);
}

void BrowserStorage::copyDone(int id, bool ok, const std::string& error) {
    if (id != flightId_ || !inFlight_) return;
    inFlight_ = false;
    const double now = emscripten_get_now();
    lastCopyMs_ = now - flightStartMs_;
    if (!ok) {
        // Nothing of this copy is known to be stored: its writes wait for the next one.
        if (!dirty_ || flightDirtySinceMs_ < dirtySinceMs_) dirtySinceMs_ = flightDirtySinceMs_;
        dirty_ = true;
        retryAtMs_ = now + kRetryDelay * 1000.0;
        if (!failing_) engine::Log::errorf("storage: the browser did not store the save (", error, "); trying again");
        failing_ = true;
        lastError_ = error;
        return;
    }
    if (failing_) engine::Log::info("storage: the browser stores the save again");
    failing_ = false;
    lastError_.clear();
    ++copies_;
    lastLatencyMs_ = now - flightDirtySinceMs_;
    maxLatencyMs_ = std::max(maxLatencyMs_, lastLatencyMs_);
    // Writes made while the copy ran start their own at once if they are already due.
    tick();
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void pd_web_storage_done(int id, int ok, const char* error) {
    platform::BrowserStorage::instance().copyDone(id, ok != 0, error ? error : "");
}
