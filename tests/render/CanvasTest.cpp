// Canvas scaling on phone and tablet screens, screen <-> canvas conversions, the safe area.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/SafeArea.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {

// One screen in pixels and the canvas it should give. The canvas size is the screen size divided
// by the scale.
struct ScaleCase {
    const char* name;
    int w, h;
    float scale;    // expected scale factor
    Vec2 canvas;    // expected canvas size in canvas units
};

class CanvasScaling : public RenderFixture {};

TEST_F(CanvasScaling, ReferenceAreaAlwaysFitsPhonesAndTablets) {
    const ScaleCase cases[] = {
        {"9:16 reference", 1080, 1920, 1.0f, {1080, 1920}},
        {"9:16 small", 720, 1280, 0.6667f, {1080, 1920}},
        {"9:19.5 phone", 1080, 2340, 1.0f, {1080, 2340}},
        {"9:21 phone", 1080, 2520, 1.0f, {1080, 2520}},
        {"3:4 tablet", 1536, 2048, 2048.0f / 1920.0f, {1440, 1920}},
        {"landscape window", 1920, 1080, 0.5625f, {3413.3f, 1920}},
    };
    // One canvas goes through the whole table, so a size kept from the case before would show up
    // as a failure.
    auto* c = eng.createObject("Canvas")->addComponent<Canvas>();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Screen::setSize(k.w, k.h);
        c->refresh();
        EXPECT_NEAR(c->scaleFactor(), k.scale, 1e-3f);
        const Vec2 size = c->canvasSize();
        // Half a unit of slack, because some table entries are rounded, such as 1920/0.5625 =
        // 3413.33.
        EXPECT_NEAR(size.x, k.canvas.x, 0.5f);
        EXPECT_NEAR(size.y, k.canvas.y, 0.5f);
        // The reference rect fits inside the canvas, and the canvas rect covers it exactly.
        EXPECT_GE(size.x + 0.5f, 1080.0f);
        EXPECT_GE(size.y + 0.5f, 1920.0f);
        // The rect starts at 0,0, so canvas points and world points are the same numbers. The
        // conversion tests below rely on this.
        const Rect r = c->transform().worldRect();
        EXPECT_NEAR(r.x, 0, 1e-3f);
        EXPECT_NEAR(r.y, 0, 1e-3f);
        EXPECT_NEAR(r.w, size.x, 1e-2f);
        EXPECT_NEAR(r.h, size.y, 1e-2f);
    }
}

TEST_F(CanvasScaling, MatchWeightBlendsWidthAndHeight) {
    Screen::setSize(1536, 2048);  // width ratio 1.4222, height ratio 1.0667
    auto* c = eng.createObject("Canvas")->addComponent<Canvas>();
    c->setMatchWidthOrHeight(0);
    EXPECT_NEAR(c->scaleFactor(), 1536.0f / 1080.0f, 1e-4f);
    c->setMatchWidthOrHeight(1);
    EXPECT_NEAR(c->scaleFactor(), 2048.0f / 1920.0f, 1e-4f);
    c->setMatchWidthOrHeight(0.5f);
    // The blend is a geometric mean: the root of 1.4222 x 1.0667 is about 1.232, where a plain
    // average would give 1.244. The tolerance is tight enough to tell them apart.
    EXPECT_NEAR(c->scaleFactor(), std::sqrt((1536.0f / 1080.0f) * (2048.0f / 1920.0f)), 1e-4f);
}

