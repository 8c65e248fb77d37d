/*
 * Shows one calendar cell as its DailyRewardPopup dictates: the popup sets the state and picture
 * and then calls UpdateStateView, while a tap goes back up for the popup to judge.
 */
#include "rewards/ItemDailyReward.h"

#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "rewards/DailyRewardPopup.h"

// Must be called after each change of state, as setting the field alone draws nothing. A claimed
// cell swaps its item picture for the claim mark.
void ItemDailyReward::UpdateStateView() {
    if (imageBG) imageBG->setSprite(state == DailyRewardItemState::current ? currentCurrentBG : defaultBG);
    if (objClaim) objClaim->setActive(state == DailyRewardItemState::claimed);
    if (imageItem) imageItem->gameObject()->setActive(state != DailyRewardItemState::claimed);
}

void ItemDailyReward::SetItemImage(const std::string& itemSprite) {
    // An empty name keeps the picture already there.
    if (!imageItem || itemSprite.empty()) return;
    imageItem->setSprite(itemSprite);
    imageItem->setPreserveAspect(true);
}

std::string ItemDailyReward::itemSprite() const { return imageItem ? imageItem->sprite() : std::string(); }

void ItemDailyReward::OnTapped() {
    // itemIndex has to equal the cell's position in dailyRewardItems, because the popup compares
    // it with the index of the current cell.
    if (auto* popup = gameObject()->getComponentInParent<DailyRewardPopup>()) popup->OnItemSign(itemIndex);
}

PD_REGISTER_COMPONENT(ItemDailyReward) {
    bind
        .field("imageBG", &ItemDailyReward::imageBG)
        .field("imageItem", &ItemDailyReward::imageItem)
        .field("objClaim", &ItemDailyReward::objClaim)
        .field("defaultBG", &ItemDailyReward::defaultBG)
        .field("currentCurrentBG", &ItemDailyReward::currentCurrentBG)
        .field("itemIndex", &ItemDailyReward::itemIndex)
        .handler("OnTapped", &ItemDailyReward::OnTapped);
}
