// Smaller widgets and wiring: the slider following the pointer, the event trigger leaving drags
// to the scroll view around it, the mouse wheel, and copies made by instantiate pointing into
// themselves.
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, SliderFollowsPressAndDragAlongItsTrack) {
    auto* track = box(root(), "Track", {100, 100, 400, 40});
    auto* fill = rectAt(track, "Fill", {0, 0, 0, 0});
    fill->transform().setAnchors({0, 0}, {1, 1});
    auto* handle = rectAt(track, "Handle", {0, 0, 30, 30});
    auto* s = track->addComponent<Slider>();
    s->fillRect = fill;
    s->handleRect = handle;
    std::vector<float> values;
    s->onValueChanged.addListener([&](float v) { values.push_back(v); });
    tap({200, 120});  // a quarter along
    EXPECT_NEAR(s->value(), 0.25f, 1e-4f);
    EXPECT_NEAR(fill->transform().anchorMax().x, 0.25f, 1e-4f);
    EXPECT_NEAR(handle->transform().anchorMin().x, 0.25f, 1e-4f);
    drag({200, 120}, {900, 120}, 4);  // past the end: clamped
    EXPECT_FLOAT_EQ(s->value(), 1.0f);
    s->wholeNumbers = true;
    s->maxValue = 10;
    s->setNormalizedValue(0.34f);
    EXPECT_FLOAT_EQ(s->value(), 3.0f);
    s->setInteractable(false);
    tap({150, 120});
    EXPECT_FLOAT_EQ(s->value(), 3.0f);
    EXPECT_FALSE(values.empty());
}

TEST_F(WidgetTest, EventTriggerTakesOnlyTheEventsItHasEntriesFor) {
    auto* view = box(root(), "View", {0, 0, 500, 500});
    auto* sv = view->addComponent<ScrollView>();
    auto* content = rectAt(view, "Content", {0, -500, 500, 1000});
    sv->content = content;
    sv->horizontal = false;
    sv->inertia = false;
    auto* sticker = box(content, "Sticker", {100, 600, 100, 100});
    auto* trigger = sticker->addComponent<EventTrigger>();
    int clicks = 0, drags = 0;
    trigger->add(UiEventKind::PointerClick, [&](PointerEventData&) { ++clicks; });
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
    drag({150, 150}, {150, 300}, 3);  // the scroll view moves, the trigger sees no drag
    EXPECT_NEAR(content->transform().anchoredPosition().y, -500 + 100, 0.01f);
    // With a drag entry the sticker takes the drag instead (a placed object being moved).
    trigger->add(UiEventKind::Drag, [&](PointerEventData&) { ++drags; });
    const float before = content->transform().anchoredPosition().y;
    drag({150, 250}, {150, 350}, 3);
    EXPECT_EQ(drags, 3);
    EXPECT_EQ(content->transform().anchoredPosition().y, before);
}

TEST_F(WidgetTest, WheelScrollsTheViewUnderThePointer) {
    auto* view = box(root(), "View", {0, 0, 500, 500});
    auto* sv = view->addComponent<ScrollView>();
    auto* content = rectAt(view, "Content", {0, -500, 500, 1000});
    sv->content = content;
    sv->horizontal = false;
    sv->movementType = ScrollView::MovementType::Clamped;
    InputEvent e;
    e.type = InputEventType::Wheel;
    e.position = screen({250, 250});
    e.delta = {0, -2};  // towards the user: further down the list
    queue->push(e);
    eng.frame();
    EXPECT_NEAR(content->transform().anchoredPosition().y, -500 + 2 * sv->scrollSensitivity, 0.01f);
}

TEST_F(WidgetTest, InstantiatedButtonPointsIntoItsOwnCopy) {
    auto* original = box(root(), "Button", {0, 0, 100, 100});
    auto* icon = box(original, "Icon", {10, 10, 80, 80});
    auto* b = original->addComponent<Button>();
    b->targetGraphic = icon->getComponent<Image>();
    GameObject* copy = eng.instantiate(*original, root());
    auto* cb = copy->getComponent<Button>();
    ASSERT_TRUE(cb);
    EXPECT_EQ(cb->targetGraphic.get(), copy->find("Icon")->getComponent<Image>());
    int clicks = 0;
    b->onClick.addListener([&] { ++clicks; });  // listeners are not copied
    copy->transform().setAnchoredPosition({300, 0});
    tap({350, 50});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
