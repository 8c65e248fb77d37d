/*
 * Replays the no-video toast and binds the canvas's fields and handler to their layout names.
 */
#include "services/KpCanvas.h"

#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"

void KpCanvas::ShowToastNoVideo() {
    engine::GameObject* toast = goToastNoVideo.get();
    if (!toast) return;
    // Off first, so a toast that is still showing starts again.
    toast->setActive(false);
    toast->setActive(true);
}

PD_REGISTER_COMPONENT(KpCanvas) {
    bind.field("PopupLoading", &KpCanvas::PopupLoading)
        .field("goToastNoVideo", &KpCanvas::goToastNoVideo)
        .handler("ShowToastNoVideo", &KpCanvas::ShowToastNoVideo);
}
