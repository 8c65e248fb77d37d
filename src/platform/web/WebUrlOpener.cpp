/*
 * Decides how an address leaves the game. An absolute path to a regular file is read whole into
 * memory and offered for sharing; anything else is sorted by kindOf into a new tab, the scheme's
 * handler or a logged refusal.
 */
#include "platform/web/WebUrlOpener.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Log.h"
#include "platform/web/WebPage.h"

namespace platform {

std::string WebUrlOpener::kindOf(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0) return "tab";
    if (lower.rfind("mailto:", 0) == 0) return "handler";
    return "";
}

bool WebUrlOpener::openUrl(const std::string& url) {
    std::error_code ec;
    // The error_code overload reports failure as false without throwing, so a missing path falls
    // through to kindOf and is refused.
    if (!url.empty() && url[0] == '/' && std::filesystem::is_regular_file(url, ec)) {
        std::ifstream in(url, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // An empty file and one that would not open look the same here.
        if (bytes.empty()) {
            engine::Log::error("share: cannot read " + url);
            return false;
        }
        const std::string name = std::filesystem::path(url).filename().string();
        const std::string type = name.size() > 4 && name.substr(name.size() - 4) == ".png" ? "image/png" : "application/octet-stream";
        return webShareFile(name, type, bytes.data(), bytes.size());
    }
    const std::string kind = kindOf(url);
    if (kind.empty()) {
        engine::Log::warning("links: not opening \"" + url + "\" (only web pages and mail)");
        return false;
    }
    return webOpenLink(url, kind == "tab");
}

}  // namespace platform
