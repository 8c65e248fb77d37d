/*
 * Takes one look from locked, through rewarded videos, to being tried on. UpdateViewData derives
 * the cell's state from UserData, and it must run before taps are handled because OnAdTapped
 * relies on the isUnlocked it stores. The reward path reads UserData afresh instead, since the
 * state may have changed while the video played. Trying a look builds a new doll from it, makes
 * that the selected character and loads the character scene.
 */
#include "dollmaker/WardrobeDollCell.h"

#include "ads/IAdController.h"
#include "core/DollDecoreData.h"
#include "core/GameManagerData.h"
#include "core/ScreenType.h"
#include "core/UserData.h"
#include "core/ports/DecoreScene.h"
#include "core/ports/PopupHub.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/WardrobeLooks.h"
#include "dollmaker/WardrobePopup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "services/FirebaseEventController.h"

namespace {
std::string countText(int a, int n) { return " (" + std::to_string(a) + "/" + std::to_string(n) + ")"; }
}  // namespace

int WardrobeDollCell::GetUnlockAdCount() const {
    return isHalloweenCell ? WardrobeLooks::COUNT_AD_UNLOCK_HALLOWEEN : WardrobeLooks::COUNT_AD_UNLOCK;
}

void WardrobeDollCell::UpdateViewData(bool inHalloweenWardrobe) {
    const int id = premiumCharacterData.characterId;
    const int n = GetUnlockAdCount();
    const int a = UserData::GetAdCountWardrobeCell(id);
    // Either record opens the look: the unlock flag, or a video count that has reached the
    // threshold.
    isUnlocked = UserData::IsPremiumUnlocked(id) || a >= n;
    // The Halloween wardrobe shows its own cells, locked or not. The normal one goes by state
    // alone, so an unlocked Halloween cell appears there too.
    isShowed = inHalloweenWardrobe ? isHalloweenCell : (isUnlocked || premiumCharacterData.canGotInWardrobe);
    gameObject()->setActive(isShowed);
    // Caps the displayed count: with n = 2 and a saved count of 3 the text ends in (2/2).
    const int shown = std::min(a, n);
    if (adText) adText->setText(std::string(TEXT_DEFAULT_AD) + countText(shown, n));
    if (adButtonText) adButtonText->setText("AD" + countText(shown, n));
    if (adText) adText->gameObject()->setActive(!isUnlocked);
    if (adButton) adButton->setActive(!isUnlocked);
    if (tryButton) tryButton->setActive(isUnlocked);
}

void WardrobeDollCell::OnAdTapped() {
    if (isUnlocked) return;
    // The cell may be gone when the video ends, so the callback holds a handle and does nothing if
    // it no longer resolves.
    engine::Handle<WardrobeDollCell> self(this);
    // One video is one reward: a grant reported twice for the same video counts once.
    auto granted = std::make_shared<bool>(false);
    adController(engine()).ShowVideo("popup_wardrobe", "unlock_character_" + std::to_string(premiumCharacterData.characterId),
                                     [self, granted] {
                                         if (*granted) return;
                                         *granted = true;
                                         if (auto* c = self.get()) c->OnVideoRewarded();
                                     });
}

void WardrobeDollCell::OnVideoRewarded() {
    const int id = premiumCharacterData.characterId;
    const int n = GetUnlockAdCount();
    // A late reward for a look that is already open pays and counts nothing.
    if (UserData::IsPremiumUnlocked(id) || UserData::GetAdCountWardrobeCell(id) >= n) {
        UpdateViewData(popupWardrobe ? popupWardrobe->isHalloweenShow : isHalloweenCell);
        return;
    }
    // The count is raised first and the result decides the reward. With n = 2, the first video
    // gives 1 and pays 100 coins; the second gives 2 and opens the look without paying coins.
    const int a = UserData::IncreaseAdCountWardrobe(id);
    if (a < n)
        WardrobeLooks::PayCoins(engine(), COIN_PER_VIDEO, "popup_wardrobe");
    else
        UnlockData();
    // Runs after the unlock so that the buttons swap from video to try. The popup's mode decides
    // visibility; without a popup the cell's own kind stands in.
    UpdateViewData(popupWardrobe ? popupWardrobe->isHalloweenShow : isHalloweenCell);
    UserData::setQuestCountAds(UserData::questCountAds() + 1);
}

