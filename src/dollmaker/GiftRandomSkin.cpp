/*
 * Runs the gift popup from opening to reward. onEnable blanks the panels and schedules
 * RefreshReward, which picks the look panel or the coin panel by whether premiumCharacter is set;
 * the tap handlers use the same test. A tap asks for a rewarded video, whose callback leads to
 * OnVideoRewarded or OnCoinRewarded, where coins are paid and ad counts raised. When a look's
 * count reaches its target, UnlockData grants it, and TryData can then carry it to the character
 * scene.
 */
#include "dollmaker/GiftRandomSkin.h"

#include <memory>

#include "ads/IAdController.h"
#include "core/DollDecoreData.h"
#include "core/GameManagerData.h"
#include "core/ScreenType.h"
#include "core/UserData.h"
#include "core/ports/DecoreScene.h"
#include "core/ports/PopupHub.h"
#include "core/ports/RemoteConfig.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/GiftRandomController.h"
#include "dollmaker/WardrobeLooks.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "services/FirebaseEventController.h"
#include "ui/PopupClose.h"

using namespace engine;

namespace {
std::string countText(int a, int n) { return " (" + std::to_string(a) + "/" + std::to_string(n) + ")"; }
void setActive(const Handle<GameObject>& h, bool on) {
    if (auto* o = h.get()) o->setActive(on);
}
}  // namespace

void GiftRandomSkin::onEnable() {
    setActive(objTitle, true);
    setActive(objPopupReceive, false);
    setActive(objSkinPopup, false);
    setActive(objCoinPopup, false);
    cancelInvoke();
    setActive(objButtonTry, false);
    // The opener fills in premiumCharacter and isHalloween after showing the popup, so the panels
    // wait this long; an immediate refresh would read the values of the previous opening. The
    // cancelInvoke above drops a refresh still pending from then.
    invoke("RefreshReward", 0.05f, [this] { RefreshReward(); });
}

// Resumes the schedule that OnGiftTapped parked. Doing it here rather than in OnCloseTapped also
// covers a popup hidden by other means.
void GiftRandomSkin::onDisable() {
    if (auto* g = giftController.get()) g->UpdateNextTime();
}

void GiftRandomSkin::RefreshReward() {
    if (titleText) titleText->setText(isHalloween ? TEXT_TITLE_HALLOWEEN : TEXT_TITLE_REWARD);
    if (!premiumCharacter) {
        // Without a config service the amount stays at its present value, 200 at first.
        if (auto* rc = engine().service<IRemoteConfig>()) coinReward = rc->configValues().random_gift_coin_reward;
        if (coinText) coinText->setText("+" + std::to_string(coinReward));
        setActive(objCoinPopup, true);
        setActive(objSkinPopup, false);
        return;
    }
    setActive(objSkinPopup, true);
    setActive(objCoinPopup, false);
    const PremiumDollScriptable& look = *premiumCharacter;
    if (auto* doll = characterImage.get()) {
        if (!doll->hasLayers()) doll->buildLayers();
        std::vector<int> ids = look.itemIds;
        doll->UpdateSkinWithData(ids, look.hairColor);
    }
    // Icons in reverse order; every image past the look's icons hides its frame (a popup used
    // before for a look with more icons must not show them).
    const auto& sprites = look.rewardItemsSprite;
    // With three icons and five images, image 0 gets icon 2, image 2 gets icon 0, and the frames
    // of images 3 and 4 are hidden. With more icons than images, the first icons of the list are
    // not shown.
    for (size_t k = 0; k < listItemImages.size(); ++k) {
        Image* img = listItemImages[k].get();
        if (!img) continue;
        GameObject* frame = img->gameObject()->parent();
        const bool has = k < sprites.size();
        if (has) img->setSprite(sprites[sprites.size() - 1 - k]);
        if (frame) frame->setActive(has);
    }
    RefreshTextAdCount();
}

