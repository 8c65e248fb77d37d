// Skeleton: one posable instance of a SkeletonData: the current local transform of every bone,
// their world transforms (skeleton space: y-up canvas units, origin at the owner's pivot),
// each slot's visible attachment and colour, and the current skin.
// Call order: pose (animations, setters) -> updateWorldTransform() -> read world / draw.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

struct Bone {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local, in the parent's space
    Affine2 world;  // bone space -> skeleton space, valid after updateWorldTransform()
    Vec2 worldPosition() const { return {world.tx, world.ty}; }
    float worldRotation() const { return world.rotationDeg(); }
};

struct Slot {
    std::string attachment;  // name looked up in the skin; empty: nothing drawn
    Color color = Color::white();
};

class Skeleton {
public:
    // A null data gives an empty skeleton (no bones, nothing drawn).
    explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    // nullptr when missing.
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);

    // Bones and slots back to the setup pose (slot attachments and colours too).
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

    // The skin is a copy owned by the skeleton, so a combined skin can be built and handed over.
    void setSkin(Skin skin) { skin_ = std::move(skin); }
    // The data's skin of that name; false (and an empty skin named `name`) when there is none.
    bool setSkin(std::string_view name);
    void clearSkin() { skin_.reset(); }
    const Skin* skin() const { return skin_ ? &*skin_ : nullptr; }

    // What a slot draws: its attachment name in the current skin, else in the default skin.
    const RegionAttachment* attachmentFor(int slot) const;
    // Shows attachment `name` (empty: nothing) in a slot; false when the slot is missing.
    bool setAttachment(std::string_view slot, std::string_view name);

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::optional<Skin> skin_;
};

}  // namespace engine
