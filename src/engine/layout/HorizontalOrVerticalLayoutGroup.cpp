/*
 * Measures and places children in a row or a column; isVertical tells which, so both group types
 * share the same code. Along the group's own direction sizes add up with spacing, while across it
 * the largest child counts. Measuring and placing both take each child's figures from childSizes,
 * so they work from the same rules. Placing first repeats the measuring, then divides the group's
 * real size using the fresh totals.
 */
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/layout/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::addSettings(Fingerprint& f) const {
    f.add(spacing).add(childControlWidth).add(childControlHeight).add(childForceExpandWidth)
        .add(childForceExpandHeight).add(reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::childSizes(const GameObject& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    // A size the group does not control is taken as it stands, so min and preferred are equal and
    // the child is never asked to shrink.
    if (!controlsSize(axis)) {
        min = preferred = axisOf(child.transform().sizeDelta(), axis);
        // A stretched child not yet pinned: its real size.
        if (child.transform().anchorMin() != child.transform().anchorMax())
            min = preferred = axisOf(child.transform().size(), axis);
        flexible = 0;
    } else {
        const LayoutSizes s = LayoutUtility::sizes(child, axis);
        min = s.min;
        preferred = s.preferred;
        flexible = s.flexible;
    }
    // Gives every child at least a weight of 1 for spare space and keeps larger weights. This
    // applies to uncontrolled children too: their slot grows, but their size does not.
    if (forceExpands(axis)) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when axis runs across the group: the width (0) of a column or the height (1) of a row.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto children = layoutChildren();
    for (GameObject* child : children) {
        float mn, pref, flex;
        childSizes(*child, axis, mn, pref, flex);
        if (alongOtherAxis) {
            totalMin = std::max(mn + combinedPadding, totalMin);
            totalPreferred = std::max(pref + combinedPadding, totalPreferred);
            totalFlexible = std::max(flex, totalFlexible);
        } else {
            totalMin += mn + spacing;
            totalPreferred += pref + spacing;
            totalFlexible += flex;
        }
    }
    // The loop adds a spacing per child, one too many: sizes 50 and 70 with spacing 10 sum to 140
    // and become 130. Without children nothing was added, so only the padding remains.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below min, so the range used for interpolation in
    // setChildrenAlongAxis is never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    setTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool isVertical) {
    calcAlongAxis(axis, isVertical);
    const float size = axisOf(gameObject()->transform().size(), axis);
    const bool controlSize = controlsSize(axis);
    const float alignment = alignmentOnAxis(childAlignment, axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    auto children = layoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (GameObject* child : children) {
            float mn, pref, flex;
            childSizes(*child, axis, mn, pref, flex);
            // A flexible child may fill the inner size, others stop at their preferred size. With
            // 180 inside, min 50 and preferred 100, the result is 180 if flexible and 100 if not.
            // The inner max calls keep the upper bound from dropping below mn, which std::clamp
            // requires.
            const float required = std::clamp(innerSize, mn, flex > 0 ? std::max(mn, size) : std::max(mn, pref));
            const float start = startOffset(axis, required);
            Transform& t = child->transform();
            if (controlSize) {
                setChildAlongAxis(t, axis, start, required);
            } else {
                // The child keeps its own size, which is pref here, and is shifted inside its
                // slot: slot 180, child 100 and alignment 0.5 give an offset of 40.
                const float offsetInCell = (required - pref) * alignment;
                setChildAlongAxis(t, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    // Space beyond the preferred total either moves the whole block, if no child is flexible, or
    // is shared by weight: a surplus of 60 over weights 1 and 2 gives a multiplier of 20, so the
    // children gain 20 and 40.
    const float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        if (totalFlexible_[axis] == 0)
            pos = startOffset(axis, totalPreferred_[axis] - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            itemFlexibleMultiplier = surplus / totalFlexible_[axis];
    }
    // Tells how far the group is between its min (0) and preferred (1) total: at 150 between 100
    // and 200 every child gets halfway from its own min to its preferred size. Below the min total
    // it stays 0, so children keep their min and run past the group's end. The test avoids
    // dividing by zero.
    float minMaxLerp = 0;
    if (totalMin_[axis] != totalPreferred_[axis])
        minMaxLerp = clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));

    for (GameObject* child : children) {
        float mn, pref, flex;
        childSizes(*child, axis, mn, pref, flex);
        const float childSize = lerpf(mn, pref, minMaxLerp) + flex * itemFlexibleMultiplier;
        Transform& t = child->transform();
        if (controlSize) {
            setChildAlongAxis(t, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - pref) * alignment;
            setChildAlongAxis(t, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay evenly
        // shared out.
        pos += childSize + spacing;
    }
}

}  // namespace engine