// The Halloween flag wins over the look's own count, so the text and the unlock test both ask this
// method and agree on the target.
int GiftRandomSkin::GetUnlockAdCount() const {
    if (isHalloween) return HALLOWEEN_AD_COUNT;
    if (!premiumCharacter) return WardrobeLooks::COUNT_AD_UNLOCK;
    // A seasonal look offered by the box keeps its own count.
    return WardrobeLooks::AdsToUnlock(*WardrobeLooks::shared(engine().resources()),
                                      premiumCharacter->characterId);
}

void GiftRandomSkin::RefreshTextAdCount() {
    if (!premiumCharacter) return;
    const int n = GetUnlockAdCount();
    // The cap matters when the stored count is above the target: 3 videos against a target of 2
    // show as (2/2).
    const int a = std::min(UserData::GetAdCountWardrobeCell(premiumCharacter->characterId), n);
    if (adText) {
        adText->setText(std::string(TEXT_DEFAULT_AD) + countText(a, n));
        adText->gameObject()->setActive(true);
    }
    if (btnAdText) btnAdText->setText("AD" + countText(a, n));
}

void GiftRandomSkin::OnAdTapped() {
    if (!premiumCharacter) return;
    Handle<GiftRandomSkin> self(this);
    // The flag is shared by copies of the callback but belongs to one tap. The handle lets a
    // reward that arrives after the popup is destroyed pass without effect.
    auto granted = std::make_shared<bool>(false);
    adController(engine()).ShowVideo("popup_gift", "character_" + std::to_string(premiumCharacter->characterId),
                                     [self, granted] {
                                         if (*granted) return;  // one video, one reward
                                         *granted = true;
                                         if (auto* s = self.get()) s->OnVideoRewarded();
                                     });
}

// With a target of 3, counts 1 and 2 each pay 100 coins and count 3 calls UnlockData. The check
// for an open look comes before the count is raised, so a surplus reward adds neither coins nor
// quest progress.
void GiftRandomSkin::OnVideoRewarded() {
    if (!premiumCharacter) return;
    const int id = premiumCharacter->characterId;
    const int n = GetUnlockAdCount();
    if (UserData::IsPremiumUnlocked(id) || UserData::GetAdCountWardrobeCell(id) >= n) return;  // already open
    const int a = UserData::IncreaseAdCountWardrobe(id);
    if (a < n)
        WardrobeLooks::PayCoins(engine(), COIN_PER_VIDEO, "gift_box");
    else
        UnlockData();
    RefreshTextAdCount();
    UserData::setQuestCountAds(UserData::questCountAds() + 1);
}

void GiftRandomSkin::OnCoinClaimTapped() {
    // The reverse of the guard in OnAdTapped: coins are claimed when there is no look to offer.
    if (premiumCharacter) return;
    Handle<GiftRandomSkin> self(this);
    auto granted = std::make_shared<bool>(false);
    adController(engine()).ShowVideo("popup_gift", "coin_" + std::to_string(coinReward), [self, granted] {
        if (*granted) return;
        *granted = true;
        if (auto* s = self.get()) s->OnCoinRewarded();
    });
}

void GiftRandomSkin::OnCoinRewarded() {
    WardrobeLooks::PayCoins(engine(), coinReward, "gift_box");
    UserData::setQuestCountAds(UserData::questCountAds() + 1);
    OnCloseTapped();
}

void GiftRandomSkin::UnlockData() {
    if (!premiumCharacter) return;
    if (auto* fb = engine().service<FirebaseEventController>())
        fb->LogEvent("gift_box_open", "wardrobe_id", std::to_string(premiumCharacter->characterId));
    WardrobeLooks::Grant(engine(), *premiumCharacter, "gift_box");
    ShowPopupReceiveSkin();
    setActive(objSkinPopup, false);
    setActive(objTitle, false);
    if (isHalloween) UserData::setIsUnlockedHalloween(true);
    // The try button is turned on here, after the grant; onEnable hides it again for the next
    // opening.
    setActive(objButtonTry, true);
}

