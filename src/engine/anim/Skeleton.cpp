/*
 * Poses one instance of shared skeleton data. The constructor sizes bones_ and slots_ from the
 * data, and from then on an index means the same bone or slot in both. Posing changes local values
 * and attachment names; updateWorldTransform() then turns the locals into world matrices, so it
 * has to run after the pose is final. Attachments are looked up by name when asked for, so a skin
 * change needs no rebuild here.
 */
#include "engine/anim/Skeleton.h"

namespace engine {

namespace {
const std::shared_ptr<const SkeletonData>& emptyData() {
    static const std::shared_ptr<const SkeletonData> empty = std::make_shared<SkeletonData>();
    return empty;
}
}  // namespace

// Null is swapped for the shared empty data, so data_ can be dereferenced without a check in the
// other methods.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(data ? std::move(data) : emptyData()) {
    bones_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    setToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) {
    const int i = data_->findBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::findSlot(std::string_view name) {
    const int i = data_->findSlot(name);
    return i < 0 ? nullptr : &slots_[i];
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& d = data_->bones[i];
        Bone& b = bones_[i];
        b.x = d.x;
        b.y = d.y;
        b.rotation = d.rotation;
        b.scaleX = d.scaleX;
        b.scaleY = d.scaleY;
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].attachment = data_->slots[i].attachment;
        slots_[i].color = data_->slots[i].color;
    }
}

void Skeleton::updateWorldTransform() {
    // Parents come before their children, so one pass in order is enough.
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        const Affine2 local = Affine2::trs({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
        const int p = data_->bones[i].parent;
        // A child at x 10 under an unrotated parent at x 5 with scaleX 2 lands at 5 + 2 * 10 = 25.
        b.world = p >= 0 ? bones_[p].world * local : local;
    }
}

bool Skeleton::setSkin(std::string_view name) {
    if (const Skin* s = data_->findSkin(name)) {
        skin_ = *s;
        return true;
    }
    // The empty skin replaces the previous one, so attachmentFor() falls through to the default
    // skin.
    skin_ = Skin(std::string(name));
    return false;
}

const RegionAttachment* Skeleton::attachmentFor(int slot) const {
    if (slot < 0 || size_t(slot) >= slots_.size()) return nullptr;
    const std::string& name = slots_[slot].attachment;
    if (name.empty()) return nullptr;
    if (skin_)
        if (const RegionAttachment* a = skin_->attachment(slot, name)) return a;
    if (const Skin* d = data_->defaultSkin()) return d->attachment(slot, name);
    return nullptr;
}

bool Skeleton::setAttachment(std::string_view slot, std::string_view name) {
    Slot* s = findSlot(slot);
    if (!s) return false;
    s->attachment = std::string(name);
    return true;
}

}  // namespace engine
