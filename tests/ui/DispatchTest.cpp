// Pointer dispatch: handlers found up the tree, click versus drag threshold, a drag taking the
// pointer from a press, and the pointer state that gesture code reads.
#include "UiFixture.h"

using namespace engine;
using uitest::Recorder;
using uitest::UiFixture;

namespace {

class Dispatch : public UiFixture {
protected:
    std::vector<std::string> log;
};

TEST_F(Dispatch, EventsGoToTheNearestAncestorWithAHandler) {
    auto* panel = box(root(), "Panel", {0, 0, 400, 400});
    panel->addComponent<Recorder>(&log);
    box(panel, "Icon", {10, 10, 50, 50});  // no handler of its own
    tap({20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(Dispatch, SmallMovesStayAClickLargerOnesBecomeADrag) {
    struct Case {
        float move;  // screen px between press and release
        bool click, dragged;
    };
    const Case cases[] = {{0, true, false}, {9, true, false}, {10, false, true}, {60, false, true}};
    auto* target = box(root(), "T", {0, 0, 400, 400});
    target->addComponent<Recorder>(&log);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.move);
        log.clear();
        drag({100, 100}, {100 + k.move, 100}, 3);
        const bool clicked = std::find(log.begin(), log.end(), "T:click") != log.end();
        const bool began = std::find(log.begin(), log.end(), "T:begin") != log.end();
        EXPECT_EQ(clicked, k.click);
        EXPECT_EQ(began, k.dragged);
        EXPECT_EQ(std::find(log.begin(), log.end(), "T:end") != log.end(), k.dragged);
    }
}

TEST_F(Dispatch, ReleaseOverAnotherTargetIsNoClick) {
    auto* a = box(root(), "A", {0, 0, 100, 100});
    auto* b = box(root(), "B", {300, 0, 100, 100});
    a->addComponent<Recorder>(&log);
    b->addComponent<Recorder>(&log);
    down({50, 50});
    up({350, 50});  // no move events: the pointer jumped, as a scripted tap can
    eng.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up"}));
}

// A button-like press inside a draggable list: once the drag starts the press gets its up and
// never a click; the list gets the drag.
class PressOnly : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
    PD_COMPONENT_NOCLONE(PressOnly)
public:
    explicit PressOnly(std::vector<std::string>* l) : log(l) {}
    void onPointerDown(PointerEventData&) override { log->push_back("press:down"); }
    void onPointerUp(PointerEventData&) override { log->push_back("press:up"); }
    void onPointerClick(PointerEventData&) override { log->push_back("press:click"); }
    std::vector<std::string>* log;
};

class DragOnly : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
    PD_COMPONENT_NOCLONE(DragOnly)
public:
    explicit DragOnly(std::vector<std::string>* l) : log(l) {}
    void onBeginDrag(PointerEventData&) override { log->push_back("list:begin"); }
    void onDrag(PointerEventData& e) override {
        log->push_back("list:drag");
        total += e.delta;
        lastCanvas = e.canvasPosition;
    }
    void onEndDrag(PointerEventData&) override { log->push_back("list:end"); }
    std::vector<std::string>* log;
    Vec2 total, lastCanvas;
};

TEST_F(Dispatch, DragStartingOnAButtonGoesToTheListAndCancelsTheClick) {
    auto* list = box(root(), "List", {0, 0, 600, 600});
    auto* dragger = list->addComponent<DragOnly>(&log);
    box(list, "Button", {100, 100, 100, 100})->addComponent<PressOnly>(&log);
    drag({150, 150}, {150, 350}, 4);
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "press:down");
    EXPECT_EQ(log[1], "press:up");  // the press lets go when the list takes the drag
    EXPECT_EQ(log[2], "list:begin");
    EXPECT_EQ(log.back(), "list:end");
    EXPECT_EQ(std::count(log.begin(), log.end(), "press:click"), 0);
    // Deltas are screen pixels (y down): 200 up the canvas is -200 on screen.
    EXPECT_NEAR(dragger->total.y, -200, 0.01f);
    EXPECT_NEAR(dragger->lastCanvas.y, 350, 0.01f);
}

TEST_F(Dispatch, PointerStateForGestureCode) {
    box(root(), "Any", {0, 0, 100, 100});
    down({10, 10});
    eng.frame();
    EXPECT_TRUE(events->isPointerDown());
    EXPECT_TRUE(events->pointerWentDownThisFrame());
    EXPECT_EQ(events->pointerPosition(), screen({10, 10}));
    eng.frame();
    EXPECT_FALSE(events->pointerWentDownThisFrame());
    up({10, 10});
    eng.frame();
    EXPECT_FALSE(events->isPointerDown());
    EXPECT_TRUE(events->pointerWentUpThisFrame());
}

TEST_F(Dispatch, TargetDestroyedDuringPressDoesNotCrash) {
    auto* t = box(root(), "T", {0, 0, 100, 100});
    t->addComponent<Recorder>(&log);
    down({10, 10});
    eng.frame();
    eng.destroy(t);
    eng.frame();
    move({80, 80});
    up({80, 80});
    eng.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"T:down"}));
}

}  // namespace
