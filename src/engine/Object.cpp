/*
 * Gives each Object a numbered slot on construction and frees it on destruction. Handles look
 * objects up by slot and generation, so a reused slot does not revive an old handle.
 */
#include "engine/Object.h"

namespace engine {

std::vector<HandleTable::Slot>& HandleTable::slots() {
    static std::vector<Slot> table(1);  // slot 0 stays empty
    return table;
}

std::vector<uint32_t>& HandleTable::freeSlots() {
    static std::vector<uint32_t> list;
    return list;
}

HandleTable::Id HandleTable::acquire(Object* object) {
    auto& table = slots();
    auto& free = freeSlots();
    uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<uint32_t>(table.size());
        table.push_back({});
    }
    table[slot].object = object;
    return {slot, table[slot].generation};
}

void HandleTable::release(Id id) {
    auto& table = slots();
    // A second release of the same Id stops here; otherwise the slot would be listed as free twice
    // and go to two objects.
    if (id.slot == 0 || id.slot >= table.size() || table[id.slot].generation != id.generation) return;
    table[id.slot].object = nullptr;
    // After slot 5 at generation 1 is released, its next owner gets {5, 2}, and an old {5, 1}
    // resolves to null.
    ++table[id.slot].generation;
    freeSlots().push_back(id.slot);
}

Object* HandleTable::resolve(Id id) {
    auto& table = slots();
    if (id.slot == 0 || id.slot >= table.size()) return nullptr;
    const Slot& s = table[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t HandleTable::liveCount() { return slots().size() - 1 - freeSlots().size(); }

namespace {
uint64_t nextInstanceId() {
    static uint64_t counter = 0;
    return ++counter;
}
}  // namespace

Object::Object() : id_(HandleTable::acquire(this)), instanceId_(nextInstanceId()) {}

// Runs after the derived destructors, so handles still resolve while those execute.
Object::~Object() { HandleTable::release(id_); }

}  // namespace engine
