/*
 * Passes the game's requests to functions on Module.pdPage, the page's JavaScript object. The
 * EM_JS functions turn C string pointers into JavaScript strings and file bytes into a copied
 * array; the public functions wrap them and turn 1 or 0 results into bool. safeDownloadName works
 * in C++ alone and is not called by webDownload or webShareFile, so callers apply it themselves.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

namespace platform {

namespace {

// slice copies the bytes out of the wasm heap, so the page may keep them after the caller's buffer
// is freed or the heap grows; a subarray view would not survive either.
EM_JS(int, pd_js_download, (const char* name, const char* type, const uint8_t* data, int size), {
    return Module.pdPage.download(UTF8ToString(name), UTF8ToString(type), HEAPU8.slice(data, data + size)) ? 1 : 0;
});
EM_JS(int, pd_js_share, (const char* name, const char* type, const uint8_t* data, int size), {
    return Module.pdPage.shareFile(UTF8ToString(name), UTF8ToString(type), HEAPU8.slice(data, data + size)) ? 1 : 0;
});
EM_JS(int, pd_js_open_link, (const char* url, int newTab), {
    return Module.pdPage.openLink(UTF8ToString(url), newTab != 0) ? 1 : 0;
});
EM_JS(void, pd_js_console, (const char* level, const char* line), {
    Module.pdPage.console(UTF8ToString(level), UTF8ToString(line));
});
EM_JS(void, pd_js_text_start, (float x, float y, float w, float h), { Module.pdPage.textStart(x, y, w, h); });
EM_JS(void, pd_js_text_stop, (), { Module.pdPage.textStop(); });
EM_JS(void, pd_js_waiting, (int show), { Module.pdPage.waiting(show != 0); });
EM_JS(void, pd_js_started, (), { Module.pdPage.started(); });
EM_JS(void, pd_js_stopped, (const char* message), { Module.pdPage.stopped(UTF8ToString(message)); });

}  // namespace

bool webDownload(const std::string& name, const std::string& mimeType, const uint8_t* data, size_t size) {
    return pd_js_download(name.c_str(), mimeType.c_str(), data, int(size)) != 0;
}

bool webShareFile(const std::string& name, const std::string& mimeType, const uint8_t* data, size_t size) {
    return pd_js_share(name.c_str(), mimeType.c_str(), data, int(size)) != 0;
}

bool webOpenLink(const std::string& url, bool newTab) { return pd_js_open_link(url.c_str(), newTab ? 1 : 0) != 0; }

void webConsole(const char* level, const std::string& line) { pd_js_console(level, line.c_str()); }

// Works byte by byte: a two-byte UTF-8 letter becomes two underscores, so "é.x" with ".png" gives
// "__.x.png".
std::string safeDownloadName(const std::string& name, const std::string& extension) {
    std::string out;
    for (unsigned char c : name) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.';
        out += keep ? char(c) : '_';
    }
    while (!out.empty() && out.front() == '.') out.erase(out.begin());
    // Runs after leading dots are stripped, so "..." also ends up here and becomes "picture" plus
    // the extension.
    if (out.empty()) out = "picture";
    // The size test comes first because the subtraction would wrap for a shorter name. The match
    // is case-sensitive: "a.PNG" with ".png" becomes "a.PNG.png".
    if (out.size() < extension.size() || out.compare(out.size() - extension.size(), extension.size(), extension) != 0)
        out += extension;
    return out;
}

void webTextEntryStart(engine::Rect r) { pd_js_text_start(r.x, r.y, r.w, r.h); }
void webTextEntryStop() { pd_js_text_stop(); }
void webShowWaiting(bool show) { pd_js_waiting(show ? 1 : 0); }
void webGameStarted() { pd_js_started(); }
void webGameStopped(const std::string& message) { pd_js_stopped(message.c_str()); }

}  // namespace platform
