/*
 * Turns a JSON manifest into a sprite table and per-page lists. load reads the file and hands its
 * text to loadFromText, which first empties the atlas, then checks the root, fills the pages and
 * their optional data, and last passes each sprite entry to readSprite. Pages must come before
 * sprites, because a sprite's page index is checked against their count. The page lists are
 * parallel, so one index serves them all. A bad root or page name fails the load, while a bad
 * sprite costs only itself.
 */
#include "engine/SpriteAtlas.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Returns false and leaves out untouched when the key is missing or not a number. A fraction is
// accepted and truncated, so 3.7 reads as 3.
bool readInt(const nlohmann::json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return false;
    out = it->get<int>();
    return true;
}

// A missing key succeeds and keeps the defaults already in out. A wrong length or a non-number
// fails, possibly after some elements were written, so the caller must then drop the result.
template <class T, std::size_t N>
bool readArray(const nlohmann::json& j, const char* key, std::array<T, N>& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;  // optional
    if (!it->is_array() || it->size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<T>();
    }
    return true;
}

// Fills info from one manifest entry; returns the name of the first bad field, or empty.
std::string readSprite(const nlohmann::json& j, int pageCount, SpriteInfo& s) {
    if (!j.is_object()) return "entry";
    // With two pages only 0 and 1 pass; with no pages every sprite is rejected.
    if (!readInt(j, "page", s.page) || s.page < 0 || s.page >= pageCount) return "page";
    if (!readInt(j, "x", s.x) || s.x < 0) return "x";
    if (!readInt(j, "y", s.y) || s.y < 0) return "y";
    if (!readInt(j, "w", s.w) || s.w <= 0) return "w";
    if (!readInt(j, "h", s.h) || s.h <= 0) return "h";
    if (!readInt(j, "ox", s.offsetX)) s.offsetX = 0;
    if (!readInt(j, "oy", s.offsetY)) s.offsetY = 0;
    // Without an original size the canvas ends where the trimmed picture ends: ox 4 and w 20 give
    // a width of 24. This needs the offsets and sizes read above.
    if (!readInt(j, "ow", s.originalW)) s.originalW = s.offsetX + s.w;
    if (!readInt(j, "oh", s.originalH)) s.originalH = s.offsetY + s.h;
    // The trimmed picture must lie inside its canvas. With ox 10, w 20 and ow 25 it would end at
    // 30, so the entry is refused and the offset is the field reported.
    if (s.offsetX < 0 || s.offsetX + s.w > s.originalW) return "ox";
    if (s.offsetY < 0 || s.offsetY + s.h > s.originalH) return "oy";
    if (!readArray(j, "pivot", s.pivot)) return "pivot";
    if (!readArray(j, "border", s.border)) return "border";
    // Both optional: "scale" is the bake density, "downscale" the extra shrink to fit a page.
    float scale = 1.0f, fit = 1.0f;
    if (auto it = j.find("scale"); it != j.end()) {
        // Zero and negative values are refused because sprites are drawn at 1/downscale of their
        // pixel size.
        if (!it->is_number() || it->get<float>() <= 0.f) return "scale";
        scale = it->get<float>();
    }
    if (auto it = j.find("downscale"); it != j.end()) {
        if (!it->is_number() || it->get<float>() <= 0.f) return "downscale";
        fit = it->get<float>();
    }
    // A scale of 0.5 with a downscale of 0.8 gives 0.4, so the sprite is drawn at 2.5 times its
    // baked pixels.
    s.downscale = scale * fit;
    return {};
}

}  // namespace

void SpriteAtlas::clear() {
    sprites_.clear();
    pages_.clear();
    fastPages_.clear();
    pageSizes_.clear();
    groups_.clear();
}

// The results are indices into pagePaths(), in ascending order; an unknown group gives an empty
// list.
std::vector<int> SpriteAtlas::pagesOfGroup(std::string_view group) const {
    std::vector<int> out;
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i] == group) out.push_back(static_cast<int>(i));
    return out;
}

