// Popup animations: timings, eases, callbacks, self-closing, delays, destroy on hide, and the
// cached popup slot that builds its popup from a layout on first use.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "support/DriverClient.h"
#include "ui/AnimationPopup.h"
#include "ui/CachePopup.h"

using engine::GameObject;

namespace {

// Keeps the popup's callbacks as text in the order they came, so a test can compare the whole
// sequence or count one entry.
struct Calls {
    std::vector<std::string> log;
    // The lambdas hold this object by pointer, so it must not move or go away while the popup can
    // still call back. The bool is true for a show and false for a hide.
    void attach(AnimationPopup* p) {
        p->onCompleted = [this](bool s) { log.push_back(s ? "completed show" : "completed hide"); };
        p->onAnimationCompleted = [this](bool s) { log.push_back(s ? "animated show" : "animated hide"); };
        p->onAnimationStart = [this](bool s) { log.push_back(s ? "start show" : "start hide"); };
    }
    int count(const std::string& s) const { return int(std::count(log.begin(), log.end(), s)); }
};

class PopupTest : public ::testing::Test {
protected:
    // A step of 1/60 s makes timings repeatable: 0.1 s is six frames. The screen is static state
    // shared between tests, so it is put back first; the 1080 and 1920 in the slide tests depend
    // on it.
    PopupTest() : engine(std::make_shared<engine::SimulatedClock>(1.0 / 60)) { engine::Screen::reset(); }

    // A popup object (inactive) with a content panel and a backdrop.
    AnimationPopup* makePopup(PopupAnimationType type) {
        GameObject* root = engine.createObject("Popup");
        root->transform().setRect(true);
        // Switched off before the popup component is added, so the show starts when a test
        // activates the root, with type, content, backdrop and callbacks already in place.
        root->setActive(false);
        GameObject* bg = engine.createObject("Background", root);
        bg->transform().setRect(true);
        auto* img = bg->addComponent<engine::Image>();
        GameObject* content = engine.createObject("Content", root);
        content->transform().setRect(true);
        // A height other than zero, so that a sideways slide which also touched y would be
        // noticed.
        content->transform().setAnchoredPosition({0, 40});
        auto* p = root->addComponent<AnimationPopup>();
        p->animationType = type;
        p->content = content;
        p->background = img;
        calls.attach(p);
        return p;
    }
    void seconds(double s) { engine.runSeconds(s); }
    GameObject* content(AnimationPopup* p) { return p->content.get(); }