void WardrobeDollCell::UnlockData() {
    // The grant does not depend on the popup: if the wardrobe is gone, the look still opens and
    // only the received display is skipped.
    WardrobeLooks::Grant(engine(), premiumCharacterData, "wardrobe");
    if (auto* w = popupWardrobe.get()) w->ShowPopupReceive(*this);
}

void WardrobeDollCell::OnTryTapped() {
    // Set here and not in TryData, so calling TryData directly leaves the flag as it was.
    if (auto* gm = GameManagerData::instance()) gm->isTryingWardrobe = true;
    TryData();
}

void WardrobeDollCell::TryData() {
    auto* gm = GameManagerData::instance();
    if (!gm) return;
    auto doll = std::make_shared<DollDecoreData>();
    doll->listSelectedItemId = premiumCharacterData.itemIds;
    // Forces exactly 21 entries: a shorter list is padded with -1, a longer one is cut.
    doll->listSelectedItemId.resize(21, -1);
    doll->SetHairColor(premiumCharacterData.hairColor);
    gm->SetSelectedCharacter(doll);
    if (auto* hub = engine().service<IPopupHub>()) hub->HidePopup("PopupWardrobe");
    if (auto* scene = IDecoreScene::current()) scene->SaveData();
    if (auto* fb = engine().service<FirebaseEventController>())
        fb->LogEvent("wardrobe_try", "wardrobe_id", std::to_string(premiumCharacterData.characterId));
    // The delayed callback captures the engine pointer and not this cell, so it does not depend on
    // the cell still existing.
    engine::Engine* e = &engine();
    gm->ShowLoadingPopup(0.8f, [e] { e->loadScene(ScreenType::character); });
}

// Call this after UpdateViewData, which would switch some of these parts on again according to the
// unlock state.
void WardrobeDollCell::ShowAsReceived() {
    if (adText) adText->gameObject()->setActive(false);
    if (adButton) adButton->setActive(false);
    if (tryButton) tryButton->setActive(false);
}

// Passes each handle of the cell through the id map, so that a copy can point at its own parts. A
// handle field added to the class needs a line here as well.
void WardrobeDollCell::remapHandles(const std::function<engine::HandleTable::Id(engine::HandleTable::Id)>& map) {
    auto remap = [&](auto& h) {
        using T = std::remove_pointer_t<decltype(h.get())>;
        // The cast gives null when the mapped id resolves to nothing or to an object of another
        // type.
        h = dynamic_cast<T*>(engine::HandleTable::resolve(map(h.id())));
    };
    remap(adButton);
    remap(tryButton);
    remap(adText);
    remap(adButtonText);
    remap(txtName);
    remap(characterImage);
    remap(popupWardrobe);
}

PD_REGISTER_COMPONENT(WardrobeDollCell) {
    bind.field("adButton", &WardrobeDollCell::adButton)
        .field("tryButton", &WardrobeDollCell::tryButton)
        .field("adText", &WardrobeDollCell::adText)
        .field("adButtonText", &WardrobeDollCell::adButtonText)
        .field("txtName", &WardrobeDollCell::txtName)
        .field("characterImage", &WardrobeDollCell::characterImage)
        .field("isHalloweenCell", &WardrobeDollCell::isHalloweenCell)
        .handler("OnAdTapped", &WardrobeDollCell::OnAdTapped)
        .handler("OnTryTapped", &WardrobeDollCell::OnTryTapped);
}
