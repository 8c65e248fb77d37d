/*
 * Stores attachments in two nested maps, slot then name, so replacing, looking up and merging all
 * come down to the same pair of keys.
 */
#include "engine/anim/Skin.h"

namespace engine {

void Skin::setAttachment(int slot, RegionAttachment attachment) {
    auto& named = slots_[slot];
    // The name is copied out first, since the move below takes the attachment's own string with
    // it.
    std::string key = attachment.name;
    named.insert_or_assign(std::move(key), std::move(attachment));
}

const RegionAttachment* Skin::attachment(int slot, std::string_view name) const {
    const auto s = slots_.find(slot);
    if (s == slots_.end()) return nullptr;
    const auto a = s->second.find(name);
    return a == s->second.end() ? nullptr : &a->second;
}

void Skin::addSkin(const Skin& other) {
    if (&other == this) return;
    for (const auto& [slot, named] : other.slots_)
        for (const auto& [name, attachment] : named) slots_[slot].insert_or_assign(name, attachment);
}

size_t Skin::size() const {
    size_t n = 0;
    for (const auto& [slot, named] : slots_) n += named.size();
    return n;
}

}  // namespace engine
