/*
 * Runs the category tabs of the doll maker. Opening a tab passes the switch to the base class,
 * scrolls the tab bar, zooms the doll in or out and clears the tab's new-item dot. Refresh, called
 * from start, opens the tab requested in GameManagerData or else the default one, then sets the
 * dots. Each opening also starts a short frame count that lateUpdate runs down before scrolling
 * the bar once more. awake must read the doll's resting height before the first zoom moves it.
 */
#include "dollmaker/DollDecoreController.h"

#include <algorithm>
#include <utility>

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/ports/BattleScene.h"
#include "dollmaker/DollArtSet.h"
#include "dollmaker/DollDecorePage.h"
#include "engine/Engine.h"
#include "engine/layout/LayoutRebuilder.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

void DollDecoreController::awake() {
    // Without a positive drop or a doll, both heights keep their set values. With a resting height
    // of 100 and a drop of 330 the zoomed height becomes -230.
    if (zoomDropY <= 0 || !characterTransform) return;
    normalPositionY = characterTransform->transform().localPosition().y;
    zoomPositionY = normalPositionY - zoomDropY;
}

void DollDecoreController::Refresh() {
    // Only ever grows the cache. OnDecoreTabClicked repeats this because it is also a bound
    // handler and may run without Refresh.
    if (listScrollCache.size() < size_t(kPageCount)) listScrollCache.resize(kPageCount);
    auto* gm = GameManagerData::instance();
    // The class has two bases, so the cast picks the Component part explicitly.
    if (gm) gm->decoreController = static_cast<Component*>(this);
    const int wanted = gm ? gm->selectedCharacterItemTab : GetDefaultIndex();
    if (wanted == GetDefaultIndex()) {
        forceShowInter = true;
        OnDecoreTabClicked(GetDefaultIndex());
    } else {
        // Makes the opening below count as a change from the default tab, which matters for the
        // trial-item test in OnDecoreTabClicked.
        lastDecoreIndex = GetDefaultIndex();
        OnDecoreTabClicked(wanted);
        // The request is used once: resetting it makes the next Refresh open the default tab.
        if (gm) gm->selectedCharacterItemTab = GetDefaultIndex();
    }
    RefreshNotices();
}

void DollDecoreController::OnDecoreTabClicked(int index) {
    if (listScrollCache.size() < size_t(kPageCount)) listScrollCache.resize(kPageCount);
    IBattleScene* battle = IBattleScene::current();
    // In the battle, items worn on trial come off when another tab opens.
    if (battle && index != lastDecoreIndex) battle->DisableAllTryAdItems();
    // Must follow the trial-item test, which needs lastDecoreIndex to still name the tab being
    // left.
    ScrollListItemBase::OnDecoreTabClicked(index);
    ScrollTabIntoView(index);
    tabScrollFrames_ = 2;  // again once the screen has its final size
    // With the default list, tabs 1 to 6 zoom in and any other tab, such as 11, returns the doll
    // to its normal size.
    ZoomCharacter(std::find(listZoomIndex.begin(), listZoomIndex.end(), index) != listZoomIndex.end());
    if (index >= 0 && index < int(listDecoreNotices.size()) && listDecoreNotices[index] &&
        listDecoreNotices[index]->activeSelf()) {
        // The saved flag is cleared along with the dot; otherwise the next RefreshNotices would
        // show the dot again.
        UserData::SetCharacterDecoreHasNewItem(index, false);
        listDecoreNotices[index]->setActive(false);
    }
    if (battle) battle->UpdateBattleTabHair(index);
}

void DollDecoreController::ZoomCharacter(bool isZoom) {
    GameObject* doll = characterTransform.get();
    if (!doll) return;
    // Stops a zoom still running from the previous tab, so two tweens do not pull the doll
    // different ways. The new one starts from wherever the doll is now.
    engine().tweens().killTarget(doll);
    auto p = doll->transform().localPosition();
    // Only y changes; x and z keep their present values. Unscaled time keeps the zoom running
    // while game time is slowed or paused.
    tween::moveLocal(engine(), doll, {p.x, isZoom ? zoomPositionY : normalPositionY, p.z}, zoomAnimationDuration)
        .setEase(Ease::Linear)
        .setUnscaled();
    tween::scale(engine(), doll, isZoom ? zoomScale : normalScale, zoomAnimationDuration)
        .setEase(Ease::Linear)
        .setUnscaled();
}

void DollDecoreController::RefreshNotices() {
    // Starts at 1, so the dot of tab 0 is left as it is.
    for (int i = 1; i < int(listDecoreNotices.size()); ++i)
        if (listDecoreNotices[i]) listDecoreNotices[i]->setActive(UserData::IsCharacterDecoreHasNewItem(i));
}

GameObject* DollDecoreController::BuildPage(int decoreId) {
    if (!decoreScrollHolder) return nullptr;
    // The page gets the set by reference; the shared slot keeps it alive after this call's
    // temporary pointer is gone.
    return DollDecorePage::Build(decoreScrollHolder.get(), decoreId, *DollArtSet::shared(engine().resources()));
}

