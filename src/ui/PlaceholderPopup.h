// PlaceholderPopup: the popup shown for a feature that is not in the game yet. It builds its
// own backdrop, panel, title, picture, a line saying what the popup will hold and a close
// button, and hands the panel and backdrop to the AnimationPopup on the same object (list it
// before the AnimationPopup in the layout so it is built first).
#pragma once

#include <string>

#include "engine/Component.h"

class PlaceholderPopup : public engine::Component {
    PD_COMPONENT(PlaceholderPopup)
public:
    std::string title;
    std::string message;
    std::string icon;  // a sprite name, may be empty

    void Close();
    void awake() override;
};