    engine::Engine engine;
    Calls calls;
};

TEST_F(PopupTest, ScalePopupGrowsWithBackOutAndReportsInOrder) {
    auto* p = makePopup(PopupAnimationType::scale);
    p->gameObject()->setActive(true);
    // Read without running a frame: the show must set its starting scale inside setActive, or the
    // popup would flash at full size.
    EXPECT_EQ(content(p)->transform().localScale().x, 0.0f);
    EXPECT_FALSE(p->isAnimationCompleted());
    seconds(0.1);
    // If 0.1 s is two thirds, the growth lasts 0.15 s. The usual back-out curve is at about 1.09
    // there, already past its end value, so no upper bound is checked.
    EXPECT_GT(content(p)->transform().localScale().x, 0.9f) << "back-out is past 0.9 at two thirds";
    seconds(0.1);
    EXPECT_FLOAT_EQ(content(p)->transform().localScale().x, 1.0f);
    EXPECT_TRUE(p->isAnimationCompleted());
    EXPECT_NEAR(p->background->alpha(), 0.9f, 1e-4);
    // Comparing the whole log also proves that "animated show" has not come yet.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"start show", "completed show"}));
    // The show ended near 0.15 s and the later callback is due half a second after, near 0.65 s.
    // This step stops at 0.6 s and the next one at 0.75 s.
    seconds(0.4);
    EXPECT_EQ(calls.count("animated show"), 0) << "0.5 s after the show, not before";
    seconds(0.15);
    EXPECT_EQ(calls.count("animated show"), 1);

    p->OnHide();
    seconds(0.1);
    EXPECT_GT(content(p)->transform().localScale().x, 0.0f);
    seconds(0.1);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(calls.count("completed hide"), 1);
    // Hiding has no half second wait: both callbacks are in by the time the popup is off.
    EXPECT_EQ(calls.count("animated hide"), 1);
}

TEST_F(PopupTest, SlidesComeFromTheirSideAndReturnThere) {
    struct Case {
        PopupAnimationType type;
        float sign;
    };
    // Both popups live in the same engine and share one call log, so this test checks positions
    // and not callback counts.
    for (auto [type, sign] : {Case{PopupAnimationType::moveLeft, -1}, Case{PopupAnimationType::moveRight, 1}}) {
        auto* p = makePopup(type);
        p->gameObject()->setActive(true);
        const float start = content(p)->transform().anchoredPosition().x;
        EXPECT_FLOAT_EQ(start, sign * 2 * 1080) << "two screen widths away";
        // Half of the 0.15 s slide, so a linear one is near 1080 of its 2160 units. The time is
        // four and a half frames and a frame moves 240 units, so stopping at four or five gives
        // 1200 or 960, both inside the tolerance of 150.
        seconds(0.075);
        EXPECT_NEAR(content(p)->transform().anchoredPosition().x, sign * 1080, 150) << "linear (an eased slide would be far past half way)";
        seconds(0.1);
        EXPECT_FLOAT_EQ(content(p)->transform().anchoredPosition().x, 0);
        EXPECT_FLOAT_EQ(content(p)->transform().anchoredPosition().y, 40) << "y is left alone";
        p->OnHide();
        seconds(0.2);
        // The content is left off screen on the side it came from, not put back at its resting
        // place.
        EXPECT_FLOAT_EQ(content(p)->transform().anchoredPosition().x, sign * 2 * 1080);
        EXPECT_FALSE(p->gameObject()->activeSelf());
    }
}

TEST_F(PopupTest, MoveDownRisesFromBelowTheScreen) {
    auto* p = makePopup(PopupAnimationType::moveDown);
    p->gameObject()->setActive(true);
    // The resting height is asked of the popup because this test compares local positions, while
    // the 40 in makePopup is an anchored one.
    const float y0 = p->initialPositionY();
    EXPECT_FLOAT_EQ(content(p)->transform().localPosition().y, y0 - 1920);
    seconds(0.2);
    EXPECT_FLOAT_EQ(content(p)->transform().localPosition().y, y0);
}

TEST_F(PopupTest, AnimationsRunWhileTheGameClockIsPaused) {
    auto* p = makePopup(PopupAnimationType::scale);
    // Set before the popup opens, so the whole animation runs under the pause. Fifteen frames are
    // 0.25 s of real time, enough for the 0.15 s show.
    engine.time().setTimeScale(0);
    p->gameObject()->setActive(true);
    engine.runFrames(15);
    EXPECT_TRUE(p->isAnimationCompleted());
    EXPECT_EQ(calls.count("completed show"), 1);
}

TEST_F(PopupTest, ShowDurationClosesThePopupAndReopeningRestartsTheCount) {
    auto* p = makePopup(PopupAnimationType::scale);
    p->showDuration = 3;
    p->gameObject()->setActive(true);
    seconds(2.0);
    // Closing this way skips OnHide, and must still drop the running count. If the old count went
    // on, the popup would close one second into the second opening.
    p->gameObject()->setActive(false);  // closed by hand (no animation)
    p->gameObject()->setActive(true);
    seconds(2.0);
    EXPECT_TRUE(p->gameObject()->activeSelf()) << "the count restarted on reopening";
    // Now 3.3 s after reopening: 3 s of showing, 0.15 s for the hide animation and a little to
    // spare.
    seconds(1.3);
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(PopupTest, ShowDelayWithDelayInitOnlyWaitsOnlyTheFirstTime) {
    auto* p = makePopup(PopupAnimationType::scale);
    p->showDelay = 0.5f;
    p->delayInitOnly = true;
    p->gameObject()->setActive(true);
    // Opening with a delay must return without starting the show, yet already put the popup in its
    // hidden state, as the next two checks ask.
    EXPECT_EQ(calls.count("start show"), 0);
    EXPECT_EQ(content(p)->transform().localScale().x, 0.0f) << "hidden while waiting";
    EXPECT_EQ(p->background->alpha(), 0.0f);
    // 0.45 s lies before the 0.5 s delay, and the next step reaches 0.55 s, just after it.
    seconds(0.45);
    EXPECT_EQ(calls.count("start show"), 0);
    seconds(0.1);
    EXPECT_EQ(calls.count("start show"), 1);
    // Lets the show finish, because OnHide is ignored while it still runs.
    seconds(0.2);
    p->OnHide();
    seconds(0.2);
    p->gameObject()->setActive(true);
    // No frame has run since the reopening, so the second start must have come from inside
    // setActive. The 2 includes the first opening.
    EXPECT_EQ(calls.count("start show"), 2) << "the second opening has no delay";
}

TEST_F(PopupTest, NonePopupShowsAndHidesAtOnceWithEachCallbackOnce) {
    auto* p = makePopup(PopupAnimationType::none);
    p->gameObject()->setActive(true);
    // No frames run in this test, so the three show callbacks must have come during setActive, in
    // this order.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"start show", "completed show", "animated show"}));
    calls.log.clear();
    p->OnHide();
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(calls.log, (std::vector<std::string>{"start hide", "completed hide", "animated hide"}));
}

TEST_F(PopupTest, HideDuringAnAnimationIsIgnored) {
    auto* p = makePopup(PopupAnimationType::moveLeft);
    p->gameObject()->setActive(true);
    p->OnHide();  // still showing
    seconds(0.2);
    // Still open after the show has ended, so the early OnHide was dropped and not kept for later.
    EXPECT_TRUE(p->gameObject()->activeSelf());
    p->OnHide();
    // This call lands while the hide is running and must not start a second one, which the counts
    // of 1 below confirm.
    p->OnHide();  // double tap on close
    seconds(0.3);
    EXPECT_EQ(calls.count("start hide"), 1);
    EXPECT_EQ(calls.count("completed hide"), 1);
}

TEST_F(PopupTest, DestroyOnHideRemovesThePopup) {
    auto* p = makePopup(PopupAnimationType::scale);
    p->destroyOnHide = true;
    // The handle turns false when the object is destroyed. The raw p points into that object, so
    // it is not used after the hide.
    engine::Handle<GameObject> obj(p->gameObject());
    obj->setActive(true);
    seconds(0.2);
    p->OnHide();
    seconds(0.2);
    EXPECT_FALSE(obj);
    EXPECT_EQ(calls.count("completed hide"), 1);
    EXPECT_EQ(calls.count("animated hide"), 0) << "destroying ends the completion step";
}

// --- cached slots ----------------------------------------------------------------------

class CachePopupTest : public PopupTest {
protected:
    // The layout files are written before anything loads them, and the registry is filled and
    // handed to the engine because layouts name their components by type. The slot is made
    // inactive so its file name can be set before the first showing.
    CachePopupTest() {
        std::filesystem::create_directories(dir.path() / "Popups");
        write("Popups/PopupTest", animated);
        write("Popups/tablet_PopupTest", animated);
        // No AnimationPopup and no tablet_ twin: the case for hiding at once and for falling back
        // to the normal path.
        write("Popups/PopupPlain", R"({"version":1,"root":{"name":"Plain","children":[{"name":"Text"}]}})");
        engine.setResources(std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{dir.path()}));
        engine::addRegisteredComponents(*registry);
        engine.setService(registry);
        slotObj = engine.createObject("Slot");
        slotObj->setActive(false);
        slot = slotObj->addComponent<CachePopup>();
        slot->popupFileName = "PopupTest";
    }
    // Takes the name without its extension. The stream is a temporary, so the file is closed and
    // complete when the statement ends.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir.path() / (name + ".json")) << text; }

    static constexpr const char* animated = R"({"version":1,"root":{"name":"PopupTest","rect":{"fill":true},
        "components":[{"type":"AnimationPopup","content":"Content","animationType":0}],
        "children":[{"name":"Content","rect":{"size":[600,400]}}]}})";
    testing_support::TempDir dir;
    std::shared_ptr<engine::ComponentRegistry> registry = std::make_shared<engine::ComponentRegistry>();
    // Both pointers are set in the constructor and belong to the engine's object tree, so nothing
    // here deletes them.
    GameObject* slotObj;
    CachePopup* slot;
};

