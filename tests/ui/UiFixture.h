// A small UI world for the toolkit tests: an engine on a simulated 60 fps clock with an input
// queue, the event system and the layout rebuilder, a pixel canvas (canvas units = screen
// pixels, y flipped) and helpers to place boxes and feed pointer / key events.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/InputEvent.h"
#include "engine/layout/LayoutRebuilder.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"

namespace uitest {

constexpr int kScreenW = 1000, kScreenH = 1000;

// Records every pointer event it gets as "<object>:<event>".
class Recorder : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler {
    PD_COMPONENT_NOCLONE(Recorder)
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void onPointerDown(engine::PointerEventData&) override { add("down"); }
    void onPointerUp(engine::PointerEventData&) override { add("up"); }
    void onPointerClick(engine::PointerEventData&) override { add("click"); }
    void onBeginDrag(engine::PointerEventData&) override { add("begin"); }
    void onDrag(engine::PointerEventData& e) override {
        add("drag");
        lastDelta = e.delta;
    }
    void onEndDrag(engine::PointerEventData&) override { add("end"); }
    engine::Vec2 lastDelta;

private:
    void add(const char* what) { log_->push_back(gameObject()->name() + ":" + what); }
    std::vector<std::string>* log_;
};

class UiFixture : public ::testing::Test {
public:  // case tables reach in through lambdas
    void SetUp() override {
        engine::Screen::reset();
        engine::Screen::setSize(kScreenW, kScreenH);
        queue = std::make_shared<engine::InputQueue>();
        eng.setService(queue);
        events = eng.addSystem<engine::EventSystem>(eng);
        layout = eng.addSystem<engine::LayoutRebuilder>(&eng);
        canvas = makeCanvas("Canvas");
    }
    void TearDown() override { engine::Screen::reset(); }

    engine::Canvas* makeCanvas(const char* name, int sortingOrder = 0) {
        auto* go = eng.createObject(name);
        auto* c = go->addComponent<engine::Canvas>();
        c->setScaleMode(engine::ScaleMode::ConstantPixelSize);
        c->setSortingOrder(sortingOrder);
        c->refresh();
        return c;
    }

    // A rect child with its bottom-left corner at (r.x, r.y) of the parent and size (r.w, r.h).
    engine::GameObject* rectAt(engine::GameObject* parent, const std::string& name, engine::Rect r) {
        auto* go = eng.createObject(name, parent);
        auto& t = go->transform();
        t.setRect(true);
        t.setAnchors({0, 0}, {0, 0});
        t.setPivot({0, 0});
        t.setAnchoredPosition({r.x, r.y});
        t.setSizeDelta({r.w, r.h});
        return go;
    }
    // rectAt with a solid image (a raycast target).
    engine::GameObject* box(engine::GameObject* parent, const std::string& name, engine::Rect r) {
        auto* go = rectAt(parent, name, r);
        go->addComponent<engine::Image>();
        return go;
    }
    engine::GameObject* root() { return canvas->gameObject(); }

    // Canvas point (y-up) -> screen pixels (y-down).
    static engine::Vec2 screen(engine::Vec2 canvasPt) { return {canvasPt.x, kScreenH - canvasPt.y}; }

    void push(engine::InputEventType type, engine::Vec2 canvasPt, int id = 0) {
        engine::InputEvent e;
        e.type = type;
        e.position = screen(canvasPt);
        e.pointerId = id;
        queue->push(e);
    }
    void down(engine::Vec2 p, int id = 0) { push(engine::InputEventType::PointerDown, p, id); }
    void move(engine::Vec2 p, int id = 0) { push(engine::InputEventType::PointerMove, p, id); }
    void up(engine::Vec2 p, int id = 0) { push(engine::InputEventType::PointerUp, p, id); }
    void tap(engine::Vec2 p) {
        down(p);
        up(p);
        eng.frame();
    }
    void text(const std::string& t, engine::InputEventType type = engine::InputEventType::TextInput) {
        engine::InputEvent e;
        e.type = type;
        e.text = t;
        queue->push(e);
    }
    void key(engine::Key k) {
        engine::InputEvent e;
        e.type = engine::InputEventType::KeyDown;
        e.key = k;
        queue->push(e);
    }
    // A drag from a to b in `steps` moves, one frame per move.
    void drag(engine::Vec2 a, engine::Vec2 b, int steps, bool release = true) {
        down(a);
        eng.frame();
        for (int i = 1; i <= steps; ++i) {
            move(engine::Vec2::lerp(a, b, float(i) / steps));
            eng.frame();
        }
        if (release) {
            up(b);
            eng.frame();
        }
    }

    engine::Engine eng{std::make_shared<engine::SimulatedClock>(1.0 / 60)};
    std::shared_ptr<engine::InputQueue> queue;
    engine::EventSystem* events = nullptr;
    engine::LayoutRebuilder* layout = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
