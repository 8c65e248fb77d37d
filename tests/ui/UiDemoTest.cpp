// The developer gallery builds, shows its buttons in the three states and stays tappable.
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDemo.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// The test builds the gallery at a fixed screen size, reads the state of three buttons, then
// clicks the normal one through the input queue. The click point is worked out from the button's
// own transform, so it does not depend on where the page places it.
class UiDemo : public UiFixture {};

TEST_F(UiDemo, ButtonsShowTheirStatesAndTheNormalOneClicks) {
    Screen::setSize(1080, 1920);
    GameObject* demo = buildUiDemo(eng);
    eng.frame();
    auto* normal = demo->find("Page/Normal")->getComponent<Button>();
    auto* pressed = demo->find("Page/Pressed")->getComponent<Button>();
    auto* disabled = demo->find("Page/Disabled")->getComponent<Button>();
    EXPECT_EQ(normal->state(), SelectionState::Normal);
    EXPECT_EQ(pressed->state(), SelectionState::Pressed);
    EXPECT_EQ(disabled->state(), SelectionState::Disabled);
    int clicks = 0;
    normal->onClick.addListener([&] { ++clicks; });
    Vec2 corners[4];
    normal->transform().worldCorners(corners);
    // Corners 0 and 2 are diagonal, so their midpoint is the centre.
    const Vec2 centre = Vec2::lerp(corners[0], corners[2], 0.5f);
    const Vec2 screenPt = demo->getComponent<Canvas>()->canvasToScreen(centre);
    EXPECT_EQ(events->raycast(screenPt).object, normal->gameObject());  // its label lets taps through
    InputEvent e;
    e.type = InputEventType::PointerDown;
    e.position = screenPt;
    queue->push(e);
    // Reusing e keeps the release at the press position; both events are handled in the one frame
    // below.
    e.type = InputEventType::PointerUp;
    queue->push(e);
    eng.frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
