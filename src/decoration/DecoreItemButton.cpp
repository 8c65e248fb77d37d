/*
 * Runs a catalogue item's tap, from the unlock check to placing the item in the scene.
 * RefreshState reads the saved unlock state into isAvailable and the two marks; OnClick then
 * either places the item or starts a video, whose callback unlocks the item and calls OnClick
 * again.
 */
#include "decoration/DecoreItemButton.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "decoration/DecoreCatalogue.h"
#include "decoration/DecoreSceneController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "services/FirebaseEventController.h"
#include "ads/IAdController.h"

const char* DecoreItemButton::GetDecoreItemCategory(int index) {
    static const char* names[] = {"background", "sticker", "bubble_chat", "furniture", "decorate", "events"};
    return index >= 0 && index < 6 ? names[index] : "";
}

// Only AD items have their state read here: 0 keeps the video icon, above 0 makes the item
// available, and 2 also shows the new tag. Others keep isAvailable as it was set.
void DecoreItemButton::RefreshState() {
    if (unlockCondition != ItemConditionType::AD) return;
    const int state = UserData::GetImageItemUnlockState(decoreId, decoreItemIndex);
    isAvailable = state > 0;
    if (auto* ad = objAdIcon.get()) ad->setActive(!isAvailable);
    if (auto* tag = objNewTag.get()) tag->setActive(state == 2);
}

void DecoreItemButton::OnClick() {
    if (!isAvailable) {
        OnAdTapped();
        return;
    }
    if (auto* tag = objNewTag.get(); tag && tag->activeSelf()) {
        // Saving 1 in place of 2 keeps the tag from coming back at the next RefreshState.
        UserData::SetImageItemUnlockState(decoreId, decoreItemIndex, 1);
        tag->setActive(false);
    }
    if (auto* scene = DecoreSceneController::instance()) scene->OnImageItemTapped(decoreId, decoreItemIndex);
}

void DecoreItemButton::OnAdTapped() {
    const std::string id = DecoreCatalogue::baseName(spriteName);
    // The button may be gone when the video ends, so the callback holds a handle and stops if it
    // is empty.
    engine::Handle<DecoreItemButton> self(this);
    adController(engine()).ShowVideo("decore_item_unlock", "item_" + id, [self, id] {
        auto* s = self.get();
        if (!s) return;
        UserData::SetImageItemUnlock(s->decoreId, s->decoreItemIndex, true, false);
        if (auto* gm = GameManagerData::instance()) gm->ShowPopupReceiveItem(s->spriteName);
        // Must be set before OnClick, which would otherwise ask for another video.
        s->isAvailable = true;
        if (auto* ad = s->objAdIcon.get()) ad->setActive(false);
        s->OnClick();
        UserData::setQuestCountAds(UserData::questCountAds() + 1);
        if (auto* fb = s->engine().service<FirebaseEventController>())
            fb->LogEvent("item_unlock", "unlock_type", "ad", "position", "decore_item_unlock", "item_id", id);
    });
}

PD_REGISTER_COMPONENT(DecoreItemButton) {
    bind.field("decoreId", &DecoreItemButton::decoreId)
        .field("decoreItemIndex", &DecoreItemButton::decoreItemIndex)
        .handler("OnClick", &DecoreItemButton::OnClick);
}
