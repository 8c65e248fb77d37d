/*
 * Turns the catalogue files into one DollArtSet and answers lookups on it by category and item.
 * load fills the set from four sources, each handled on its own, so one that cannot be read leaves
 * just its own lists empty. shared keeps the loaded set in a process-wide slot, and later calls
 * return that set without using their resources argument. The index lookups return a neutral value
 * when out of range.
 */
#include "dollmaker/DollArtSet.h"

#include <cstdio>

#include "core/CatalogueLoader.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

// Returned by reference so that shared and setShared change the same pointer.
std::shared_ptr<const DollArtSet>& sharedSlot() {
    static std::shared_ptr<const DollArtSet> set;
    return set;
}

// Takes "#RRGGBB" or "#RRGGBBAA"; "#A86C48" gives 168, 108, 72 with alpha 255. Text that is too
// short or has no '#' gives opaque white, and a channel that does not parse keeps its 255.
engine::Color parseHex(const std::string& s) {
    unsigned r = 255, g = 255, b = 255, a = 255;
    if (s.size() >= 7 && s[0] == '#') {
        std::sscanf(s.c_str() + 1, "%02x%02x%02x", &r, &g, &b);
        if (s.size() >= 9) std::sscanf(s.c_str() + 7, "%02x", &a);
    }
    return engine::Color::rgba8(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a));
}

std::vector<ArmPiece> parseArms(const nlohmann::json& list) {
    std::vector<ArmPiece> out;
    if (!list.is_array()) return out;
    for (auto& a : list) {
        ArmPiece p;
        p.name = a.value("name", "");
        // A piece without parts is still added below, so the indexes of the pieces match the file.
        if (a.contains("parts") && a["parts"].is_array())
            for (auto& part : a["parts"]) p.parts.push_back({part.value("node", "Arm"), part.value("sprite", "")});
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace

// A name without a slash comes back whole.
std::string spriteBaseName(std::string_view spriteName) {
    auto slash = spriteName.rfind('/');
    return std::string(slash == std::string_view::npos ? spriteName : spriteName.substr(slash + 1));
}

// Returning 0 for a bad category also protects sprite(): its item test then fails before
// sprites[category] is read.
int DollArtSet::itemCount(int category) const {
    if (category < 0 || category >= categoryCount()) return 0;
    return static_cast<int>(sprites[category].size());
}

const std::string& DollArtSet::sprite(int category, int item) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    if (item < 0 || item >= itemCount(category)) return empty;
    return sprites[category][item];
}

ItemConditionType DollArtSet::condition(int category, int item) const {
    // Checked against the sizes of conditions, not of sprites, since the two lists may differ in
    // length.
    if (category < 0 || category >= static_cast<int>(conditions.size())) return ItemConditionType::NONE;
    if (item < 0 || item >= static_cast<int>(conditions[category].size())) return ItemConditionType::NONE;
    return conditions[category][item];
}

std::string DollArtSet::iconFor(std::string_view spriteName) const {
    const std::string base = spriteBaseName(spriteName);
    for (auto& icon : icons) {
        const std::string ib = spriteBaseName(icon);
        // The first match in list order wins: "doll/dress/dress_03" finds an icon whose base name
        // is "ic_dress_03" or "dress_03".
        if (ib == "ic_" + base || ib == base) return icon;
    }
    return std::string(spriteName);
}

DollArtSet DollArtSet::load(engine::Resources& resources) {
    DollArtSet set;
    if (auto doll = CatalogueLoader::dollConfig(resources)) {
        if (doll->listDecoreSprites.empty()) engine::Log::error("DollConfig: no listDecoreSprites array");
        for (auto& cat : doll->listDecoreSprites) {
            // Sprites and conditions are pushed together, so one category index fits both.
            set.sprites.push_back(cat.sprites);
            set.conditions.push_back(cat.conditions);
        }
    }
    if (auto arms = resources.loadJson("catalogue/ArmsConfig")) {
        set.listArmsBottom = parseArms((*arms)["listArmsBottom"]);
        set.listArmsTop = parseArms((*arms)["listArmsTop"]);
        if ((*arms)["listSkinColors"].is_array())
            for (auto& c : (*arms)["listSkinColors"])
                if (c.is_string()) set.listSkinColors.push_back(parseHex(c.get<std::string>()));
    }
    if (auto icons = CatalogueLoader::decoreIcons(resources)) set.icons = icons->listIcons;
    if (auto avail = CatalogueLoader::listItemAvailable(resources))
        for (auto& list : avail->listItemsInfo) {
            std::vector<int> items;
            for (auto& info : list.listItemsInfo) items.push_back(info.itemId);
            set.listAvailableItems.push_back(std::move(items));
        }
    return set;
}

std::shared_ptr<const DollArtSet> DollArtSet::shared(engine::Resources& resources) {
    auto& slot = sharedSlot();
    // Loads only while the slot is empty, so setShared with null makes the next call load again.
    if (!slot) slot = std::make_shared<const DollArtSet>(load(resources));
    return slot;
}

void DollArtSet::setShared(std::shared_ptr<const DollArtSet> set) { sharedSlot() = std::move(set); }