namespace {
// x extent of obj's rect in the local space of space.
std::pair<float, float> xRangeIn(const GameObject& obj, const GameObject& space) {
    // Going through world corners allows any nesting or scale between the two objects, and taking
    // the min and max of all four also covers a rotated or mirrored rect.
    Vec2 corners[4];
    obj.transform().worldCorners(corners);
    float lo = 1e30f, hi = -1e30f;
    for (auto& c : corners) {
        const float x = space.transform().inverseTransformPoint(c).x;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    return {lo, hi};
}
}  // namespace

void DollDecoreController::ScrollTabIntoView(int index) {
    GameObject* bar = tabBarScrollRect.get();
    GameObject* content = tabBarContentPanel.get();
    if (!bar || !content || index < 0 || index >= int(decoreBarButtons.size()) || !decoreBarButtons[index]) return;
    const GameObject& tab = *decoreBarButtons[index]->gameObject();
    const Rect view = bar->transform().localRect();
    const auto [tabLo, tabHi] = xRangeIn(tab, *bar);
    const auto [contentLo, contentHi] = xRangeIn(*content, *bar);
    // At most 40, less when the tab nearly fills the bar: a view of 300 and a tab of 260 leave 20
    // each side. A tab wider than the view gets 0.
    const float margin = std::min(40.f, std::max(0.f, (view.w - (tabHi - tabLo)) / 2));
    // Shift of the content in bar units, positive to the right. For a view from 0 to 600, a margin
    // of 40 and a tab from 580 to 700, it is 600 - 40 - 700 = -140.
    float dx = 0;
    if (tabLo < view.x + margin)
        dx = view.x + margin - tabLo;
    else if (tabHi > view.x + view.w - margin)
        dx = view.x + view.w - margin - tabHi;
    // Never scroll past the ends of the bar.
    dx = std::min(dx, std::max(0.f, view.x - contentLo));
    // If the content ends at 720, the shift of -140 is cut to -120, so the bar's end meets the
    // view's edge. Content that fits inside the view gives 0 from the two limits together.
    dx = std::max(dx, std::min(0.f, view.x + view.w - contentHi));
    if (dx == 0) return;
    // Leftover scroll speed would otherwise carry the content away from the new position.
    if (auto* sv = bar->getComponent<ScrollView>()) sv->stopMovement();
    auto& t = content->transform();
    // The shift was measured in the bar's space, so the content's parent must share the bar's
    // scale and direction.
    t.setAnchoredPosition(t.anchoredPosition() + Vec2{dx, 0});
}

void DollDecoreController::SnapToDressTarget() {
    GameObject* bar = tabBarScrollRect.get();
    GameObject* content = tabBarContentPanel.get();
    GameObject* target = dressTarget.get();
    if (!bar || !content || !target) return;
    // The layout must be up to date before measuring, or the target's old position would be used.
    LayoutRebuilder::forceRebuild(*content);
    // The bar's origin is (0, 0) in its own space.
    const float dx = -bar->transform().inverseTransformPoint(target->transform().transformPoint({0, 0})).x;
    // A target whose origin lies at 250 in the bar moves the content by -250. Unlike
    // ScrollTabIntoView, this does not limit the shift to the ends of the content.
    auto& t = content->transform();
    t.setAnchoredPosition(t.anchoredPosition() + Vec2{dx, 0});
}

void DollDecoreController::lateUpdate() {
    // From 2, the first call only counts down to 1 and the second reaches 0 and scrolls. At 0 the
    // test fails at once, so the player can scroll freely until another tab opens.
    if (tabScrollFrames_ > 0 && --tabScrollFrames_ == 0) ScrollTabIntoView(lastDecoreIndex);
}

// zoomAnimationDuration is not bound, so its value comes from the code. Bound values for
// zoomPositionY and normalPositionY are overwritten in awake when zoomDropY is positive and there
// is a doll.
PD_REGISTER_COMPONENT(DollDecoreController) {
    bind.field("decoreScrollHolder", &DollDecoreController::decoreScrollHolder)
        .field("characterTransform", &DollDecoreController::characterTransform)
        .field("zoomScale", &DollDecoreController::zoomScale)
        .field("normalScale", &DollDecoreController::normalScale)
        .field("zoomPositionY", &DollDecoreController::zoomPositionY)
        .field("normalPositionY", &DollDecoreController::normalPositionY)
        .field("listZoomIndex", &DollDecoreController::listZoomIndex)
        .field("zoomDropY", &DollDecoreController::zoomDropY)
        .field("tabBarScrollRect", &DollDecoreController::tabBarScrollRect)
        .field("tabBarContentPanel", &DollDecoreController::tabBarContentPanel)
        .field("dressTarget", &DollDecoreController::dressTarget)
        .field("decoreBarButtons", &DollDecoreController::decoreBarButtons)
        .field("listDecoreNotices", &DollDecoreController::listDecoreNotices)
        .handler("OnDecoreTabClicked", &DollDecoreController::OnDecoreTabClicked)
        .handler("OnClear", &DollDecoreController::OnClear)
        .handler("RefreshCurrentPage", &DollDecoreController::RefreshCurrentPage);
}
