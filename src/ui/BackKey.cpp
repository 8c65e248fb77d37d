/*
 * Turns one back press into at most one button press or popup close. handleBackKey raycasts the
 * screen's centre and uses popupOf to find the popup that owns the hit; dismissButton then picks
 * its button, with isQuestion as the fallback. With no popup there, it tries the marked screen
 * buttons. reachable raycasts again at a button's centre, so whatever would stop a tap stops the
 * key too.
 */
#include "ui/BackKey.h"

#include <array>
#include <memory>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ui/AnimationPopup.h"
#include "ui/BackKeyButton.h"
#include "ui/PopupClose.h"

namespace {

// The order is the priority: an available Close wins over ButtonCancel wherever the two stand in
// the popup.
constexpr std::array<std::string_view, 5> kDismissNames = {"ButtonClose", "Close", "ButtonBack", "ButtonCancel",
                                                            "ButtonNotNow"};

// The popup an object belongs to (the nearest enabled AnimationPopup above it).
AnimationPopup* popupOf(engine::GameObject* obj) {
    // Starts at the object itself; a null object, from a raycast that hit nothing, gives no popup.
    for (auto* o = obj; o; o = o->parent())
        if (auto* a = o->getComponent<AnimationPopup>(); a && a->isActiveAndEnabled()) return a;
    return nullptr;
}

// True when a tap at the button's centre would land on it (nothing covers it).
bool reachable(engine::EventSystem& events, engine::Button& button) {
    engine::GameObject* obj = button.gameObject();
    if (!obj->activeInHierarchy() || !button.isInteractable() || !obj->transform().isRect()) return false;
    const auto* canvas = obj->getComponentInParent<engine::Canvas>();
    if (!canvas) return false;
    engine::Vec2 c[4];
    obj->transform().worldCorners(c);
    // Opposite corners average to the centre: (100, 200) and (300, 260) give (200, 230), which the
    // canvas matrix then turns into screen coordinates.
    const engine::Vec2 centre = canvas->canvasToScreenMatrix().apply((c[0] + c[2]) * 0.5f);
    engine::GameObject* hit = events.raycast(centre).object;
    // A hit on a child, such as the button's label, counts as a hit on the button.
    return hit && (hit == obj || hit->isChildOf(obj));
}

engine::Button* dismissButton(engine::EventSystem& events, AnimationPopup& popup) {
    auto buttons = popup.gameObject()->getComponentsInChildren<engine::Button>(false);
    // The search below the popup also finds buttons of a popup nested in it; comparing popupOf
    // leaves those out.
    auto ownButton = [&](engine::Button* b) { return popupOf(b->gameObject()) == &popup && reachable(events, *b); };
    for (auto* b : buttons)
        if (b->gameObject()->getComponent<BackKeyButton>() && ownButton(b)) return b;
    for (std::string_view name : kDismissNames)
        for (auto* b : buttons)
            if (b->gameObject()->name() == name && ownButton(b)) return b;
    return nullptr;
}

// Only recognises a question by its own ButtonNo. Reachability is not tested, since that button is
// not going to be pressed.
bool isQuestion(AnimationPopup& popup) {
    for (auto* b : popup.gameObject()->getComponentsInChildren<engine::Button>(false))
        if (b->gameObject()->name() == "ButtonNo" && popupOf(b->gameObject()) == &popup) return true;
    return false;
}

}  // namespace

BackKeyAction handleBackKey(engine::Engine& engine) {
    auto* events = engine.system<engine::EventSystem>();
    if (!events) return BackKeyAction::Nothing;
    const engine::Vec2 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    if (AnimationPopup* popup = popupOf(events->raycast(centre).object)) {
        // Returning here, instead of going on, keeps the press from reaching a screen button
        // behind the moving popup.
        if (!popup->isAnimationCompleted()) return BackKeyAction::Nothing;
        if (engine::Button* b = dismissButton(*events, *popup)) {
            b->press();
            return BackKeyAction::PressedPopupButton;
        }
        if (isQuestion(*popup)) {
            ClosePopup(*popup->gameObject());
            return BackKeyAction::PutAwayQuestion;
        }
        // A popup that offers no way out also ends the search, so the screen behind it does not
        // react.
        return BackKeyAction::Nothing;
    }
    for (auto* marker : engine.findObjectsOfType<BackKeyButton>(false)) {
        auto* b = marker->gameObject()->getComponent<engine::Button>();
        // Markers inside a popup are skipped: this pass is for the screen's own buttons, even when
        // a popup lies away from the centre.
        if (!b || popupOf(marker->gameObject()) || !reachable(*events, *b)) continue;
        b->press();
        return BackKeyAction::PressedScreenButton;
    }
    return BackKeyAction::Nothing;
}

void installBackKey(engine::Engine& engine) {
    engine.setService(std::make_shared<engine::BackKey>(engine::BackKey{[&engine] { handleBackKey(engine); }}));
}