// Shows the look by cloning the panel that offered it, doll and icons included. Earlier clones are
// removed first, or a reused popup would stack them. The offer is hidden by object name, so
// renaming AdText or ButtonAd in the layout would leave it visible.
void GiftRandomSkin::ShowPopupReceiveSkin() {
    GameObject* holder = popupReceiveContent.get();
    GameObject* panel = objSkinPopup.get();
    if (holder && panel) {
        for (auto& child : holder->children()) engine().destroy(child.get());
        GameObject* copy = engine().instantiate(*panel, holder);
        copy->transform().setAnchoredPosition({0, 0});
        copy->setActive(true);
        // The copy shows the look and its icons, not the video offer.
        for (const char* part : {"AdText", "ButtonAd"})
            if (GameObject* o = copy->find(part)) o->setActive(false);
    }
    setActive(objPopupReceive, true);
}

void GiftRandomSkin::OnTryTapped() { TryData(); }

void GiftRandomSkin::TryData() {
    auto* gm = GameManagerData::instance();
    if (!gm || !premiumCharacter) return;
    auto doll = std::make_shared<DollDecoreData>();
    doll->listSelectedItemId = premiumCharacter->itemIds;
    // The selection has 21 slots, one per category: a list of 18 ids gains three entries of -1,
    // meaning empty, and a longer list is cut.
    doll->listSelectedItemId.resize(21, -1);
    doll->SetHairColor(premiumCharacter->hairColor);
    gm->SetSelectedCharacter(doll);  // a new doll, not the wardrobe's try mode
    if (auto* hub = engine().service<IPopupHub>())
        for (const char* p : {"PopupSpin", "PopupStore", "PopupQuest", "PopupWardrobe"})
            if (hub->HasPopup(p)) hub->HidePopup(p);
    if (auto* scene = IDecoreScene::current()) scene->SaveData();
    if (auto* fb = engine().service<FirebaseEventController>())
        fb->LogEvent("gift_box_try", "wardrobe_id", std::to_string(premiumCharacter->characterId));
    // The popup is closed right after this, so the delayed callback keeps the engine pointer and
    // not this component.
    Engine* e = &engine();
    gm->ShowLoadingPopup(0.8f, [e] { e->loadScene(ScreenType::character); });
    OnCloseTapped();
}

void GiftRandomSkin::OnCloseTapped() { ClosePopup(*gameObject()); }

// OnVideoRewarded and OnCoinRewarded have no handler name here, so layout buttons reach them by
// way of a video.
PD_REGISTER_COMPONENT(GiftRandomSkin) {
    bind.field("characterImage", &GiftRandomSkin::characterImage)
        .field("adText", &GiftRandomSkin::adText)
        .field("coinText", &GiftRandomSkin::coinText)
        .field("titleText", &GiftRandomSkin::titleText)
        .field("btnAdText", &GiftRandomSkin::btnAdText)
        .field("listItemImages", &GiftRandomSkin::listItemImages)
        .field("objSkinPopup", &GiftRandomSkin::objSkinPopup)
        .field("objCoinPopup", &GiftRandomSkin::objCoinPopup)
        .field("objTitle", &GiftRandomSkin::objTitle)
        .field("objPopupReceive", &GiftRandomSkin::objPopupReceive)
        .field("popupReceiveContent", &GiftRandomSkin::popupReceiveContent)
        .field("objButtonTry", &GiftRandomSkin::objButtonTry)
        .handler("OnAdTapped", &GiftRandomSkin::OnAdTapped)
        .handler("OnCoinClaimTapped", &GiftRandomSkin::OnCoinClaimTapped)
        .handler("OnTryTapped", &GiftRandomSkin::OnTryTapped)
        .handler("OnCloseTapped", &GiftRandomSkin::OnCloseTapped);
}
