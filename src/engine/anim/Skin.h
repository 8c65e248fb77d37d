// Skin: a named set of region attachments keyed by (slot index, attachment name). A skeleton
// draws a slot's attachment from its current skin, falling back to the data's "default" skin.
// Skins combine: addSkin() copies another skin's attachments in, later adds win.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// A sprite pinned to a bone. Units: canvas units and degrees in the bone's space; width/height
// is the sprite's untrimmed canvas (0: the sprite's native size). Drawn centred on (x, y).
struct RegionAttachment {
    std::string name;
    std::string sprite;  // atlas sprite name ("ui/icon/star_on")
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color color = Color::white();
};

class Skin {
public:
    explicit Skin(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setAttachment(int slot, RegionAttachment attachment);
    // nullptr when this skin has nothing under that slot and name.
    const RegionAttachment* attachment(int slot, std::string_view name) const;
    // Copies every attachment of `other` into this skin; an entry with the same slot and name
    // is replaced by other's.
    void addSkin(const Skin& other);

    bool empty() const { return slots_.empty(); }
    size_t size() const;
    // slot index -> attachment name -> attachment
    const std::map<int, std::map<std::string, RegionAttachment, std::less<>>>& entries() const { return slots_; }

private:
    std::string name_;
    std::map<int, std::map<std::string, RegionAttachment, std::less<>>> slots_;
};

}  // namespace engine