TEST_F(CanvasScaling, ScreenAndCanvasPointsRoundTrip) {
    Screen::setSize(1536, 2048);
    auto* c = eng.createObject("Canvas")->addComponent<Canvas>();
    c->refresh();
    const float s = c->scaleFactor();
    // Screen top-left is the canvas's top-left corner; y flips.
    const Vec2 topLeft = c->screenToCanvas({0, 0});
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    // The screen counts y downwards and the canvas upwards, so pixel row 0 is the full canvas
    // height, 1920 here.
    EXPECT_NEAR(topLeft.y, c->canvasSize().y, 1e-2f);
    const Vec2 bottomRight = c->canvasToScreen({c->canvasSize().x, 0});
    EXPECT_NEAR(bottomRight.x, 1536, 1e-2f);
    EXPECT_NEAR(bottomRight.y, 2048, 1e-2f);
    for (Vec2 p : {Vec2{10, 20}, Vec2{768, 1024}, Vec2{1535, 1}}) {
        const Vec2 back = c->canvasToScreen(c->screenToCanvas(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    // A child's world corners land where the canvas says on screen.
    auto* child = eng.createObject("Box", c->gameObject());
    child->transform().setRect(true);
    // Both anchors in the middle and no offset put the box at the centre of the 1440x1920 canvas,
    // 720,960, which is pixel 768,1024.
    child->transform().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    child->transform().setSizeDelta({100, 100});
    const Vec2 centre = c->canvasToScreen(child->transform().position().xy());
    EXPECT_NEAR(centre.x, 768, 1e-2f);
    EXPECT_NEAR(centre.y, 1024, 1e-2f);
    // Subtracting two converted points cancels the origin and leaves the scale: 100 units are
    // about 106.7 pixels here.
    EXPECT_NEAR(c->canvasToScreen({100, 0}).x - c->canvasToScreen({0, 0}).x, 100 * s, 1e-3f);
}

TEST_F(CanvasScaling, CameraCanvasCoversItsViewport) {
    Screen::setSize(1000, 2000);
    auto* c = eng.createObject("Canvas")->addComponent<Canvas>();
    c->setRenderMode(RenderMode::Camera);
    c->setCameraRect({0, 0.25f, 1, 0.5f});  // the middle half of the screen
    // Equal to the viewport of 1000x1000 pixels, so the scale comes out as 1. Measured against the
    // whole 1000x2000 screen, the height ratio would be 2.
    c->setReferenceResolution({1000, 1000});
    const Rect px = c->pixelRect();
    EXPECT_FLOAT_EQ(px.y, 500);
    EXPECT_FLOAT_EQ(px.h, 1000);
    EXPECT_NEAR(c->scaleFactor(), 1.0f, 1e-5f);
    // The viewport runs from pixel row 500 to 1500, and canvas y 0 is its lower edge.
    EXPECT_NEAR(c->canvasToScreen({0, 0}).y, 1500, 1e-3f);  // canvas bottom = viewport bottom
}

// Two canvases see the same strips, and just the one that covers them keeps the full screen. The
// large value shows the limit: 5000 is cut to 960, half of 1920.
TEST_F(CanvasScaling, ReservedStripsAreLeftOutUnlessTheCanvasCoversThem) {
    Screen::setSize(1080, 1920);
    auto* game = eng.createObject("Game")->addComponent<Canvas>();
    auto* banner = eng.createObject("Banner")->addComponent<Canvas>();
    banner->setCoversReservedStrips(true);
    struct Strips {
        const char* name;
        float top, bottom;
        Rect gameRect;
    };
    const Strips cases[] = {
        {"none", 0, 0, {0, 0, 1080, 1920}},
        {"bottom banner", 0, 150, {0, 0, 1080, 1770}},
        {"top banner below a notch", 282, 0, {0, 282, 1080, 1638}},
        {"more than half the screen is clamped", 5000, 0, {0, 960, 1080, 960}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Screen::setReservedStrips(k.top, k.bottom);
        // The strips change between cases, so the game canvas is refreshed before its rect and
        // size are read.
        game->refresh();
        EXPECT_EQ(game->pixelRect(), k.gameRect);
        EXPECT_EQ(banner->pixelRect(), (Rect{0, 0, 1080, 1920}));
        // The game's canvas keeps the reference area: a shorter area scales it down.
        const Vec2 size = game->canvasSize();
        EXPECT_GE(size.x + 0.5f, 1080.0f);
        EXPECT_GE(size.y + 0.5f, 1920.0f);
        // Its top-left corner is the first pixel below the top strip.
        const Vec2 topLeft = game->canvasToScreen({0, size.y});
        EXPECT_NEAR(topLeft.y, k.gameRect.y, 1e-2f);
    }
    // Strips are static state like the screen size, and left in place they would shrink the
    // canvases of later tests.
    Screen::reset();
    EXPECT_EQ(Screen::reservedTop(), 0.0f);
}

TEST_F(CanvasScaling, NestedCanvasSharesTheRootsSpace) {
    Screen::setSize(720, 1280);
    auto* root = eng.createObject("Canvas")->addComponent<Canvas>();
    root->refresh();
    auto* popup = eng.createObject("Popup", root->gameObject());
    popup->transform().setRect(true);
    // An offset that a canvas filling the screen would not have, so the check after refresh can
    // tell whether the rect was overwritten.
    popup->transform().setAnchoredPosition({50, 60});
    auto* nested = popup->addComponent<Canvas>();
    nested->setSortingOrder(5);
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root);
    EXPECT_FLOAT_EQ(nested->scaleFactor(), root->scaleFactor());
    nested->refresh();  // must not take over the popup's rect
    EXPECT_EQ(popup->transform().anchoredPosition(), (Vec2{50, 60}));
    // Coordinates given to the nested canvas are in the root's space, not relative to the popup,
    // so its offset of 50,60 must not appear.
    EXPECT_EQ(nested->canvasToScreen({10, 10}), root->canvasToScreen({10, 10}));
}

class SafeAreaTest : public RenderFixture {};

TEST_F(SafeAreaTest, FitsBelowANotchAndFollowsChanges) {
    Screen::setSize(1080, 2340);
    auto* canvas = eng.createObject("Canvas")->addComponent<Canvas>();
    canvas->refresh();
    auto* panel = eng.createObject("Safe", canvas->gameObject());
    auto* safe = panel->addComponent<SafeArea>();
    // Applied by hand because no frame has run yet. Later changes are picked up by the frame
    // below.
    safe->apply();
    EXPECT_FALSE(Screen::hasNotch());
    EXPECT_NEAR(panel->transform().worldRect().h, 2340, 1e-2f);

    // Pixels counted from the top: the area starts at row 100 and ends at 100 + 2170 = 2270,
    // leaving 70 rows below it.
    Screen::setSafeArea({0, 100, 1080, 2170});  // notch on top, home bar below
    EXPECT_TRUE(Screen::hasNotch());
    eng.runFrames(1);  // lateUpdate re-applies
    const Rect w = panel->transform().worldRect();
    // World y goes up, so y + h is the panel's upper edge and y its lower one.
    const Vec2 top = canvas->canvasToScreen({0, w.y + w.h});
    const Vec2 bottom = canvas->canvasToScreen({0, w.y});
    EXPECT_NEAR(top.y, 100, 0.5f);
    EXPECT_NEAR(bottom.y, 2270, 0.5f);

    // Resizing keeps a custom safe area, clipped to the new screen.
    Screen::setSize(1080, 2000);
    // The old area ended at row 2270, beyond the new height, so its end is cut to 2000.
    EXPECT_NEAR(Screen::safeArea().y + Screen::safeArea().h, 2000, 1e-3f);
    Screen::clearSafeArea();
    EXPECT_FALSE(Screen::hasNotch());
}

}  // namespace
