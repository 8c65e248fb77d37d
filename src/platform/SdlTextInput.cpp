/*
 * Hands the field's rectangle to SDL, cut to whole numbers, before text input starts, so that the
 * system can place its candidate window.
 */
#include "platform/SdlTextInput.h"

#include <SDL.h>

namespace platform {

void SdlTextInput::start(engine::Rect r) {
    SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlTextInput::stop() { SDL_StopTextInput(); }

}  // namespace platform
