/*
 * Fills a grid with one cell per catalogue look and keeps it in step with what the player has. The
 * cells are made once in awake; later openings only refresh and reorder them through UpdateCells,
 * which onEnable reaches by way of OnSelectTab and which RefreshTitleText runs again. UpdateCells
 * reads isHalloweenShow, so a change of that flag shows only after one of these calls.
 * ShowPopupReceive puts a copy of a cell in the overlay and remembers the original in
 * rewardedCell, which OnTrySkin then acts on.
 */
#include "dollmaker/WardrobePopup.h"

#include <algorithm>

#include "core/UserData.h"
#include "core/ports/PopupHub.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/WardrobeDollCell.h"
#include "dollmaker/WardrobeLooks.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "engine/ui/ScrollView.h"
#include "services/FirebaseEventController.h"
#include "ui/PopupClose.h"

using namespace engine;

void WardrobePopup::awake() { buildCells(); }

void WardrobePopup::buildCells() {
    GameObject* list = objListCells.get();
    GameObject* tmpl = cellTemplate.get();
    if (!list || !tmpl) return;
    const auto cat = WardrobeLooks::shared(engine().resources());
    std::vector<std::pair<const PremiumDollScriptable*, bool>> looks;
    // Wardrobe looks go in first and win over later duplicates: an id in both the wardrobe and the
    // Halloween list gets one cell, its flag taken from IsHalloween. The pointers lead into the
    // catalogue, which cat keeps alive during this function.
    for (auto& l : cat->wardrobe) looks.push_back({&l, WardrobeLooks::IsHalloween(*cat, l.characterId)});
    auto add = [&](const std::vector<PremiumDollScriptable>& list, bool halloween) {
        for (auto& l : list)
            if (std::none_of(looks.begin(), looks.end(), [&](auto& p) { return p.first->characterId == l.characterId; }))
                looks.push_back({&l, halloween});
    };
    add(cat->halloween, true);
    // Looks that other features give (the gift box, the sign-in weeks) have a cell too: it stays
    // hidden until the player has the look, then the regular wardrobe lists it as open.
    add(cat->gift, false);
    add(cat->signin, false);
    for (auto& [look, halloween] : looks) {
        // The copy takes over the template's inactive state, so the fields below are set before
        // its awake can run; activating it earlier would wake it without its look.
        GameObject* obj = engine().instantiate(*tmpl, list);
        obj->setName("Look_" + std::to_string(look->characterId));
        auto* cell = obj->getComponent<WardrobeDollCell>();
        if (!cell) continue;
        cell->popupWardrobe = this;
        cell->premiumCharacterData = *look;
        cell->isHalloweenCell = halloween;
        obj->setActive(true);
        if (cell->txtName) cell->txtName->setText(look->skinName);
        if (auto* doll = cell->characterImage.get()) {
            if (!doll->hasLayers()) doll->buildLayers();  // its awake may not have run yet
            std::vector<int> ids = look->itemIds;
            doll->UpdateSkinWithData(ids, look->hairColor);
        }
        listWardrobeCells.push_back(cell);
    }
}

void WardrobePopup::onEnable() {
    ClearRewardedCell();
    if (auto* o = objPopupReceive.get()) o->setActive(false);
    if (auto* o = objListCells.get()) o->setActive(true);
    OnSelectTab();
    // The hub sets isHalloweenShow right after opening; the view is logged once it is known.
    invoke("LogView", 0, [this] {
        if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent(isHalloweenShow ? "halloween_view" : "wardrobe_view");
    });
    if (auto* s = rectListCells.get()) s->setVerticalNormalizedPosition(1);
}

void WardrobePopup::onDisable() {
    if (auto* o = objPopupReceive.get()) o->setActive(false);
}

void WardrobePopup::RefreshTitleText() {
    if (txtTitle) txtTitle->setText(isHalloweenShow ? TEXT_TITLE_HALLOWEEN : TEXT_TITLE_WARDROBE);
    UpdateCells();
}

// A request to hide is ignored while the popup itself is showing: false with an active popup still
// gives true, so the list goes off only when the popup is inactive.
void WardrobePopup::setListEnabled(bool on) {
    if (auto* o = objListCells.get()) o->setActive(on || gameObject()->activeInHierarchy());
}

void WardrobePopup::OnSelectTab() {
    UpdateCells();
    // The new-look red dot has been seen (written only when it was on).
    if (UserData::isGotNewSkin()) {
        UserData::setIsGotNewSkin(false);
        UserData::hooks().wardrobeMarkerChanged.emit();
    }
}

void WardrobePopup::UpdateCells() {
    for (auto& h : listWardrobeCells)
        if (auto* c = h.get()) c->UpdateViewData(isHalloweenShow);
    // Open looks first, each group in catalogue order.
    int index = 0;
    // Two passes over the same list number the open cells before the locked ones. With A locked, B
    // open, C locked and D open, the indices become B 0, D 1, A 2, C 3. Cells that no longer exist
    // use up no index.
    for (bool open : {true, false})
        for (auto& h : listWardrobeCells)
            if (auto* c = h.get(); c && c->isUnlocked == open) c->gameObject()->setSiblingIndex(index++);
}

// A cell that no longer exists counts as unlocked, and an empty list gives true.
bool WardrobePopup::IsUnlockAll() const {
    return std::all_of(listWardrobeCells.begin(), listWardrobeCells.end(), [](auto& h) { return !h || h->isUnlocked; });
}

void WardrobePopup::ShowPopupReceive(WardrobeDollCell& cell) {
    GameObject* holder = popupReceiveContent.get();
    if (!holder) return;
    // destroy only queues the old copy, so the children list does not change under this loop.
    for (auto& child : holder->children()) engine().destroy(child.get());
    GameObject* copy = engine().instantiate(*cell.gameObject(), holder);
    auto& t = copy->transform();
    t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.setAnchoredPosition({0, 0});
    copy->setActive(true);
    if (auto* c = copy->getComponent<WardrobeDollCell>()) c->ShowAsReceived();
    // Points at the cell in the grid, not at the copy, which the next call destroys.
    rewardedCell = &cell;
    if (auto* o = objPopupReceive.get()) {
        o->setAsLastSibling();
        o->setActive(true);
    }
}

void WardrobePopup::OnTrySkin() {
    if (auto* c = rewardedCell.get()) c->OnTryTapped();
}

void WardrobePopup::ClearRewardedCell() { rewardedCell.reset(); }

// Leaves rewardedCell set; the next onEnable clears it.
void WardrobePopup::OnCloseReceiveTapped() {
    if (auto* o = objPopupReceive.get()) o->setActive(false);
}

void WardrobePopup::OnCloseTapped() { ClosePopup(*gameObject()); }

PD_REGISTER_COMPONENT(WardrobePopup) {
    bind.field("txtTitle", &WardrobePopup::txtTitle)
        .field("objPopupReceive", &WardrobePopup::objPopupReceive)
        .field("popupReceiveContent", &WardrobePopup::popupReceiveContent)
        .field("objListCells", &WardrobePopup::objListCells)
        .field("cellTemplate", &WardrobePopup::cellTemplate)
        .field("rectListCells", &WardrobePopup::rectListCells)
        .handler("OnTrySkin", &WardrobePopup::OnTrySkin)
        .handler("OnCloseReceiveTapped", &WardrobePopup::OnCloseReceiveTapped)
        .handler("OnCloseTapped", &WardrobePopup::OnCloseTapped);
}
