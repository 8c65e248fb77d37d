/*
 * Finds named data files under an ordered list of root folders and returns them as text or parsed
 * JSON. A load checks the name, searches the roots, then reads the file; a failure is logged and
 * comes back as nullopt. Parsed JSON is cached by name, and the mutex is held only around cache
 * access, so reading and parsing do not block other threads.
 */
#include "engine/Resources.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/Log.h"

namespace engine {

namespace {

// Shows a rejected name with control characters escaped so the log line stays one line.
std::string printable(std::string_view name) {
    std::string out;
    for (const char c : name) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
        // count as below 0x20 and be escaped.
        if (static_cast<unsigned char>(c) < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            // A newline, 0x0a, has high half 0 and low half 10, so it is shown as \x0a.
            out += hex[(c >> 4) & 0xf];
            out += hex[c & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets failbit on text, not on in, so it is returned as an empty string.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace

Resources::Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

bool Resources::isSafeName(std::string_view name) {
    if (name.empty()) return false;
    if (name.front() == '/') return false;
    // Matches anywhere in the name, so "a..b" is refused as well as "../a".
    if (name.find("..") != std::string_view::npos) return false;
    if (name.find('\\') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    if (name.find(':') != std::string_view::npos) return false;  // drive letters elsewhere
    return !std::filesystem::path(name).is_absolute();
}

std::optional<std::filesystem::path> Resources::find(std::string_view name,
                                                     std::initializer_list<std::string_view> extensions) const {
    // Root order outranks extension order: an earlier root's "a.txt" is chosen over a later root's
    // "a.json".
    for (const auto& root : roots_) {
        for (const auto ext : extensions) {
            std::string file(name);
            file += ext;
            auto candidate = root / file;
            std::error_code ec;
            // The error_code overload reports a missing path as false instead of throwing, and the
            // search goes on.
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::resolve(std::string_view name,
                                                        std::initializer_list<std::string_view> extensions) const {
    if (!isSafeName(name)) {
        Log::errorf("resource name rejected (must stay inside the data folders): ", printable(name));
        return std::nullopt;
    }
    return find(name, extensions);
}

std::optional<std::string> Resources::loadText(std::string_view name) const {
    if (!isSafeName(name)) {
        resolve(name);  // logs the rejection
        return std::nullopt;
    }
    // The empty extension comes first, so a name that already carries its extension is found as
    // given.
    const auto path = find(name, {"", ".json", ".txt"});
    if (!path) {
        Log::errorf("resource not found: ", name);
        return std::nullopt;
    }
    auto text = readFile(*path);
    if (!text) Log::errorf("resource could not be read: ", name, " (", path->string(), ")");
    return text;
}

std::optional<nlohmann::json> Resources::loadJson(std::string_view name) const {
    {
        std::lock_guard lock(mutex_);
        // The caller gets a copy, so changing it leaves the cached value alone.
        if (const auto it = jsonCache_.find(name); it != jsonCache_.end()) return it->second;
    }
    if (!isSafeName(name)) {
        resolve(name);  // logs the rejection
        return std::nullopt;
    }
    const auto path = find(name, {"", ".json", ".txt"});
    if (!path) {
        Log::errorf("resource not found: ", name);
        return std::nullopt;
    }
    const auto text = readFile(*path);
    if (!text) {
        Log::errorf("resource could not be read: ", name, " (", path->string(), ")");
        return std::nullopt;
    }
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        Log::errorf("bad JSON in ", path->string(), " at byte ", e.byte, ": ", e.what());
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    // Two threads can miss the cache and parse the same name at once; emplace keeps the first
    // entry and both return that one. Failed loads never get here, so the next call tries the file
    // again.
    return jsonCache_.emplace(std::string(name), std::move(parsed)).first->second;
}

void Resources::clearCache() {
    std::lock_guard lock(mutex_);
    jsonCache_.clear();
}

}  // namespace engine
