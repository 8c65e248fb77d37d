// SkeletonAnimation: a canvas graphic that shows a skeletal animation loaded by resource name
// ("anim/star_bounce", read with engine.resources().loadJson). Every frame it advances its
// AnimationState on the engine clock (scaled by default), poses the Skeleton and draws each
// slot's region attachment as one quad in slot order. The skeleton's origin is the object's
// pivot; skeleton units are canvas units, scaled by the object's transform.
// Not a tap target by default (setRaycastTarget(true) to make it one).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SpriteQuad.h"
#include "engine/render/Graphic.h"

namespace engine {

class SkeletonAnimation : public Graphic {
    PD_COMPONENT(SkeletonAnimation)
public:
    SkeletonAnimation();
    explicit SkeletonAnimation(std::string skeletonName);

    // --- data -----------------------------------------------------------------------
    const std::string& skeletonName() const { return name_; }
    // Loads at once when attached to an object, else when it wakes.
    void setSkeletonName(std::string name);
    // (Re)loads skeletonName(). False on failure: the message (naming the resource) is logged
    // and kept in loadError(); the graphic then draws nothing.
    bool load();
    // Uses already loaded data (shared; tests and tools).
    void setSkeletonData(std::shared_ptr<const SkeletonData> data);
    bool valid() const { return data_ != nullptr; }
    const std::string& loadError() const { return error_; }

    Skeleton& skeleton();
    const SkeletonData* skeletonData();
    AnimationState& state();

    // --- the calls the game makes ------------------------------------------------------
    // Sets the data's skin `name`; false (logged) leaves an empty skin of that name.
    bool setSkin(std::string_view name);
    // Sets a skin built by the caller (e.g. combined with Skin::addSkin).
    void setSkin(Skin skin);
    const Skin* findSkin(std::string_view name);  // in the data; nullptr when missing
    bool setAnimation(int track, std::string_view animation, bool loop, AnimationState::CompleteFn onComplete = {});
    bool addAnimation(int track, std::string_view animation, bool loop, float delay = 0,
                      AnimationState::CompleteFn onComplete = {});
    void clearTrack(int track);
    void clearTracks();
    void setToSetupPose();
    void setSlotsToSetupPose();
    // Applies the tracks to the skeleton and recomputes world transforms now (after posing by
    // hand or changing skin in the middle of a frame). update() does this every frame.
    void refresh();

    // Played (track 0) when the data is loaded.
    void setStartingAnimation(std::string animation, bool loop = true);
    // Applied at once when the skeleton is already loaded (a layout may name it after the skeleton).
    void setStartingSkin(std::string skin);

    float timeScale() const { return state().timeScale(); }
    void setTimeScale(float s) { state().setTimeScale(s); }
    // On: follows the unscaled clock (plays during a paused game, like popups).
    bool unscaledTime() const { return unscaledTime_; }
    void setUnscaledTime(bool on) { unscaledTime_ = on; }

    void awake() override;
    void update() override;
    void populate(DrawContext& ctx, const DrawParams& params) override;

protected:
    SkeletonAnimation(const SkeletonAnimation& o);

private:
    void ensureLoaded();
    void startFromData();
    const AnimationState& state() const { return state_; }

    std::string name_;
    std::string startingAnimation_, startingSkin_;
    bool startingLoop_ = true;
    bool unscaledTime_ = false;
    bool loadTried_ = false;
    std::string error_;
    std::string who_ = "SkeletonAnimation";  // names it in log lines
    std::shared_ptr<const SkeletonData> data_;
    Skeleton skeleton_;
    AnimationState state_;
    SpriteFinder sprites_;
};

}  // namespace engine
