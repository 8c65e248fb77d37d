#include "dollmaker/DollArtSet.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

std::shared_ptr<const DollArtSet>& sharedSlot() {
    static std::shared_ptr<const DollArtSet> set;
    return set;
}

engine::Color parseHex(const std::string& s) {
    unsigned r = 255, g = 255, b = 255, a = 255;
    if (s.size() >= 7 && s[0] == '#') {
        std::sscanf(s.c_str() + 1, "%02x%02x%02x", &r, &g, &b);
        if (s.size() >= 9) std::sscanf(s.c_str() + 7, "%02x", &a);
    }
    return engine::Color::rgba8(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a));
}

ItemConditionType parseCondition(const nlohmann::json& v) {
    if (v.is_number_integer()) {
        int i = v.get<int>();
        return i == 1 ? ItemConditionType::AD : i == 2 ? ItemConditionType::BUY : ItemConditionType::NONE;
    }
    if (v.is_string()) {
        auto s = v.get<std::string>();
        if (s == "AD") return ItemConditionType::AD;
        if (s == "BUY") return ItemConditionType::BUY;
    }
    return ItemConditionType::NONE;
}

std::vector<ArmPiece> parseArms(const nlohmann::json& list) {
    std::vector<ArmPiece> out;
    if (!list.is_array()) return out;
    for (auto& a : list) {
        ArmPiece p;
        p.name = a.value("name", "");
        if (a.contains("parts") && a["parts"].is_array())
            for (auto& part : a["parts"]) p.parts.push_back({part.value("node", "Arm"), part.value("sprite", "")});
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace

std::string spriteBaseName(std::string_view spriteName) {
    auto slash = spriteName.rfind('/');
    return std::string(slash == std::string_view::npos ? spriteName : spriteName.substr(slash + 1));
}

int DollArtSet::itemCount(int category) const {
    if (category < 0 || category >= categoryCount()) return 0;
    return static_cast<int>(sprites[category].size());
}

const std::string& DollArtSet::sprite(int category, int item) const {
    static const std::string empty;
    if (item < 0 || item >= itemCount(category)) return empty;
    return sprites[category][item];
}

ItemConditionType DollArtSet::condition(int category, int item) const {
    if (category < 0 || category >= static_cast<int>(conditions.size())) return ItemConditionType::NONE;
    if (item < 0 || item >= static_cast<int>(conditions[category].size())) return ItemConditionType::NONE;
    return conditions[category][item];
}

std::string DollArtSet::iconFor(std::string_view spriteName) const {
    const std::string base = spriteBaseName(spriteName);
    for (auto& icon : icons) {
        const std::string ib = spriteBaseName(icon);
        if (ib == "ic_" + base || ib == base) return icon;
    }
    return std::string(spriteName);
}

DollArtSet DollArtSet::load(engine::Resources& resources) {
    DollArtSet set;
    if (auto doll = resources.loadJson("catalogue/DollConfig")) {
        const auto& list = (*doll)["listDecoreSprites"];
        if (list.is_array())
            for (auto& cat : list) {
                std::vector<std::string> names;
                std::vector<ItemConditionType> conds;
                if (cat.contains("sprites") && cat["sprites"].is_array())
                    for (auto& s : cat["sprites"]) names.push_back(s.is_string() ? s.get<std::string>() : "");
                if (cat.contains("conditions") && cat["conditions"].is_array())
                    for (auto& c : cat["conditions"]) conds.push_back(parseCondition(c));
                conds.resize(names.size(), ItemConditionType::NONE);
                set.sprites.push_back(std::move(names));
                set.conditions.push_back(std::move(conds));
            }
        else
            engine::Log::error("DollConfig: no listDecoreSprites array");
    }
    if (auto arms = resources.loadJson("catalogue/ArmsConfig")) {
        set.listArmsBottom = parseArms((*arms)["listArmsBottom"]);
        set.listArmsTop = parseArms((*arms)["listArmsTop"]);
        if ((*arms)["listSkinColors"].is_array())
            for (auto& c : (*arms)["listSkinColors"])
                if (c.is_string()) set.listSkinColors.push_back(parseHex(c.get<std::string>()));
    }
    if (auto icons = resources.loadJson("catalogue/DecoreIconConfig")) {
        if ((*icons)["listIcons"].is_array())
            for (auto& i : (*icons)["listIcons"])
                if (i.is_string()) set.icons.push_back(i.get<std::string>());
    }
    if (auto avail = resources.loadJson("catalogue/ListItemAvailable")) {
        const auto& lists = (*avail)["listItemsInfo"];
        if (lists.is_array())
            for (auto& l : lists) {
                std::vector<int> items;
                if (l.contains("listItemsInfo") && l["listItemsInfo"].is_array())
                    for (auto& it : l["listItemsInfo"]) items.push_back(it.value("itemId", 0));
                set.listAvailableItems.push_back(std::move(items));
            }
    }
    return set;
}

std::shared_ptr<const DollArtSet> DollArtSet::shared(engine::Resources& resources) {
    auto& slot = sharedSlot();
    if (!slot) slot = std::make_shared<const DollArtSet>(load(resources));
    return slot;
}

void DollArtSet::setShared(std::shared_ptr<const DollArtSet> set) { sharedSlot() = std::move(set); }
