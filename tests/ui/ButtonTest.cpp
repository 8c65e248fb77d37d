// Buttons: listeners added and removed during a click, interactable off (own flag and through a
// canvas group), the pressed / disabled tint over a colour set by code, the click sound hook.
#include "UiFixture.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class ButtonTest : public UiFixture {
protected:
    // The default rectangle covers {50, 50}, the point the tests tap.
    Button* makeButton(const char* name = "Button", Rect r = {0, 0, 200, 100}) {
        auto* go = box(root(), name, r);
        return go->addComponent<Button>();
    }
};

TEST_F(ButtonTest, ListenersChangedDuringAClickTakeEffectNextClick) {
    Button* b = makeButton();
    std::vector<std::string> calls;
    ListenerToken second = 0;
    // The lambda captures `second` by reference, so it sees the token assigned after this listener
    // is added.
    const ListenerToken first = b->onClick.addListener([&] {
        calls.push_back("first");
        b->onClick.removeListener(second);          // removed before it runs: not called
        b->onClick.addListener([&] { calls.push_back("late"); });  // added: next click
    });
    second = b->onClick.addListener([&] { calls.push_back("second"); });
    tap({50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first listener has to go before the next tap, or it would add another "late" each time
    // it ran. Only the "late" from the first tap is left to be called.
    b->onClick.removeListener(first);
    tap({50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
    EXPECT_FALSE(b->onClick.removeListener(second));  // already gone
    b->onClick.removeAllListeners();
    calls.clear();
    tap({50, 50});
    EXPECT_TRUE(calls.empty());
}

// destroy() takes effect at the end of the frame, so the second listener still runs during the
// first tap. The second tap finds no button, which leaves the count at 1.
TEST_F(ButtonTest, ListenerDestroyingItsButtonStopsTheRest) {
    Button* b = makeButton();
    int after = 0;
    b->onClick.addListener([&] { eng.destroy(b->gameObject()); });
    b->onClick.addListener([&] { ++after; });
    tap({50, 50});
    tap({50, 50});  // destroyed at the end of the first frame
    EXPECT_EQ(after, 1);
}

TEST_F(ButtonTest, NotInteractableButtonsIgnoreTapsAndShowDisabled) {
    struct Case {
        const char* name;
        bool buttonOn, groupOn;
        bool clicks;
    };
    // The button's own flag and the group's flag must both be on for a click; the last two cases
    // turn off one at a time.
    const Case cases[] = {
        {"interactable", true, true, true},
        {"button off", false, true, false},
        {"group above off", true, false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto* panel = rectAt(root(), "Panel", {0, 0, 1000, 1000});
        auto* group = panel->addComponent<CanvasGroup>();
        auto* go = box(panel, "B", {0, 0, 200, 100});
        auto* b = go->addComponent<Button>();
        int clicks = 0, sounds = 0;
        b->onClick.addListener([&] { ++clicks; });
        b->clickSound = [&] { ++sounds; };
        b->setInteractable(k.buttonOn);
        group->setInteractable(k.groupOn);
        eng.frame();  // the state follows the group in update()
        tap({50, 50});
        EXPECT_EQ(clicks, k.clicks ? 1 : 0);
        EXPECT_EQ(sounds, k.clicks ? 1 : 0);
        EXPECT_EQ(b->state(), k.clicks ? SelectionState::Normal : SelectionState::Disabled);
        const Color c = go->getComponent<Image>()->color();
        // The disabled tint halves the alpha: 1.0 becomes 0.5.
        EXPECT_FLOAT_EQ(c.a, k.clicks ? 1.0f : 0.5f);
        // The next case puts its button at the same place, so this panel is destroyed and a frame
        // is run to remove it first.
        eng.destroy(panel);
        eng.frame();
    }
}

TEST_F(ButtonTest, PressTintMultipliesTheColourCodeGaveTheGraphic) {
    Button* b = makeButton();
    auto* img = b->gameObject()->getComponent<Image>();
    // The colour is set only after the button has run a frame, so a button that kept just its
    // first colour would fail here.
    eng.frame();
    img->setColor({1, 0, 0, 1});  // a tab turning red when selected
    down({50, 50});
    eng.frame();
    EXPECT_EQ(b->state(), SelectionState::Pressed);
    // The pressed tint multiplies: red 1 * 0.78 = 0.78, and green 0 stays 0. After release the
    // exact red must return, which shows that the tint was not stored into the base colour.
    EXPECT_NEAR(img->color().r, 0.78f, 1e-4f);
    EXPECT_NEAR(img->color().g, 0.0f, 1e-4f);
    up({50, 50});
    eng.frame();
    EXPECT_EQ(img->color(), (Color{1, 0, 0, 1}));
}

TEST_F(ButtonTest, ToggleShowsItsCheckmarkOnlyWhileOn) {
    auto* go = box(root(), "T", {0, 0, 100, 100});
    auto* check = box(go, "Check", {10, 10, 80, 80})->getComponent<Image>();
    // The checkmark covers the tap point (10 to 90 on both axes), so it is left out of hit testing
    // and the tap lands on the toggle's own box.
    check->setRaycastTarget(false);
    auto* t = go->addComponent<Toggle>();
    t->graphic = check;
    t->setIsOn(false, false);  // already off: the checkmark set afterwards must still hide
    EXPECT_FALSE(check->enabled());
    tap({50, 50});
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(check->enabled());
}

TEST_F(ButtonTest, ToggleGroupKeepsOneOn) {
    auto* groupObj = rectAt(root(), "Group", {0, 0, 1000, 1000});
    auto* group = groupObj->addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The toggles start at x = 0, 200 and 400 and are 150 wide, so a tap at x = 250 falls on
        // toggle 1.
        auto* go = box(groupObj, "T" + std::to_string(i), {i * 200.0f, 0, 150, 100});
        auto* t = go->addComponent<Toggle>();
        t->setGroup(group);
        toggles.push_back(t);
    }
    toggles[0]->setIsOn(true);
    std::vector<std::pair<int, bool>> changes;
    // Added after toggle 0 was switched on, so that change is not recorded. `i` is captured by
    // value because each listener needs its own index.
    for (int i = 0; i < 3; ++i) toggles[i]->onValueChanged.addListener([&, i](bool on) { changes.push_back({i, on}); });
    tap({250, 50});  // toggle 1
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
    tap({250, 50});  // tapping the one that is on keeps it on
    EXPECT_TRUE(toggles[1]->isOn());
    group->allowSwitchOff = true;
    // With allowSwitchOff set, the same tap that kept toggle 1 on now turns it off and leaves the
    // group with none on.
    tap({250, 50});
    EXPECT_FALSE(group->anyTogglesOn());
}

}  // namespace
