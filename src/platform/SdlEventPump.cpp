/*
 * Empties SDL's event queue in one call and sends what it finds two ways: pointer, text and key
 * events go into the input queue for later, while pause and focus changes are told to the engine
 * at once, during the pump. Lost pixels and size changes only raise a flag, which stays up until
 * takeExposed() collects it, so several in a row lead to one redraw. Mouse positions are
 * multiplied by the pixel scale, so that must be set before the first pump for the positions to
 * match the output.
 */
#include "platform/SdlEventPump.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/InputEvent.h"

namespace platform {

using engine::InputEvent;
using engine::InputEventType;

bool SdlEventPump::pump() {
    // Local to this call: false is returned only by the pump that meets SDL_QUIT, so the caller
    // has to act on it then. The events behind it are still handled.
    bool open = true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        InputEvent e;
        switch (ev.type) {
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Other buttons are dropped, since the mouse stands for a single touch.
                if (ev.button.button != SDL_BUTTON_LEFT) break;
                e.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp;
                e.position = {ev.button.x * scaleX_, ev.button.y * scaleY_};
                buttonDown_ = ev.type == SDL_MOUSEBUTTONDOWN;
                queue_.push(e);
                break;
            case SDL_MOUSEMOTION:
                e.type = InputEventType::PointerMove;
                e.position = {ev.motion.x * scaleX_, ev.motion.y * scaleY_};
                // Movement is scaled like the position, so the two stay in the same unit.
                e.delta = {ev.motion.xrel * scaleX_, ev.motion.yrel * scaleY_};
                queue_.push(e);
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The wheel position comes from SDL's current mouse state, in window units like
                // the other events. The delta below counts wheel steps, not pixels, and is
                // therefore not scaled.
                SDL_GetMouseState(&mx, &my);
                e.type = InputEventType::Wheel;
                e.position = {mx * scaleX_, my * scaleY_};
                e.delta = {static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y)};
                queue_.push(e);
                break;
            }
            case SDL_TEXTINPUT:
                e.type = InputEventType::TextInput;
                e.text = ev.text.text;
                queue_.push(e);
                break;
            case SDL_TEXTEDITING:
                e.type = InputEventType::TextEditing;
                e.text = ev.edit.text;
                queue_.push(e);
                break;
            case SDL_KEYDOWN:
                e.type = InputEventType::KeyDown;
                switch (ev.key.keysym.sym) {
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: e.key = engine::Key::Return; break;
                    case SDLK_BACKSPACE: e.key = engine::Key::Backspace; break;
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK:
                        // One press is one step back, however long the key is held.
                        if (ev.key.repeat) continue;
                        e.key = engine::Key::Escape;
                        break;
                    case SDLK_LEFT: e.key = engine::Key::Left; break;
                    case SDLK_RIGHT: e.key = engine::Key::Right; break;
                    case SDLK_DELETE: e.key = engine::Key::Delete; break;
                    case SDLK_TAB: e.key = engine::Key::Tab; break;
                    default: break;
                }
                // Typed characters arrive as SDL_TEXTINPUT, so only the editing and navigation
                // keys named above matter here.
                if (e.key != engine::Key::Unknown) queue_.push(e);
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // paused_ pairs the messages: a second minimise sends nothing, and neither
                        // does a restore without a pause before it, such as a maximised window
                        // going back to its normal size.
                        if (!paused_) engine_.sendApplicationPause(true);
                        paused_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        if (paused_) engine_.sendApplicationPause(false);
                        paused_ = false;
                        exposed_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: engine_.sendApplicationFocus(false); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.sendApplicationFocus(true); break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        exposed_ = true;
                        break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    return open;
}

}  // namespace platform