TEST_F(CachePopupTest, FirstShowingBuildsThePopupAndLaterOnesReuseIt) {
    // Asking for the component must not build the popup, it just gives null.
    EXPECT_EQ(slot->GetOriginComponent<AnimationPopup>(), nullptr) << "nothing before the first showing";
    slotObj->setActive(true);
    ASSERT_NE(slot->instance(), nullptr);
    EXPECT_EQ(slot->instance()->parent(), slotObj);
    auto* anim = slot->GetOriginComponent<AnimationPopup>();
    ASSERT_NE(anim, nullptr);
    // The show has to end before the slot is asked to hide, since a hide during it would be
    // ignored.
    seconds(0.2);
    GameObject* first = slot->instance();
    first->transform().setAnchoredPosition({5, 7});  // state that must survive

    slot->OnHide();
    seconds(0.2);
    EXPECT_FALSE(slotObj->activeSelf()) << "the slot closes when the hide ends";
    slotObj->setActive(true);
    EXPECT_EQ(slot->instance(), first);
    // The moved position proves that the popup was not rebuilt, which an equal pointer alone could
    // not, as memory can be reused.
    EXPECT_EQ(first->transform().anchoredPosition(), (engine::Vec2{5, 7}));
    EXPECT_TRUE(first->activeSelf());
}

