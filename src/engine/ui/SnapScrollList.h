// SnapScrollList: a scroll view whose content's active children are pages; after a release it
// glides to centre the nearest page (a quick flick moves one page on), then reports it through
// onPageCentered. onMoveStarted fires when the player grabs it (a chooser locks its OK button
// until a page is centred again). Scrolls along x when horizontal is on, else along y.
#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

class SnapScrollList : public ScrollView {
    PD_COMPONENT(SnapScrollList)
public:
    SnapScrollList() = default;

    float snapSpeed = 12;     // 1/s: the share of the remaining distance covered per second grows with it
    float flickSpeed = 400;   // canvas units per second that count as a flick to the next page
    float flickTime = 0.3f;   // a drag shorter than this (seconds)...
    float flickDistance = 20; // ...and longer than this (canvas units) is a flick too
    UiEvent<int> onPageCentered;
    UiEvent<> onMoveStarted;

    int pageCount() const;
    // The page nearest the viewport's centre now.
    int centeredIndex() const;
    // The page being moved to (or centred), -1 before the first snap.
    int targetIndex() const { return target_; }
    bool isSnapping() const { return snapping_; }
    // Moves to a page: gliding, or at once (also reports it).
    void goToPage(int index, bool animate = true);

    void lateUpdate() override;
    void onBeginDrag(PointerEventData& e) override;

protected:
    SnapScrollList(const SnapScrollList& o)
        : ScrollView(o), snapSpeed(o.snapSpeed), flickSpeed(o.flickSpeed), flickTime(o.flickTime),
          flickDistance(o.flickDistance) {}
    void afterRelease() override;
    bool controlsMotion() const override { return snapping_; }

private:
    GameObject* page(int index) const;
    // Content move along the scroll axis that centres the page.
    float offsetToCenter(int index) const;
    int axis() const { return horizontal ? 0 : 1; }

    bool snapping_ = false;
    int target_ = -1;
    int dragStartIndex_ = 0;
    double dragStartTime_ = 0;
    float dragStartPos_ = 0;
};

}  // namespace engine
