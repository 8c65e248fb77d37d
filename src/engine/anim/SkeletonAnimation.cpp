/*
 * Ties loading, playback and drawing of a skeleton together. Data arrives through load() or
 * setSkeletonData(), which rebuild skeleton_ and state_ and then apply the starting skin and
 * animation. Accessors go through ensureLoaded(), so the first use on an attached object can
 * trigger the load. Each update() advances state_, and refresh() writes the tracks into skeleton_,
 * recomputes the world transforms and marks the graphic dirty; populate() then reads that finished
 * pose and emits the quads.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/SkeletonJson.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation() { setRaycastTarget(false); }

SkeletonAnimation::SkeletonAnimation(std::string skeletonName) : SkeletonAnimation() {
    name_ = std::move(skeletonName);
    who_ = "SkeletonAnimation \"" + name_ + "\"";
}

// The copy shares data_ but carries its own pose and playback state. sprites_ is left out and
// starts fresh. loadTried_ is copied too, so a copy of a failed load does not retry by itself.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Graphic(o),
      name_(o.name_),
      startingAnimation_(o.startingAnimation_),
      startingSkin_(o.startingSkin_),
      startingLoop_(o.startingLoop_),
      unscaledTime_(o.unscaledTime_),
      loadTried_(o.loadTried_),
      error_(o.error_),
      who_(o.who_),
      data_(o.data_),
      skeleton_(o.skeleton_),
      state_(o.state_) {}

void SkeletonAnimation::setSkeletonName(std::string name) {
    name_ = std::move(name);
    who_ = "SkeletonAnimation \"" + name_ + "\"";
    // Clearing both loadTried_ and data_ reopens the condition in ensureLoaded(), so an unattached
    // component loads the new name later.
    loadTried_ = false;
    data_.reset();
    if (gameObject()) load();
}

bool SkeletonAnimation::load() {
    // Set before the attempt, so that a failed load is not repeated by ensureLoaded() on each
    // frame; an explicit load() still tries again.
    loadTried_ = true;
    if (name_.empty()) {
        error_ = "SkeletonAnimation: no skeleton name set";
        Log::error(error_);
        setSkeletonData(nullptr);
        return false;
    }
    SkeletonLoadResult r = SkeletonJson::load(engine().resources(), name_);
    if (!r.ok()) {
        error_ = r.error;
        Log::errorf("SkeletonAnimation: ", error_);
        setSkeletonData(nullptr);
        return false;
    }
    error_.clear();
    setSkeletonData(std::move(r.data));
    return true;
}

// The order matters: skeleton_ and state_ must be rebuilt on the new data before startFromData()
// uses them. Null data resets both and leaves loadTried_ as it was.
void SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    if (data_) {
        // Data handed in directly counts as loaded, so a later lazy load does not replace it.
        loadTried_ = true;
        if (name_.empty()) who_ = "SkeletonAnimation \"" + data_->name + "\"";
    }
    skeleton_ = Skeleton(data_);
    state_.setData(data_);
    sprites_.reset();
    setDirty();
    if (data_) startFromData();
}

void SkeletonAnimation::startFromData() {
    // The setter calls ensureLoaded() on its way, which does nothing here because data_ is already
    // set, so there is no recursion into load().
    if (!startingSkin_.empty()) setSkin(startingSkin_);
    if (!startingAnimation_.empty()) state_.setAnimation(0, startingAnimation_, startingLoop_);
    refresh();
}

void SkeletonAnimation::ensureLoaded() {
    if (!data_ && !loadTried_ && !name_.empty() && gameObject()) load();
}

Skeleton& SkeletonAnimation::skeleton() {
    ensureLoaded();
    return skeleton_;
}

const SkeletonData* SkeletonAnimation::skeletonData() {
    ensureLoaded();
    return data_.get();
}

AnimationState& SkeletonAnimation::state() {
    ensureLoaded();
    return state_;
}

bool SkeletonAnimation::setSkin(std::string_view name) {
    const bool found = skeleton().setSkin(name);
    if (!found) Log::warningf(who_, ": no skin \"", name, "\"; the skin is left empty");
    setDirty();
    return found;
}

void SkeletonAnimation::setSkin(Skin skin) {
    skeleton().setSkin(std::move(skin));
    setDirty();
}

const Skin* SkeletonAnimation::findSkin(std::string_view name) {
    const SkeletonData* d = skeletonData();
    return d ? d->findSkin(name) : nullptr;
}

bool SkeletonAnimation::setAnimation(int track, std::string_view animation, bool loop,
                                     AnimationState::CompleteFn onComplete) {
    const bool ok = state().setAnimation(track, animation, loop, std::move(onComplete));
    // Poses at once, so the new animation shows without waiting for the next update(). On failure
    // the current pose stays.
    if (ok) refresh();
    return ok;
}

bool SkeletonAnimation::addAnimation(int track, std::string_view animation, bool loop, float delay,
                                     AnimationState::CompleteFn onComplete) {
    return state().addAnimation(track, animation, loop, delay, std::move(onComplete));
}

void SkeletonAnimation::clearTrack(int track) { state().clearTrack(track); }

void SkeletonAnimation::clearTracks() { state().clearTracks(); }

void SkeletonAnimation::setToSetupPose() {
    skeleton().setToSetupPose();
    // Uses the member directly because skeleton() on the line above has already done the lazy
    // load.
    skeleton_.updateWorldTransform();
    setDirty();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    skeleton().setSlotsToSetupPose();
    setDirty();
}

void SkeletonAnimation::refresh() {
    ensureLoaded();
    // Tracks write local values, so they must be applied before the world transforms are computed
    // from them.
    state_.apply(skeleton_);
    skeleton_.updateWorldTransform();
    setDirty();
}

void SkeletonAnimation::setStartingSkin(std::string skin) {
    startingSkin_ = std::move(skin);
    if (data_ && !startingSkin_.empty()) {
        setSkin(startingSkin_);
        refresh();
    }
}

void SkeletonAnimation::setStartingAnimation(std::string animation, bool loop) {
    startingAnimation_ = std::move(animation);
    startingLoop_ = loop;
    // With data present this starts the animation on track 0 now; otherwise startFromData() picks
    // it up after loading.
    if (data_ && !startingAnimation_.empty()) setAnimation(0, startingAnimation_, startingLoop_);
}

void SkeletonAnimation::awake() { ensureLoaded(); }

void SkeletonAnimation::update() {
    ensureLoaded();
    if (!data_) return;
    const Time& t = engine().time();
    state_.update(unscaledTime_ ? t.unscaledDeltaTime() : t.deltaTime());
    refresh();
}

void SkeletonAnimation::populate(DrawContext& ctx, const DrawParams& p) {
    // Cleared before the early returns, so a graphic with nothing to draw also counts as up to
    // date.
    clearDirty();
    if (!data_) return;
    const Color tint = vertexColor(p);
    if (tint.a <= 0) return;
    const auto& slots = skeleton_.slots();
    const auto& bones = skeleton_.bones();
    for (size_t i = 0; i < slots.size(); ++i) {
        const RegionAttachment* a = skeleton_.attachmentFor(int(i));
        if (!a) continue;
        const Color c = tint * slots[i].color * a->color;
        if (c.a <= 0) continue;
        const auto st = sprites_.find(ctx, a->sprite, who_);
        if (!st) continue;
        const Vec2 native = spriteNativeSize(*st->info);
        // Each axis falls back separately: width 64 and height 0 with a 32 x 48 sprite give 64 x
        // 48.
        const Vec2 size{a->width > 0 ? a->width : native.x, a->height > 0 ? a->height : native.y};
        // Attachment space goes to bone space first, then through the bone's world transform to
        // skeleton space.
        const Affine2 local = bones[data_->slots[i].bone].world *
                              Affine2::trs({a->x, a->y}, a->rotation, {a->scaleX, a->scaleY});
        appendSpriteQuad(ctx, p, *st, local, size, c);
    }
}

}  // namespace engine
