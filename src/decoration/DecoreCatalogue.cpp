/*
 * Holds the decoration items in rows per category and answers lookups by category and item number.
 * parse fills listItems and conditions side by side in the order of kKeys, so a category number is
 * a position in that table. shared hands out one catalogue per engine, loading it on the first
 * call, and the lookups answer out-of-range numbers with neutral values instead of failing.
 */
#include "decoration/DecoreCatalogue.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
const char* const kKeys[DecoreCatalogue::kCategoryCount] = {"backgrounds", "stickers",  "bubbleChats",
                                                             "furniture",   "exterior", "events"};
// sprite returns a reference, so its out-of-range answer needs a string that outlives the call.
const std::string kNone;
}  // namespace

const std::string& DecoreCatalogue::sprite(int decoreId, int itemId) const {
    if (decoreId < 0 || decoreId >= int(listItems.size())) return kNone;
    const auto& list = listItems[size_t(decoreId)];
    if (itemId < 0 || itemId >= int(list.size())) return kNone;
    return list[size_t(itemId)];
}

// Checked against its own rows, since a conditions list can be shorter than the sprites list; an
// item without an entry counts as NONE.
ItemConditionType DecoreCatalogue::condition(int decoreId, int itemId) const {
    if (decoreId < 0 || decoreId >= int(conditions.size())) return ItemConditionType::NONE;
    const auto& list = conditions[size_t(decoreId)];
    if (itemId < 0 || itemId >= int(list.size())) return ItemConditionType::NONE;
    return list[size_t(itemId)];
}

int DecoreCatalogue::count(int decoreId) const {
    return decoreId >= 0 && decoreId < int(listItems.size()) ? int(listItems[size_t(decoreId)].size()) : 0;
}

std::string DecoreCatalogue::baseName(const std::string& sprite) {
    const size_t slash = sprite.rfind('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

float DecoreCatalogue::GetBackgroundPixelPerUnit(int id) const {
    if (id == 0) return defaultBackgroundPixelPerUnit;
    const std::string name = baseName(sprite(0, id));
    auto has = [&](const std::vector<std::string>& l) { return std::find(l.begin(), l.end(), name) != l.end(); };
    if (has(listSpecialBackgroundName)) return specialBackgroundPixelPerUnit;
    if (has(listDefaultBackgroundName)) return defaultBackgroundPixelPerUnit;
    return normalBackgroundPixelPerUnit;
}

bool DecoreCatalogue::IsSpecialBackground(const std::string& spriteName) const {
    const std::string name = baseName(spriteName);
    return std::find(listDefaultBackgroundName.begin(), listDefaultBackgroundName.end(), name) !=
           listDefaultBackgroundName.end();
}

bool DecoreCatalogue::parse(const std::string& text, std::string& error) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "DecoreConfig: not a JSON object";
        return false;
    }
    // Old rows are dropped first, so parsing again replaces them. If a later category is missing,
    // the earlier ones stay filled and the rest stay empty.
    listItems.assign(kCategoryCount, {});
    conditions.assign(kCategoryCount, {});
    for (int c = 0; c < kCategoryCount; ++c) {
        auto it = doc.find(kKeys[c]);
        if (it == doc.end() || !it->is_object()) {
            error = std::string("DecoreConfig: missing \"") + kKeys[c] + "\"";
            return false;
        }
        // A non-string entry still takes a slot, so that later items keep their numbers: ["a", 5,
        // "b"] leaves "b" at 2.
        for (const auto& s : it->value("sprites", nlohmann::json::array()))
            listItems[size_t(c)].push_back(s.is_string() ? s.get<std::string>() : std::string());
        for (const auto& s : it->value("conditions", nlohmann::json::array())) {
            const std::string v = s.is_string() ? s.get<std::string>() : "NONE";
            conditions[size_t(c)].push_back(v == "AD" ? ItemConditionType::AD
                                            : v == "BUY" ? ItemConditionType::BUY
                                                         : ItemConditionType::NONE);
        }
    }
    return true;
}

// The catalogue is registered even when loading or parsing fails, so the error is logged once and
// later calls get the same object. The service entry keeps it alive after the local pointer goes.
const DecoreCatalogue& DecoreCatalogue::shared(engine::Engine& engine) {
    if (auto* live = engine.service<DecoreCatalogue>()) return *live;
    auto cat = std::make_shared<DecoreCatalogue>();
    std::string error;
    auto text = engine.resources().loadText("DecoreConfig.json");
    if (!text) {
        engine::Log::error("DecoreConfig.json: not found in the resources; the decoration catalogue is empty");
        cat->listItems.assign(kCategoryCount, {});
        cat->conditions.assign(kCategoryCount, {});
    } else if (!cat->parse(*text, error)) {
        engine::Log::error(error);
    }
    engine.setService<DecoreCatalogue>(cat);
    return *cat;
}
