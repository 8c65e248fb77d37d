#include "dollmaker/DollDecoreController.h"

#include <algorithm>

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "dollmaker/DollArtSet.h"
#include "dollmaker/DollDecorePage.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

void DollDecoreController::Refresh() {
    if (listScrollCache.size() < size_t(kPageCount)) listScrollCache.resize(kPageCount);
    auto* gm = GameManagerData::instance();
    if (gm) gm->decoreController = static_cast<Component*>(this);
    const int wanted = gm ? gm->selectedCharacterItemTab : GetDefaultIndex();
    if (wanted == GetDefaultIndex()) {
        forceShowInter = true;
        OnDecoreTabClicked(GetDefaultIndex());
    } else {
        lastDecoreIndex = GetDefaultIndex();
        OnDecoreTabClicked(wanted);
        if (gm) gm->selectedCharacterItemTab = GetDefaultIndex();
    }
    RefreshNotices();
}

void DollDecoreController::OnDecoreTabClicked(int index) {
    if (listScrollCache.size() < size_t(kPageCount)) listScrollCache.resize(kPageCount);
    ScrollListItemBase::OnDecoreTabClicked(index);
    ZoomCharacter(std::find(listZoomIndex.begin(), listZoomIndex.end(), index) != listZoomIndex.end());
    if (index >= 0 && index < int(listDecoreNotices.size()) && listDecoreNotices[index] &&
        listDecoreNotices[index]->activeSelf()) {
        UserData::SetCharacterDecoreHasNewItem(index, false);
        listDecoreNotices[index]->setActive(false);
    }
}

void DollDecoreController::ZoomCharacter(bool isZoom) {
    GameObject* doll = characterTransform.get();
    if (!doll) return;
    engine().tweens().killTarget(doll);
    auto p = doll->transform().localPosition();
    tween::moveLocal(engine(), doll, {p.x, isZoom ? zoomPositionY : normalPositionY, p.z}, zoomAnimationDuration)
        .setEase(Ease::Linear)
        .setUnscaled();
    tween::scale(engine(), doll, isZoom ? zoomScale : normalScale, zoomAnimationDuration)
        .setEase(Ease::Linear)
        .setUnscaled();
}

void DollDecoreController::RefreshNotices() {
    for (int i = 1; i < int(listDecoreNotices.size()); ++i)
        if (listDecoreNotices[i]) listDecoreNotices[i]->setActive(UserData::IsCharacterDecoreHasNewItem(i));
}

GameObject* DollDecoreController::BuildPage(int decoreId) {
    if (!decoreScrollHolder) return nullptr;
    return DollDecorePage::Build(decoreScrollHolder.get(), decoreId, *DollArtSet::shared(engine().resources()));
}
