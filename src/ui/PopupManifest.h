// PopupManifest: the list of popups the hub can open by name, read from the resource
// "Popups/manifest" (assets/layouts/Popups/manifest.json):
//
//   {"version": 1, "popups": [{"name": "PopupStore"}, {"name": "PopupBig", "layout": "PopupBigV2"}]}
//
// name is what callers open it by (MainPopupBridge::ShowPopup("PopupStore")) and, unless
// "layout" says otherwise, the layout file Popups/<name>. Entries keep their order: the hub
// makes one slot per entry in that order, so later entries draw on top. A bad entry or a
// repeated name is reported and skipped; a missing or unreadable manifest gives no entries.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Resources;
}

struct PopupManifestEntry {
    std::string name;    // "PopupStore"
    std::string layout;  // file under Popups/, "PopupStore"
    // The hub's slot object: "Slot" + the name without its "Popup" prefix ("SlotStore").
    std::string slotName() const;
};

struct PopupManifest {
    static constexpr const char* kResource = "Popups/manifest";

    std::vector<PopupManifestEntry> entries;
    std::vector<std::string> errors;  // each names the manifest and the entry

    const PopupManifestEntry* find(const std::string& name) const;

    static PopupManifest parse(const nlohmann::json& doc);
    static PopupManifest load(engine::Resources& resources);
};
