/*
 * Keeps one process-wide state behind static accessors. The safe area follows the full screen
 * until setSafeArea() marks it as custom; from then on it is only clipped, until clearSafeArea()
 * or reset().
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
struct ScreenState {
    int w = 1080, h = 1920;
    bool customSafe = false;
    Rect safe{0, 0, 1080, 1920};
    float reservedTop = 0, reservedBottom = 0;
    bool platformReserves = false;
};
ScreenState& state() {
    static ScreenState s;
    return s;
}
Rect clipToScreen(Rect r) { return Rect::intersect(r, {0, 0, float(state().w), float(state().h)}); }
}  // namespace

int Screen::width() { return state().w; }
int Screen::height() { return state().h; }

void Screen::setSize(int w, int h) {
    auto& s = state();
    // At least one pixel each way, so callers can divide by the size.
    s.w = w > 0 ? w : 1;
    s.h = h > 0 ? h : 1;
    // Clipping a custom area is lasting: one cut from 1080 to 500 wide by a smaller screen stays
    // 500 when the screen grows back.
    s.safe = s.customSafe ? clipToScreen(s.safe) : Rect{0, 0, float(s.w), float(s.h)};
}

Rect Screen::safeArea() { return state().safe; }

void Screen::setSafeArea(Rect pixels) {
    state().customSafe = true;
    state().safe = clipToScreen(pixels);
}

void Screen::clearSafeArea() {
    auto& s = state();
    s.customSafe = false;
    s.safe = {0, 0, float(s.w), float(s.h)};
}

bool Screen::hasNotch() {
    const auto& s = state();
    return s.safe.w < float(s.w) || s.safe.h < float(s.h);
}

void Screen::setReservedStrips(float top, float bottom) {
    auto& s = state();
    const float h = float(s.h);
    // Each strip gets at most half the current height, 960 of 1920, so the two can't overlap at
    // that height.
    s.reservedTop = std::clamp(top, 0.0f, h / 2);
    s.reservedBottom = std::clamp(bottom, 0.0f, h / 2);
}

float Screen::reservedTop() { return state().reservedTop; }
float Screen::reservedBottom() { return state().reservedBottom; }
void Screen::setPlatformReservesStrips(bool on) { state().platformReserves = on; }
bool Screen::platformReservesStrips() { return state().platformReserves; }

void Screen::reset() {
    state() = ScreenState{};
}

}  // namespace engine
