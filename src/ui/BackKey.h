// The back key (Escape, the phone's back button) steps back the way a tap would:
//   1. When a popup is on top (the topmost thing under the screen's centre belongs to it), its
//      dismiss button is pressed: the one marked BackKeyButton, else the first active one named
//      ButtonClose, Close, ButtonBack, ButtonCancel or ButtonNotNow. So the popup closes with
//      the sound, events and callbacks of its own close button.
//      A question without such a button (only Yes / No) is put away unanswered: its "No" may
//      mean "leave without saving", which a stray back press must never choose.
//      A popup with neither (a reward to take, a chest to open) stays.
//   2. Otherwise the screen's own back button (marked BackKeyButton) is pressed.
// A button is pressed only when a tap at its centre would reach it: while a tutorial hint, an
// ad or the loading overlay covers the screen, or a popup animates, the key does nothing.
#pragma once

namespace engine {
class Engine;
}

enum class BackKeyAction { Nothing, PressedPopupButton, PutAwayQuestion, PressedScreenButton };

// What one press of the back key does now.
BackKeyAction handleBackKey(engine::Engine& engine);

// Makes the back key call handleBackKey (the engine's BackKey service).
void installBackKey(engine::Engine& engine);
