// TutorialNextButton: a hint's own "next" button: moves the tutorial one step on. When
// closeHubPopups is set it also closes the quest and store popups the step was about; with
// openFeature "quest" or "store" it opens that popup first (as the menu's buttons do).
#pragma once

#include <string>

#include "engine/Component.h"

class TutorialNextButton : public engine::Component {
    PD_COMPONENT(TutorialNextButton)
public:
    bool closeHubPopups = false;
    std::string openFeature;
    void OnTapped();
};
