// Scroll views on a simulated clock: clamped and elastic bounds, inertia slowing by the
// deceleration rate, normalized position, and the snapping page list.
#include <cmath>

#include "UiFixture.h"
#include "engine/render/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SnapScrollList.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class ScrollTest : public UiFixture {
protected:
    // A 400x400 viewport at the origin with a 400x1600 content whose top is at the viewport's top.
    ScrollView* makeVertical(ScrollView::MovementType type) {
        auto* view = box(root(), "View", {0, 0, 400, 400});
        view->addComponent<RectMask>();
        auto* sv = view->addComponent<ScrollView>();
        auto* content = rectAt(view, "Content", {0, -1200, 400, 1600});
        sv->content = content;
        sv->horizontal = false;
        sv->movementType = type;
        return sv;
    }
    float contentY(ScrollView* sv) { return sv->content->transform().anchoredPosition().y; }
};

TEST_F(ScrollTest, ClampedContentNeverLeavesItsBounds) {
    ScrollView* sv = makeVertical(ScrollView::MovementType::Clamped);
    EXPECT_NEAR(sv->normalizedPosition().y, 1, 1e-4f);  // at the top
    drag({200, 100}, {200, 300}, 4);  // finger down the screen... content pulled past its top
    drag({200, 300}, {200, 100}, 4);
    EXPECT_NEAR(contentY(sv), -1200, 0.01f);
    eng.runFrames(30);
    EXPECT_NEAR(contentY(sv), -1200, 0.01f);
    // Up by 200 in 4 moves: the drag starts at the first move, 50 px in, so the content moves 150.
    sv->inertia = false;
    drag({200, 100}, {200, 300}, 4);
    EXPECT_NEAR(contentY(sv), -1050, 0.01f);
    EXPECT_NEAR(sv->normalizedPosition().y, 1050.0f / 1200.0f, 1e-4f);
    // Far past the bottom: stops with the content's bottom at the viewport's bottom.
    drag({200, 0}, {200, 2000}, 10);
    EXPECT_NEAR(contentY(sv), 0, 0.01f);
    EXPECT_NEAR(sv->normalizedPosition().y, 0, 1e-4f);
}

TEST_F(ScrollTest, InertiaSlowsByTheDecelerationRatePerSecond) {
    ScrollView* sv = makeVertical(ScrollView::MovementType::Unrestricted);
    eng.frame();
    sv->setVelocity({0, 1000});
    const float start = contentY(sv);
    eng.runFrames(60);  // one second
    EXPECT_NEAR(sv->velocity().y, 135, 3);
    // Distance = v0 * (r - 1) / ln r for r = 0.135 per second.
    const float expected = 1000.0f * (0.135f - 1.0f) / std::log(0.135f);
    EXPECT_NEAR(contentY(sv) - start, expected, expected * 0.03f);
    eng.runFrames(600);
    EXPECT_EQ(sv->velocity().y, 0);  // comes to rest
    const float rest = contentY(sv);
    eng.runFrames(10);
    EXPECT_EQ(contentY(sv), rest);
}

TEST_F(ScrollTest, FlickKeepsGlidingAfterRelease) {
    ScrollView* sv = makeVertical(ScrollView::MovementType::Elastic);
    drag({200, 50}, {200, 350}, 5);  // 60 px per frame
    const float atRelease = contentY(sv);
    EXPECT_GT(sv->velocity().y, 1000);
    eng.runFrames(30);
    EXPECT_GT(contentY(sv), atRelease + 100);
}

TEST_F(ScrollTest, ElasticOverscrollSpringsBack) {
    ScrollView* sv = makeVertical(ScrollView::MovementType::Elastic);
    drag({200, 300}, {200, 100}, 4, false);  // pull the top down by 150 (after the first move)
    const float pulled = contentY(sv) + 1200;
    EXPECT_LT(pulled, -10);      // it does move past the edge...
    EXPECT_GT(pulled, -150);     // ...but less than the finger (rubber band)
    up({200, 100});
    eng.runFrames(60);
    EXPECT_NEAR(contentY(sv), -1200, 0.5f);
}

TEST_F(ScrollTest, NormalizedPositionSetAndGet) {
    ScrollView* sv = makeVertical(ScrollView::MovementType::Clamped);
    const float cases[] = {0.0f, 0.25f, 0.5f, 1.0f};
    for (float n : cases) {
        sv->setVerticalNormalizedPosition(n);
        EXPECT_NEAR(sv->normalizedPosition().y, n, 1e-4f);
        EXPECT_NEAR(contentY(sv), -1200 * n, 0.01f);
    }
}

class SnapTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* view = box(root(), "View", {0, 0, 400, 300});
        list = view->addComponent<SnapScrollList>();
        list->vertical = false;
        auto* content = rectAt(view, "Content", {0, 0, 2000, 300});
        for (int i = 0; i < 5; ++i) rectAt(content, "Page" + std::to_string(i), {i * 400.0f, 0, 400, 300});
        list->content = content;
        list->onPageCentered.addListener([this](int i) { centered.push_back(i); });
        list->onMoveStarted.addListener([this] { ++moves; });
        eng.frame();
    }
    // A slow drag that comes to rest before the release (no flick).
    void slowDrag(float dx) {
        drag({300, 150}, {300 + dx, 150}, 40, false);
        eng.runFrames(20);
        up({300 + dx, 150});
        eng.frame();
    }
    SnapScrollList* list = nullptr;
    std::vector<int> centered;
    int moves = 0;
};

TEST_F(SnapTest, ReleaseLandsOnTheNearestPage) {
    EXPECT_EQ(list->centeredIndex(), 0);
    slowDrag(-150);  // less than half a page: back to 0
    eng.runSeconds(1.5);
    EXPECT_EQ(centered, (std::vector<int>{0}));
    EXPECT_NEAR(list->content->transform().anchoredPosition().x, 0, 0.01f);
    slowDrag(-260);  // past half a page: page 1
    eng.runSeconds(1.5);
    EXPECT_EQ(centered.back(), 1);
    EXPECT_NEAR(list->content->transform().anchoredPosition().x, -400, 0.01f);
    EXPECT_EQ(moves, 2);
    EXPECT_FALSE(list->isSnapping());
}

TEST_F(SnapTest, QuickFlickMovesOnePage) {
    drag({300, 150}, {220, 150}, 2);  // 80 px in two frames, released at once
    eng.runSeconds(1.5);
    ASSERT_FALSE(centered.empty());
    EXPECT_EQ(centered.back(), 1);
}

TEST_F(SnapTest, GoToPageAtOnceReports) {
    list->goToPage(3, false);
    EXPECT_EQ(list->centeredIndex(), 3);
    EXPECT_EQ(centered, (std::vector<int>{3}));
    list->goToPage(9, true);  // clamped to the last page
    eng.runSeconds(1.5);
    EXPECT_EQ(centered.back(), 4);
}

}  // namespace
