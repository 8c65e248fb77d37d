// The driver's tap in process: a tap that closes the popup it landed on (the hit object and the
// target are gone when the answer is written) still answers where it landed and that it got there.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/InputEvent.h"
#include "engine/driver/Driver.h"

using namespace engine;
using nlohmann::json;

namespace {

// Closes its popup (its parent) when a pointer is released, like a close button.
class CloseOnRelease : public Component {
    PD_COMPONENT(CloseOnRelease)
public:
    void update() override {
        auto* q = engine().service<InputQueue>();
        while (q && !q->empty())
            if (q->pop().type == InputEventType::PointerUp) engine().destroy(gameObject()->parent());
    }
};

}  // namespace

TEST(DriverTap, ATapThatClosesItsPopupStillAnswersWhatItReached) {
    Engine engine(std::make_shared<SimulatedClock>(1.0 / 60));
    engine.setService(std::make_shared<InputQueue>());
    GameObject* popup = engine.createObject("Popup");
    GameObject* close = engine.createObject("Close", popup);
    close->addComponent<CloseOnRelease>();
    GameObject* label = engine.createObject("Label", close);
    const Handle<GameObject> popupHandle(popup);

    DriverHooks hooks;
    hooks.screenRect = [](const GameObject&) { return std::optional<Rect>(Rect{10, 10, 20, 20}); };
    hooks.raycast = [label](Vec2) { return label; };  // the label on the button takes the hit
    Driver driver(engine, hooks);
    engine.frame();

    const json a = driver.handle({{"cmd", "tap"}, {"path", "Popup/Close"}});
    EXPECT_EQ(a["ok"], true) << a.dump();
    EXPECT_EQ(a["hit"], "Popup/Close/Label");
    EXPECT_EQ(a["reached"], true);
    EXPECT_FALSE(popupHandle.alive());
}
