/*
 * Forwards the ad layer's cover and toast requests to the shared canvas. Each step checks for
 * null, so a missing canvas or popup turns a request into a no-op.
 */
#include "services/KpCommonCover.h"

#include "services/KpCanvas.h"
#include "services/KpCommon.h"
#include "services/KpPopupLoading.h"

void KpCommonCover::ShowLoading(bool isHasIconAd, float timeOut) {
    if (KpCanvas* ui = KpCommon::UI(engine_))
        if (KpPopupLoading* cover = ui->PopupLoading.get()) cover->ShowLoading(isHasIconAd, timeOut);
}

void KpCommonCover::HideLoading() {
    if (KpCanvas* ui = KpCommon::UI(engine_))
        if (KpPopupLoading* cover = ui->PopupLoading.get()) cover->HideLoading();
}

bool KpCommonCover::IsLoadingShown() const {
    // Looks for an existing instance first, so merely asking does not build KpCommon; the answer
    // is then false.
    KpCommon* k = KpCommon::instance();
    KpCanvas* ui = k ? KpCommon::UI(engine_) : nullptr;
    KpPopupLoading* cover = ui ? ui->PopupLoading.get() : nullptr;
    return cover && cover->IsShown();
}

void KpCommonCover::ShowNoVideoToast() {
    if (KpCanvas* ui = KpCommon::UI(engine_)) ui->ShowToastNoVideo();
}
