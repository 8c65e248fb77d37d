/*
 * Runs a hint's next button: closes popups, opens one if asked, then moves the tutorial on.
 */
#include "ui/tutorial/TutorialNextButton.h"

#include "core/ports/PopupHub.h"
#include "engine/Engine.h"
#include "engine/layout/RegisterComponent.h"
#include "ui/MainButtonBridge.h"
#include "ui/tutorial/TutorialManager.h"

void TutorialNextButton::OnTapped() {
    // Closing comes before opening, so a button set to do both still ends with its popup open.
    if (closeHubPopups)
        if (auto* hub = engine().service<IPopupHub>()) {
            hub->HideCached(HubPopup::Quest);
            hub->HideCached(HubPopup::Store);
        }
    if (openFeature == "quest")
        MainButtonBridge::OpenQuest();
    else if (openFeature == "store")
        MainButtonBridge::OpenStore();
    // Last, so the next step looks for its target after the popup has been asked to open. The call
    // changes nothing while the tutorial has not started.
    if (auto* manager = TutorialManager::instance()) manager->NextTutorialStep();
}

PD_REGISTER_COMPONENT(TutorialNextButton) {
    bind.field("closeHubPopups", &TutorialNextButton::closeHubPopups)
        .field("openFeature", &TutorialNextButton::openFeature).handler("OnTapped", &TutorialNextButton::OnTapped);
}
