// CanvasGroup: fades, tints and locks a whole subtree. Its alpha and tint multiply down into every
// graphic below (nested groups multiply, unless ignoreParentGroups). A graphic's own colour
// applies to that graphic only, so a dark panel does not darken its buttons; `interactable` off greys out the
// controls below; `blocksRaycasts` off lets taps pass through everything below.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Fadeable.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component, public Fadeable {
    PD_COMPONENT(CanvasGroup)
public:
    CanvasGroup() = default;

    float alpha() const override { return alpha_; }
    void setAlpha(float a) override { alpha_ = clamp01(a); }
    // Colour multiplied into everything below (default white).
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // Stops the walk up: groups above this one do not apply to its subtree.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // --- questions about an object, from every enabled group above it (itself included) -----
    static float effectiveAlpha(const GameObject& obj);
    static bool isInteractable(const GameObject& obj);
    static bool blocksRaycasts(const GameObject& obj);

private:
    float alpha_ = 1;
    Color tint_ = Color::white();
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
