/*
 * Switches between tabbed pages, where one number is the tab's index, the page's cache slot and
 * part of its layout name. A tab click moves the marks, swaps the pages and then reports the
 * choice to TabInterstitial. lastDecoreIndex links these steps: it names the marks to clear and
 * the page to hide, so it is overwritten only after both are done.
 */
#include "dollmaker/ScrollListItemBase.h"

#include <cstdio>

#include "core/GameManagerData.h"
#include "ads/TabInterstitial.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Image.h"
#include "ads/IAdController.h"
#include "ui/MainPopupBridge.h"

using namespace engine;

std::string ScrollListItemBase::GetScrollPrefabName(int decoreId) const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "DecoreScrolls/Decore_%d_scrollview", decoreId);
    return buf;
}

void ScrollListItemBase::setTabMarks(int index, bool on) {
    if (index < 0 || index >= int(decoreBarButtons.size()) || !decoreBarButtons[index]) return;
    Image* tab = decoreBarButtons[index].get();
    tab->setColor(on ? selectedColor : defaultColor);
    if (GameObject* highlight = tab->gameObject()->child(0)) highlight->setActive(on);
    if (showIconOnTapped)
        if (GameObject* icon = tab->gameObject()->child(2)) icon->setActive(on);
    // Tabs are icons; the open one also shows its name when the layout gives it one.
    if (GameObject* caption = tab->gameObject()->find("Caption")) caption->setActive(on);
}

GameObject* ScrollListItemBase::GetScrollItemWithDecoreId(int decoreId) {
    // The cache is not grown here, so it must be sized beforehand; an id past its end gets no page
    // even if a layout exists for it.
    if (decoreId < 0 || decoreId >= int(listScrollCache.size())) return nullptr;
    if (listScrollCache[decoreId]) return listScrollCache[decoreId].get();
    GameObject* page = nullptr;
    const std::string name = GetScrollPrefabName(decoreId);
    if (engine().resources().resolve(name, {".json"})) {
        LayoutResult r = loadLayout(engine(), name, decoreScrollHolder.get());
        page = r.root;
    }
    // Reached when no layout resolves and also when loading one gave no root. A null page leaves
    // the slot empty, so the next request tries again.
    if (!page) page = BuildPage(decoreId);
    listScrollCache[decoreId] = page;
    return page;
}

void ScrollListItemBase::ShowDecorePage(int decoreId) {
    GameObject* page = GetScrollItemWithDecoreId(decoreId);
    if (lastDecoreIndex != decoreId && lastDecoreIndex >= 0 && lastDecoreIndex < int(listScrollCache.size()))
        if (auto& prev = listScrollCache[lastDecoreIndex]) prev->setActive(false);
    if (page) {
        if (page->activeSelf()) page->setActive(false);  // re-showing makes every button re-read its state
        page->setActive(true);
    }
    // Recorded even when no page could be made: the old page is hidden by now, and
    // RefreshCurrentPage then finds an empty slot and does nothing.
    lastDecoreIndex = decoreId;
}

void ScrollListItemBase::OnDecoreTabClicked(int index) {
    // Clearing comes before setting, because a tap on the open tab passes the same index twice and
    // the reverse order would leave it unmarked.
    setTabMarks(lastDecoreIndex, false);
    setTabMarks(index, true);
    ShowDecorePage(index);
    TabInterstitial::OnTabChosen(engine(), forceShowInter);
}

void ScrollListItemBase::RefreshCurrentPage() {
    if (lastDecoreIndex < 0 || lastDecoreIndex >= int(listScrollCache.size())) return;
    if (auto& page = listScrollCache[lastDecoreIndex]) {
        page->setActive(false);
        page->setActive(true);
    }
}

void ScrollListItemBase::OnClear() {
    if (lastDecoreIndex >= 0 && lastDecoreIndex < int(listScrollCache.size()))
        if (auto& page = listScrollCache[lastDecoreIndex]) page->setActive(false);
    OnDecoreTabClicked(GetDefaultIndex());
}
