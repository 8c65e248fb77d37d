// Screen: the global size of the game's screen in pixels and its safe area (the part not hidden
// by a notch or rounded corners). Pixels, y-down, origin top-left like pointer events.
// The platform (or the renderer, from its device) sets the size; tests set both to simulate
// phones and tablets. Main thread only.
#pragma once

#include "engine/Math.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static Vec2 size() { return {float(width()), float(height())}; }
    // Resizing keeps a safe area set with setSafeArea (clipped to the screen); otherwise the safe
    // area follows the full screen.
    static void setSize(int w, int h);
    // Safe area in screen pixels (y-down). Defaults to the whole screen.
    static Rect safeArea();
    static void setSafeArea(Rect pixels);
    static void clearSafeArea();  // back to the whole screen
    static bool hasNotch();       // the safe area is smaller than the screen
    // Strips along the top and bottom edge (pixels) taken by views of the platform that sit over
    // the game, such as an ad banner. Root canvases lay themselves out in the rest of the screen
    // unless they cover the strips themselves (Canvas::setCoversReservedStrips). 0 by default.
    static void setReservedStrips(float top, float bottom);
    static float reservedTop();
    static float reservedBottom();
    // Whether this platform's banner takes its strip beside the game (the desktop's test ad
    // network) rather than sitting over it (a phone's ad view): then screens need not make room.
    static void setPlatformReservesStrips(bool on);
    static bool platformReservesStrips();
    // 1080x1920, no notch (test fixtures call it between cases).
    static void reset();
};

}  // namespace engine
