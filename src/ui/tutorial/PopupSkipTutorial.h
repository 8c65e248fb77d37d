// PopupSkipTutorial: "Skip the tutorial?" Yes ends it for good (the game manager stores it as
// finished and reloads the scene); No closes the question.
#pragma once

#include "engine/Component.h"

class PopupSkipTutorial : public engine::Component {
    PD_COMPONENT(PopupSkipTutorial)
public:
    void OnYesTapped();
    void OnNoTapped();
};
