/*
 * Handles both answers to the skip question: each closes the popup, and yes then asks the game
 * manager, if there is one, to force the skip.
 */
#include "ui/tutorial/PopupSkipTutorial.h"

#include "core/GameManagerData.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "ui/PopupClose.h"

void PopupSkipTutorial::OnYesTapped() {
    ClosePopup(*gameObject());
    if (auto* gm = GameManagerData::instance()) gm->ForceSkipTutorial();
}

void PopupSkipTutorial::OnNoTapped() { ClosePopup(*gameObject()); }

PD_REGISTER_COMPONENT(PopupSkipTutorial) {
    bind.handler("OnYesTapped", &PopupSkipTutorial::OnYesTapped).handler("OnNoTapped", &PopupSkipTutorial::OnNoTapped);
}
