/*
 * Carries the content to a page after a drag and reports the arrival. onBeginDrag notes the page,
 * position and time of the grab, afterRelease compares them with the release to pick a page,
 * goToPage stores it as the target, and lateUpdate covers part of the remaining way each frame.
 * Page indexes count active children only, so showing or hiding a child renumbers the ones after
 * it.
 */
#include "engine/ui/SnapScrollList.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

GameObject* SnapScrollList::page(int index) const {
    GameObject* c = content.get();
    if (!c || index < 0) return nullptr;
    int i = 0;
    for (auto& ch : c->children()) {
        if (!ch->activeSelf()) continue;
        if (i++ == index) return ch.get();
    }
    return nullptr;
}

int SnapScrollList::pageCount() const {
    GameObject* c = content.get();
    if (!c) return 0;
    int n = 0;
    for (auto& ch : c->children()) n += ch->activeSelf() ? 1 : 0;
    return n;
}

// A page centred at x = 300 in a view centred at 100 gives -200: the content has to move left. A
// missing page gives 0.
float SnapScrollList::offsetToCenter(int index) const {
    GameObject* p = page(index);
    if (!p) return 0;
    const Vec2 pc = rectIn(*p, *viewObject()).center();
    const Vec2 vc = viewBounds().center();
    return axis() == 0 ? vc.x - pc.x : vc.y - pc.y;
}

int SnapScrollList::centeredIndex() const {
    const int n = pageCount();
    int best = -1;
    float bestDist = 1e30f;
    for (int i = 0; i < n; ++i) {
        const float d = std::fabs(offsetToCenter(i));
        // Strictly less, so of two pages equally far from the centre the lower index wins.
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

void SnapScrollList::goToPage(int index, bool animate) {
    const int n = pageCount();
    if (n == 0) return;
    index = std::clamp(index, 0, n - 1);
    target_ = index;
    velocity_ = {};
    if (animate) {
        snapping_ = true;
        return;
    }
    snapping_ = false;
    const float off = offsetToCenter(index);
    Vec2 ap = content->transform().anchoredPosition();
    if (axis() == 0) ap.x += off; else ap.y += off;
    content->transform().setAnchoredPosition(ap);
    onPageCentered.invoke(index);
}

void SnapScrollList::onBeginDrag(PointerEventData& e) {
    snapping_ = false;
    dragStartIndex_ = centeredIndex();
    ScrollView::onBeginDrag(e);
    dragStartTime_ = engine().time().unscaledTime();
    if (content) dragStartPos_ = axis() == 0 ? content->transform().anchoredPosition().x : content->transform().anchoredPosition().y;
    onMoveStarted.invoke();
}

void SnapScrollList::afterRelease() {
    const int n = pageCount();
    if (n == 0) return;
    int index = centeredIndex();
    const float v = axis() == 0 ? velocity_.x : velocity_.y;
    const float pos = axis() == 0 ? content->transform().anchoredPosition().x : content->transform().anchoredPosition().y;
    const float moved = pos - dragStartPos_;
    const bool quick = engine().time().unscaledTime() - dragStartTime_ <= flickTime && std::fabs(moved) >= flickDistance;
    // Content moving left / down the axis (negative) brings the next page in.
    if (index == dragStartIndex_) {
        // Steps on only if the drag did not already reach another page: from page 2, a move of -40
        // units in 0.2 s gives page 3. An index past either end is clamped by goToPage.
        if (quick) index += moved < 0 ? 1 : -1;
        else if (std::fabs(v) >= flickSpeed) index += v < 0 ? 1 : -1;
    }
    goToPage(index, true);
}

void SnapScrollList::lateUpdate() {
    ScrollView::lateUpdate();
    if (!snapping_ || !content) return;
    const float dt = engine().time().unscaledDeltaTime();
    const float off = offsetToCenter(target_);
    Vec2 ap = content->transform().anchoredPosition();
    // The exponential keeps the glide independent of the frame rate: at snapSpeed 12 and 1/60 s a
    // step covers about 18% of what is left.
    float step = off * (1 - std::exp(-snapSpeed * dt));
    const bool arrived = std::fabs(off) < 0.5f;
    if (arrived) step = off;
    if (axis() == 0) ap.x += step; else ap.y += step;
    content->transform().setAnchoredPosition(ap);
    if (arrived) {
        // Cleared before the event, so a handler may call goToPage and its new glide survives.
        snapping_ = false;
        onPageCentered.invoke(target_);
    }
}

}  // namespace engine