bool SpriteAtlas::load(const std::filesystem::path& manifestPath) {
    std::ifstream in(manifestPath, std::ios::binary);
    if (!in) {
        // loadFromText is not reached on this path, so the previous atlas has to be dropped here.
        clear();
        Log::errorf("sprite atlas: cannot open ", manifestPath.string(), " (was the art baked?)");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return loadFromText(text.str(), manifestPath.parent_path(), manifestPath.string());
}

bool SpriteAtlas::loadFromText(std::string_view text, const std::filesystem::path& folder, std::string_view source) {
    clear();
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::errorf("sprite atlas: ", source, ": not valid JSON");
        return false;
    }
    // A manifest with no version reads as 0 and is refused.
    if (root.value("version", 0) != 1) {
        Log::errorf("sprite atlas: ", source, ": unsupported version (expected 1)");
        return false;
    }
    auto pages = root.find("pages");
    auto sprites = root.find("sprites");
    if (pages == root.end() || !pages->is_array() || sprites == root.end() || !sprites->is_object()) {
        Log::errorf("sprite atlas: ", source, ": needs a \"pages\" array and a \"sprites\" object");
        return false;
    }
    for (const auto& p : *pages) {
        if (!p.is_string()) {
            Log::errorf("sprite atlas: ", source, ": pages must be file names");
            // Pages before the bad one are already stored, so they are removed to leave the atlas
            // empty on failure.
            clear();
            return false;
        }
        pages_.push_back(folder / p.get<std::string>());
    }
    // Optional: older manifests have no groups; those pages count as "misc".
    groups_.assign(pages_.size(), "misc");
    // A list whose length differs from the page count is ignored as a whole, since its entries
    // could not be matched to pages. A single entry that is not a string keeps "misc".
    if (auto g = root.find("pageGroups"); g != root.end() && g->is_array() && g->size() == pages_.size()) {
        for (std::size_t i = 0; i < pages_.size(); ++i)
            if ((*g)[i].is_string()) groups_[i] = (*g)[i].get<std::string>();
    }
    // Optional as well: without quick pages the renderer decodes the PNGs.
    fastPages_.assign(pages_.size(), {});
    if (auto f = root.find("fastPages"); f != root.end() && f->is_array() && f->size() == pages_.size()) {
        for (std::size_t i = 0; i < pages_.size(); ++i)
            if ((*f)[i].is_string() && !(*f)[i].get<std::string>().empty())
                fastPages_[i] = folder / (*f)[i].get<std::string>();
    }
    // Every page starts as unknown; an entry replaces that only if it is a pair of integers.
    pageSizes_.assign(pages_.size(), {0, 0});
    if (auto z = root.find("pageSizes"); z != root.end() && z->is_array() && z->size() == pages_.size()) {
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            const auto& e = (*z)[i];
            if (e.is_array() && e.size() == 2 && e[0].is_number_integer() && e[1].is_number_integer())
                pageSizes_[i] = {e[0].get<int>(), e[1].get<int>()};
        }
    }
    sprites_.reserve(sprites->size());
    for (auto it = sprites->begin(); it != sprites->end(); ++it) {
        SpriteInfo info;
        std::string bad = readSprite(it.value(), static_cast<int>(pages_.size()), info);
        if (!bad.empty()) {
            Log::errorf("sprite atlas: ", source, ": sprites.", it.key(), ".", bad, " is missing or out of range");
            // The load still succeeds, and find returns nullptr for the skipped name.
            continue;
        }
        sprites_.emplace(it.key(), info);
    }
    return true;
}

// The transparent hash and comparison look up the view without building a string. The returned
// pointer is good until the next clear or load.
const SpriteInfo* SpriteAtlas::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const auto& [name, info] : sprites_) out.push_back(name);
    // The hash map has no defined order, so sorting is what makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
