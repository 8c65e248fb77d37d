// Screen adaptation and small effects: banner room, notches, catalogue grid cells, the banner
// rule of each screen, tablet variants, rotation, layering and effect spawning.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/GameObject.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/render/Canvas.h"
#include "support/RecordingAdController.h"
#include "ui/adapt/AnimationRotate.h"
#include "ui/adapt/CustomBannerWithScence.h"
#include "ui/adapt/EffectManager.h"
#include "ui/adapt/MaxWidth.h"
#include "ui/adapt/OrderToLastLayer.h"
#include "ui/adapt/SafeAreaTop.h"
#include "ui/adapt/TabletLayout.h"
#include "ui/adapt/UIContainer.h"
#include "ui/adapt/UpdateGridCellSize.h"

namespace {

// Checks how the screens react to screen shape, notch and banner place. A test builds bare rect
// objects under one canvas in the booted first scene, sets the inputs (the Screen statics, the
// game manager's isBannerBottom, a parent's size) and reads the result back from the transform.
// Some components are driven by calling their method; others do their work only once the engine
// runs a frame or some seconds. Screen is global, so a size or safe area set by one step stays
// until the next one changes it, and HomeFixture resets it around each test.
class ScreenAdapt : public HomeFixture {
protected:
    void SetUp() override {
        // The base goes first, since it sets up the engine and its services that the lines below
        // use.
        HomeFixture::SetUp();
        gm = boot();
        // A failed assertion here makes gtest skip the test body, so the tests may use gm without
        // a null check.
        ASSERT_NE(gm, nullptr);
        // These objects live in the first scene: the splash must not start the game (and load
        // the menu over them) while the effects play.
        gm->isGameStarted = true;
        canvas = eng->createObject("Screen");
        canvas->transform().setRect(true);
        canvas->addComponent<engine::Canvas>();
    }
    // Without a parent the object goes under the canvas. It is made a rect here because the tests
    // read anchored positions and sizes.
    engine::GameObject* rectChild(const char* name, engine::GameObject* parent = nullptr) {
        auto* o = eng->createObject(name, parent ? parent : canvas);
        o->transform().setRect(true);
        return o;
    }
    // The size is set in both cases, so only the safe area differs. With a notch, 132 of the 2340
    // rows are lost at one edge (132 + 2208 = 2340) and the full width stays usable.
    void notch(bool on) {
        engine::Screen::setSize(1080, 2340);
        if (on)
            engine::Screen::setSafeArea({0, 132, 1080, 2208});
        else
            engine::Screen::clearSafeArea();
    }

