// SdlEventPump: turns SDL window events into the game's input events and application
// notifications (minimise = pause, restore = resume, focus lost/gained, close = quit).
// The mouse acts as one touch; positions are scaled to the renderer's output pixels.
#pragma once

namespace engine {
class Engine;
class InputQueue;
}  // namespace engine

namespace platform {

class SdlEventPump {
public:
    SdlEventPump(engine::Engine& engine, engine::InputQueue& queue) : engine_(engine), queue_(queue) {}
    // Drains SDL's queue; returns false once the window was closed.
    bool pump();
    // Window size to output size ratio (HiDPI), set by the app after creating the window.
    void setPixelScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    // True once after the window's pixels were lost or its size changed (it must be redrawn).
    bool takeExposed() {
        const bool e = exposed_;
        exposed_ = false;
        return e;
    }

private:
    engine::Engine& engine_;
    engine::InputQueue& queue_;
    float scaleX_ = 1, scaleY_ = 1;
    bool buttonDown_ = false;
    bool paused_ = false;
    bool exposed_ = false;
};

}  // namespace platform
