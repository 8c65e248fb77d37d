// SavingNotice: a small strip over every screen that tells the player while progress is not
// being saved (the disk is full or cannot be written, or this run cannot save at all), and
// goes away once everything is on disk again. It also gives the preference store its regular
// chores (retrying waiting writes, finishing the background integrity check), every couple of
// seconds of real time. Lives on the game manager's object for the whole run; the strip is the
// layout "Overlays/SavingNotice", loaded the first time it is needed.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class SavingNotice : public engine::Component {
    PD_COMPONENT(SavingNotice)
public:
    static constexpr float kCheckSeconds = 2;
    static constexpr const char* kLayout = "Overlays/SavingNotice";
    static constexpr const char* kPausedText =
        "Saving is paused: the device cannot store your progress right now. Everything is kept and will be "
        "saved as soon as it can.";
    static constexpr const char* kOffText =
        "Saving is off: progress made in this session will not be kept.";

    void start() override;
    void update() override;
    // Runs the store's chores and shows or hides the strip at once.
    void Refresh();

    bool isShowing() const;
    const std::string& shownText() const { return shownText_; }

private:
    engine::GameObject* strip();
    float sinceCheck_ = 0;
    engine::Handle<engine::GameObject> strip_;
    bool layoutTried_ = false;
    std::string shownText_;
};