    GameManagerData* gm = nullptr;
    engine::GameObject* canvas = nullptr;
};

TEST_F(ScreenAdapt, BannerRoomFollowsTheStripAndANotch) {
    struct Case {
        bool bottom, notch;
        float y;
    };
    auto* c = rectChild("Container")->addComponent<UIContainer>();
    // A bottom strip needs 150 units, or 250 with a notch. A strip at the top needs no room here,
    // notch or not.
    for (const Case& k : {Case{true, false, 150}, Case{true, true, 250}, Case{false, false, 0}, Case{false, true, 0}}) {
        notch(k.notch);
        gm->isBannerBottom = k.bottom;
        c->UpdatePosition();
        EXPECT_FLOAT_EQ(c->transform().anchoredPosition().y, k.y) << "bottom " << k.bottom << " notch " << k.notch;
    }
    // The strip moved from the bottom to the top: the game manager tells every container.
    gm->isBannerBottom = true;
    // The last case left the notch on, so the bottom strip asks for 250 again, not 150.
    UIContainer::UpdateAll(*eng);
    EXPECT_FLOAT_EQ(c->transform().anchoredPosition().y, 250);
    remote->bannerBottom = false;
    // The test does not call UpdateAll this time, so the 0 below shows that the remote value was
    // taken over and reached the container.
    gm->SetBannerPosition();
    EXPECT_FLOAT_EQ(c->transform().anchoredPosition().y, 0);
}

TEST_F(ScreenAdapt, TopBarMovesOnlyOnAPhoneWithANotch) {
    auto* top = rectChild("Top")->addComponent<SafeAreaTop>();
    top->safeAnchorY = -140;
    top->checkBannerTop = true;
    top->safeAnchorYWhenBannerTop = -260;
    // The -20 is the layout's own height, which must survive when there is no notch. The x of 5 is
    // there to show that Apply changes y alone.
    top->transform().setAnchoredPosition({5, -20});
    notch(false);
    gm->isBannerBottom = true;
    top->Apply();
    EXPECT_FLOAT_EQ(top->transform().anchoredPosition().y, -20);
    notch(true);
    top->Apply();
    EXPECT_FLOAT_EQ(top->transform().anchoredPosition().y, -140);
    // The notch is still on. With checkBannerTop set, a banner at the top selects the lower
    // anchor, -260 instead of -140.
    gm->isBannerBottom = false;
    top->Apply();
    EXPECT_FLOAT_EQ(top->transform().anchoredPosition().y, -260);
    EXPECT_FLOAT_EQ(top->transform().anchoredPosition().x, 5);
}

TEST_F(ScreenAdapt, GridCellsFitFiveColumnsWithinTheirLimits) {
    // Before the limits the three widths follow (width - 82) / 5: 618 / 5 = 123.6, 1218 / 5 =
    // 243.6 and 918 / 5 = 183.6. Only the last lies between 135 and 230 and is kept as it is.
    EXPECT_FLOAT_EQ(UpdateGridCellSize::CellSize(700), 135);   // 123.6 raised to the minimum
    EXPECT_FLOAT_EQ(UpdateGridCellSize::CellSize(1300), 230);  // 243.6 capped
    EXPECT_FLOAT_EQ(UpdateGridCellSize::CellSize(1000), 183.6f);
    auto* gridObj = rectChild("Grid");
    gridObj->transform().setSize({1000, 800});
    auto* grid = gridObj->addComponent<engine::GridLayoutGroup>();
    gridObj->addComponent<UpdateGridCellSize>();
    // The component writes into the grid during a frame, so the values are read after one. The
    // cells are square: the width of 1000 decides both sides and the height of 800 plays no part.
    eng->frame();
    EXPECT_FLOAT_EQ(grid->cellSize.x, 183.6f);
    EXPECT_FLOAT_EQ(grid->cellSize.y, 183.6f);
    EXPECT_FLOAT_EQ(grid->spacing.x, 15);
    EXPECT_FLOAT_EQ(grid->spacing.y, 12);
    EXPECT_FLOAT_EQ(grid->padding.bottom, 120);
}

TEST_F(ScreenAdapt, OnlyTheHomeScreenKeepsTheCollapsibleBanner) {
    auto ads = std::make_shared<RecordingAdController>();
    eng->setService<IAdController>(ads);
    struct Case {
        bool home, collapsible;
        std::vector<std::string> calls;
        float room;  // what the screen's container leaves for the banner
    };
    // The order matters in the comparison: the bottom banner is hidden before one is shown at the
    // top.
    const std::vector<std::string> toTop = {"HideBanner", "ShowBanner top"};
    auto* container = rectChild("Container")->addComponent<UIContainer>();
    int changes = 0;
    // The callback both counts the notices and moves the containers, so a missing notice fails the
    // count and a second one does too.
    gm->onBannerPositionChanged = [&] {
        ++changes;
        UIContainer::UpdateAll(*eng);
    };
    // Only home together with collapsible leaves the ads alone and keeps 150 units of room. If
    // either is false, the banner goes to the top and the room is 0.
    for (const Case& c : {Case{true, true, {}, 150}, Case{true, false, toTop, 0}, Case{false, true, toTop, 0}}) {
        ads->calls.clear();
        changes = 0;
        // Room 150 starts with false and room 0 with true, so the check below passes only if the
        // component corrects the flag.
        gm->isBannerBottom = !c.room;  // the remote guess, wrong every time
        UserData::set_collapsible_banner(c.collapsible);
        // Banners from earlier cases are still under the canvas, so a count of 1 also shows that
        // they stay quiet in this frame.
        auto* b = rectChild("Banner")->addComponent<CustomBannerWithScence>();
        b->isHomeScreen = c.home;
        eng->frame();
        EXPECT_EQ(ads->calls, c.calls) << "home " << c.home << " collapsible " << c.collapsible;
        // The strip is where the banner is, and the container makes room for it.
        EXPECT_EQ(gm->isBannerBottom, c.room > 0);
        EXPECT_EQ(changes, 1);
        EXPECT_FLOAT_EQ(container->transform().anchoredPosition().y, c.room);
    }
}

TEST_F(ScreenAdapt, MaxWidthKeepsStretchedRectsNarrowOnlyOnWideScreens) {
    struct Case {
        float parentWidth, layoutDelta, width;
    };
    // With full stretch the width is the parent's plus the delta: 1080 - 48 = 1032 stays, while
    // 2560 - 48 = 2512 is cut to 1600. A width of 1440 is under the limit and is left alone.
    for (const Case& c : {Case{1080, 0, 1080}, Case{1440, 0, 1440}, Case{2560, 0, 1600}, Case{2560, -48, 1600},
                          Case{1080, -48, 1032}}) {
        auto* parent = rectChild("Wide");
        parent->transform().setSize({c.parentWidth, 1920});
        auto* obj = rectChild("Hub", parent);
        obj->transform().setAnchors({0, 0}, {1, 1});
        obj->transform().setSizeDelta({c.layoutDelta, 0});
        obj->addComponent<MaxWidth>()->maxWidth = 1600;
        eng->frame();
        EXPECT_FLOAT_EQ(obj->transform().size().x, c.width) << c.parentWidth << " " << c.layoutDelta;
    }
}

TEST_F(ScreenAdapt, TabletsGetTheirVariantByTheScreensShape) {
    struct Case {
        int w, h;
        bool tablet;
    };
    // The long side over the short side decides, not the pixel count or the orientation: 2048 /
    // 1536 is 1.33 both ways round and counts as a tablet, 1920 / 1080 is 1.78 and does not.
    for (const Case& c : {Case{1080, 1920, false}, Case{1080, 2340, false}, Case{1536, 2048, true},
                          Case{2048, 1536, true}, Case{1920, 1080, false}}) {
        EXPECT_EQ(TabletLayout::IsTabletScreen(c.w, c.h), c.tablet) << c.w << "x" << c.h;
        engine::Screen::setSize(c.w, c.h);
        // Choose takes no size, so it depends on the Screen set just before.
        EXPECT_EQ(TabletLayout::Choose(eng->resources(), "Popups/PopupWardrobe"),
                  c.tablet ? "Popups/tablet_PopupWardrobe" : "Popups/PopupWardrobe");
    }
    engine::Screen::setSize(1536, 2048);
    EXPECT_EQ(TabletLayout::Choose(eng->resources(), "Popups/PopupSetting"), "Popups/PopupSetting");  // no variant
}

TEST_F(ScreenAdapt, RotationStepsAndLayeringAndEffects) {
    // 50 physics steps a second at -1 degree each, whatever the frame rate.
    auto* spin = rectChild("Spin")->addComponent<AnimationRotate>();
    eng->runSeconds(1.0);
    // The tolerance lets the second hold one step more or less than 50.
    EXPECT_NEAR(spin->transform().localRotation(), -50, 1.01);

    // Moves under its target as the last child half a second after it starts.
    auto* target = rectChild("Target");
    // The target already has a child, so index 1 below proves that the object was added behind it.
    rectChild("Other", target);
    auto* layer = rectChild("Layered")->addComponent<OrderToLastLayer>();
    layer->targetTransform = target;
    eng->runSeconds(0.3);
    EXPECT_NE(layer->gameObject()->parent(), target);
    // Now 0.6 seconds have passed in total, beyond the half second; the check at 0.3 was still
    // before it.
    eng->runSeconds(0.3);
    EXPECT_EQ(layer->gameObject()->parent(), target);
    EXPECT_EQ(layer->gameObject()->siblingIndex(), 1);

    // Effects appear at their target's place.
    auto* fx = eng->createObject("Effects", canvas)->addComponent<EffectManager>();
    auto* templ = rectChild("Spark");
    // The template is inactive, so the activeSelf check below shows that the copy is switched on
    // by the spawn.
    templ->setActive(false);
    auto* winner = rectChild("Winner");
    winner->transform().setAnchoredPosition({120, -300});
    fx->prefab_fxWinner = templ;
    fx->winnerTarget = winner;
    fx->StartFxWinner();
    auto sparks = fx->gameObject()->childCount();
    ASSERT_EQ(sparks, 1u);
    engine::GameObject* made = fx->gameObject()->child(0);
    EXPECT_TRUE(made->activeSelf());
    // World positions are compared because the effect hangs under the manager and the winner under
    // the canvas, so their anchored positions need not agree.
    EXPECT_FLOAT_EQ(made->transform().position().x, winner->transform().position().x);
    EXPECT_FLOAT_EQ(made->transform().position().y, winner->transform().position().y);
    // Without a template nothing is made and the caller gets null.
    EXPECT_EQ(fx->SpawnFxToTarget(nullptr, winner), nullptr);
}

}  // namespace