TEST_F(CachePopupTest, ForceDestroyMakesTheNextShowingLoadAFreshInstance) {
    slotObj->setActive(true);
    // A handle and not a pointer, since a fresh instance could get the same address as the old
    // one.
    engine::Handle<GameObject> first(slot->instance());
    slot->ForceDestroy();
    EXPECT_FALSE(slotObj->activeSelf());
    // The slot goes off at once, but the old instance is checked after a frame, when its
    // destruction has been carried out.
    engine.frame();
    EXPECT_FALSE(first);
    slotObj->setActive(true);
    ASSERT_NE(slot->instance(), nullptr);
    EXPECT_NE(slot->GetOriginComponent<AnimationPopup>(), nullptr);
}

TEST_F(CachePopupTest, SlotWithoutAnimatorHidesAtOnceAndTabletPathsAreUsed) {
    slot->popupFileName = "PopupPlain";
    slotObj->setActive(true);
    ASSERT_NE(slot->instance(), nullptr);
    slot->OnHide();
    // No time has passed since OnHide: without an animation to wait for, the slot closes by
    // itself.
    EXPECT_FALSE(slotObj->activeSelf());

    // Drops the plain instance, so the next showing loads the new file name and does not reuse
    // what the slot holds.
    slot->ForceDestroy();
    slot->popupFileName = "PopupTest";
    slot->checkTablet = true;
    // The tablet variant is for screens shaped like a tablet, and only when it exists.
    EXPECT_EQ(slot->templatePath(), "Popups/PopupTest");  // a 9:16 phone
    // 3 to 4 counts as a tablet, and so does the same shape on its side below, while the 9 to 16
    // default does not.
    engine::Screen::setSize(1536, 2048);
    EXPECT_EQ(slot->templatePath(), "Popups/tablet_PopupTest");
    engine::Screen::setSize(2048, 1536);
    EXPECT_EQ(slot->templatePath(), "Popups/tablet_PopupTest");
    slotObj->setActive(true);
    EXPECT_NE(slot->instance(), nullptr);
    slot->popupFileName = "PopupPlain";  // no tablet variant
    EXPECT_EQ(slot->templatePath(), "Popups/PopupPlain");
    engine::Screen::reset();
}

}  // namespace
