/*
 * Switches between the pages of a tab bar. start opens a default tab and, outside background
 * editing, moves on to the requested one; both go through OnDecoreTabClicked, which shows one
 * page, tints the tabs and stores the index in currentTab and in GameManagerData. The markers
 * follow flags in UserData: RefreshNotices reads them, and opening a tab clears its flag. pages,
 * tabs and markers are parallel lists, so one index must mean the same tab in each.
 */
#include "decoration/PhotoDecoreController.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "decoration/DecorePopup.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "ads/TabInterstitial.h"
#include "ui/UiKit.h"

int PhotoDecoreController::CategoryOfTab(int tab) {
    // Tabs and categories do not run in step: tab 3 gives 2, but tab 6 gives 3 and tab 8 gives 5,
    // as tabs 4 and 5 have no category.
    static const int map[kTabCount] = {-1, 0, 1, 2, -1, -1, 3, 4, 5};
    return tab >= 0 && tab < kTabCount ? map[tab] : -1;
}

int PhotoDecoreController::GetDefaultIndex() const {
    auto* gm = GameManagerData::instance();
    return gm && gm->isBackgroundEdit ? 1 : 0;
}

void PhotoDecoreController::start() {
    forceShowInter = true;  // the first tab change of a visit shows the ad itself, not the tip
    // The tab asked for (tab 5 after background editing, the photo list from a quest) is read
    // before the default tab opens, as opening a tab records it as the selected one.
    auto* gm = GameManagerData::instance();
    const int asked = gm ? gm->selectedDecoreTab : 0;
    OnDecoreTabClicked(GetDefaultIndex());
    RefreshNotices();
    if (gm && !gm->isBackgroundEdit)
        invoke("ShowSelectedTab", 0.03f, [this, asked] { OnDecoreTabClicked(asked); });
}

void PhotoDecoreController::OnDecoreTabClicked(int index) {
    if (index < 0 || index >= int(pages.size())) return;
    // currentTab still holds the old tab here. It is -1 at the first opening, so the default tab
    // makes no ad call; a move from 0 to a requested 4 makes one.
    if (index != currentTab && currentTab >= 0) TabInterstitial::OnTabChosen(engine(), forceShowInter);
    currentTab = index;
    if (auto* gm = GameManagerData::instance()) gm->selectedDecoreTab = index;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (auto* p = pages[i].get()) p->setActive(int(i) == index);
        if (i < tabs.size())
            if (auto* t = tabs[i].get())
                if (auto* img = t->getComponent<engine::Image>())
                    img->setColor(int(i) == index ? uikit::color::cellSelected : uikit::color::cell);
    }
    const int cat = CategoryOfTab(index);
    if (cat >= 1 && index < int(markers.size()))
        if (auto* m = markers[size_t(index)].get(); m && m->activeSelf()) {
            // The stored flag goes together with the marker; otherwise the next RefreshNotices
            // would light the marker again.
            UserData::SetImageDecoreHasNewItem(cat, false);
            m->setActive(false);
        }
}

void PhotoDecoreController::RefreshNotices() {
    for (size_t i = 0; i < markers.size(); ++i) {
        const int cat = CategoryOfTab(int(i));
        if (auto* m = markers[i].get()) m->setActive(cat >= 1 && UserData::IsImageDecoreHasNewItem(cat));
    }
}

void PhotoDecoreController::RedrawTab(int index) {
    if (index < 0 || index >= int(pages.size())) return;
    if (auto* p = pages[size_t(index)].get())
        if (auto* list = p->getComponentInChildren<DecorePopup>(true)) list->ForceRefreshData();
}

PD_REGISTER_COMPONENT(PhotoDecoreController) {
    bind.field("tabs", &PhotoDecoreController::tabs)
        .field("markers", &PhotoDecoreController::markers)
        .field("pages", &PhotoDecoreController::pages)
        .handler("OnDecoreTabClicked", &PhotoDecoreController::OnDecoreTabClicked);
}
