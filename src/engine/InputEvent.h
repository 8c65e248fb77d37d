// InputEvent: what the platform (window events) and the automation driver feed into the game.
// Positions are screen pixels, y down, origin top-left of the window / offscreen target.
// The mouse acts as one touch (pointer id 0).
#pragma once

#include <deque>
#include <string>

#include "engine/Math.h"

namespace engine {

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,        // delta in `delta` (lines; positive = away from the user)
    TextInput,    // committed UTF-8 text
    TextEditing,  // IME composition in progress (text, not yet committed)
    KeyDown,
};

enum class Key { Unknown, Return, Backspace, Escape, Left, Right, Delete, Tab };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    Vec2 position;  // screen pixels, y down
    Vec2 delta;
    int pointerId = 0;
    std::string text;
    Key key = Key::Unknown;
};

// Events wait here until the input system takes them in the Input phase of the next frame.
class InputQueue {
public:
    void push(InputEvent e) { events_.push_back(std::move(e)); }
    bool empty() const { return events_.empty(); }
    InputEvent pop() {
        InputEvent e = std::move(events_.front());
        events_.pop_front();
        return e;
    }
    size_t size() const { return events_.size(); }

private:
    std::deque<InputEvent> events_;
};

}  // namespace engine
