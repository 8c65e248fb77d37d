// WebPage: what the browser build asks of its page (pre.js holds the page's side): downloads,
// the share sheet, links, console lines, the text entry that brings up a phone's keyboard, and
// the notices the page shows over the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Math.h"

namespace platform {

// Hands bytes to the browser as a download named name; false when the page could not.
bool webDownload(const std::string& name, const std::string& mimeType, const uint8_t* data, size_t size);
// The share sheet with the file where the browser has one that takes files, else a download.
bool webShareFile(const std::string& name, const std::string& mimeType, const uint8_t* data, size_t size);
// A new tab (newTab) or the browser's handler for the scheme (mailto:).
bool webOpenLink(const std::string& url, bool newTab);
// level: "log", "info", "warn", "error".
void webConsole(const char* level, const std::string& line);
// A file name for a download: letters, digits, '-', '_' and '.' kept, the rest '_', never empty,
// with extension added when missing.
std::string safeDownloadName(const std::string& name, const std::string& extension);

// The text entry over the field being edited (rect in canvas pixels) and its end.
void webTextEntryStart(engine::Rect rect);
void webTextEntryStop();

// "Loading pictures" over the game while pages it asked for are still on their way.
void webShowWaiting(bool show);
// Tells the page the game is running (the loading page goes) or why it cannot start.
void webGameStarted();
void webGameStopped(const std::string& message);

}  // namespace platform
