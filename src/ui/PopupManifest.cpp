/*
 * Turns the popup manifest's JSON into checked entries and a list of readable errors. load()
 * fetches the document and hands it to parse(), which calls find() on its half-built result to
 * spot repeats. A fault in the document's frame ends parsing with no entries, while a fault in one
 * entry costs only that entry.
 */
#include "ui/PopupManifest.h"

#include <cctype>

#include "engine/Resources.h"

// "PopupStore" gives "SlotStore" and "Gift" gives "SlotGift". A bare "Popup" is not longer than
// the prefix, so it stays whole and gives "SlotPopup".
std::string PopupManifestEntry::slotName() const {
    constexpr std::string_view prefix = "Popup";
    std::string_view n = name;
    if (n.size() > prefix.size() && n.substr(0, prefix.size()) == prefix) n.remove_prefix(prefix.size());
    return "Slot" + std::string(n);
}

// The result points into entries, so it is valid only until that vector changes or the manifest
// goes away.
const PopupManifestEntry* PopupManifest::find(const std::string& name) const {
    for (auto& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

namespace {
// A popup name doubles as a resource name and an object name: letters, digits and '_' only.
bool plainName(const std::string& s) {
    if (s.empty()) return false;
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}
}  // namespace

PopupManifest PopupManifest::parse(const nlohmann::json& doc) {
    PopupManifest m;
    const std::string file = std::string(kResource) + ": ";
    // A missing version reads as 0 and so fails the same test as a wrong one.
    if (!doc.is_object() || doc.value("version", 0) != 1) {
        m.errors.push_back(file + "expected {\"version\": 1, \"popups\": [...]}");
        return m;
    }
    auto it = doc.find("popups");
    if (it == doc.end() || !it->is_array()) {
        m.errors.push_back(file + "\"popups\" must be a list");
        return m;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& e = (*it)[i];
        const std::string where = file + "popups[" + std::to_string(i) + "]: ";
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
            m.errors.push_back(where + "needs a \"name\"");
            continue;
        }
        PopupManifestEntry entry;
        entry.name = e["name"].get<std::string>();
        entry.layout = entry.name;
        if (auto l = e.find("layout"); l != e.end()) {
            if (!l->is_string()) {
                m.errors.push_back(where + "\"layout\" must be a file name");
                continue;
            }
            entry.layout = l->get<std::string>();
        }
        if (!plainName(entry.name) || !plainName(entry.layout)) {
            m.errors.push_back(where + "\"" + entry.name + "\": names are letters, digits and _");
            continue;
        }
        // Only accepted entries are searched, so an earlier entry of this name that was rejected
        // does not block this one.
        if (m.find(entry.name)) {
            m.errors.push_back(where + "\"" + entry.name + "\" is listed twice; the first one is kept");
            continue;
        }
        m.entries.push_back(std::move(entry));
    }
    return m;
}

PopupManifest PopupManifest::load(engine::Resources& resources) {
    std::optional<nlohmann::json> doc = resources.loadJson(kResource);
    if (!doc) {
        PopupManifest m;
        m.errors.push_back(std::string(kResource) + ": missing or not JSON; the hub has no popups");
        return m;
    }
    return parse(*doc);
}
