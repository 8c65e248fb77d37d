/*
 * Turns page-like and group-member totals into coin payouts. Opening the tab copies the remote
 * table and totals into the component's own fields, and the later steps work on those copies until
 * LoadRemote runs again. Milestone progress is one stored index: RefreshRewardView compares it
 * with the reached milestones to set the icons and the claim button, and OnClaimTapped raises it
 * and pays. The like reward runs apart from this and is guarded by the liked flag in UserData.
 */
#include "rewards/CommunityController.h"

#include <algorithm>

#include "core/DollUtilities.h"
#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "platform_api/UrlOpener.h"
#include "rewards/FreeGiftPopup.h"
#include "rewards/RewardContext.h"
#include "services/FirebaseEventController.h"

// The shortest list sets the number of milestones, so an index below count() is valid in all
// three: sizes 5, 5 and 4 give 4, and one empty list gives 0.
size_t CommunityRewardData::count() const {
    return std::min({listPageLikes.size(), listGroupMembers.size(), listCoinRewards.size()});
}

// Index of the highest milestone already claimed, or -1 when none is.
int CommunityController::claimedIndex() const { return UserData::store().getInt(CLAIMED_INDEX_KEYNAME, -1); }

// Both totals must meet the milestone. The range check comes first and guards the list reads after
// it, so callers may pass an index beyond the table.
bool CommunityController::IsReached(size_t i) const {
    return i < configReward.count() && currentPageLikes >= configReward.listPageLikes[i] &&
           currentGroupMembers >= configReward.listGroupMembers[i];
}

// When no remote service is registered, the fields keep their present values. Negative totals are
// raised to 0.
void CommunityController::LoadRemote() {
    if (auto* remote = engine().service<CommunityRemoteValues>()) {
        configReward = remote->communityReward;
        currentPageLikes = std::max(0, remote->currentPageLikeTotal);
        currentGroupMembers = std::max(0, remote->currentGroupMemberTotal);
    }
}

void CommunityController::onEnable() {
    if (likePageText) likePageText->setText(UserData::isLikedPage() ? TEXT_LIKED_BUTTON : TEXT_LIKE_PAGE);
    LoadRemote();
    for (size_t i = 0; i < configReward.count(); ++i) {
        if (i < listPageLikeTexts.size() && listPageLikeTexts[i])
            listPageLikeTexts[i]->setText(DollUtilities::FormatNumber(configReward.listPageLikes[i]));
        if (i < listGroupMemberTexts.size() && listGroupMemberTexts[i])
            listGroupMemberTexts[i]->setText(DollUtilities::FormatNumber(configReward.listGroupMembers[i]));
        if (i < listRewardTexts.size() && listRewardTexts[i]) listRewardTexts[i]->setText(std::to_string(configReward.listCoinRewards[i]));
    }
    RefreshRewardView();
    if (auto* fb = rewards::analytics(engine())) fb->LogEvent("free_gift_comunity_show");
}

void CommunityController::RefreshRewardView() {
    const int claimed = claimedIndex();
    bool claimable = false;
    for (size_t i = 0; i < listImageStatus.size(); ++i) {
        auto* img = listImageStatus[i].get();
        if (!img) continue;
        const bool reached = IsReached(i);
        img->gameObject()->setActive(reached);
        if (!reached) continue;
        // The cast to int matters: with nothing claimed the index is -1, which in an unsigned
        // comparison would become a huge number, and no gift would count as open.
        const bool open = static_cast<int>(i) > claimed;
        img->setSprite(open ? spriteGift : spriteDone);
        claimable = claimable || open;
    }
    // Milestones beyond the icon list have nothing to draw but can still be claimed, so they count
    // towards the button.
    for (size_t i = listImageStatus.size(); i < configReward.count(); ++i)
        claimable = claimable || (IsReached(i) && static_cast<int>(i) > claimed);
    if (claimButton) {
        // The button goes away once the last milestone is claimed: with 3 milestones, a stored
        // index of 2 hides it. An empty table hides it too, as -1 is not below -1.
        claimButton->gameObject()->setActive(claimed < static_cast<int>(configReward.count()) - 1);
        claimButton->setInteractable(claimable);
    }
}

void CommunityController::OnClaimTapped() {
    int sum = 0;
    // Read once before the loop, because the loop overwrites the stored index. With 0 stored,
    // milestones 0 to 2 reached and rewards of 100, 200 and 300, indexes 1 and 2 pay 500 together
    // and the index ends at 2.
    const int stored = claimedIndex();
    for (size_t i = 0; i < configReward.count(); ++i) {
        if (!IsReached(i)) continue;
        if (static_cast<int>(i) > stored) {
            sum += std::max(0, configReward.listCoinRewards[i]);
            UserData::store().setInt(CLAIMED_INDEX_KEYNAME, static_cast<int>(i));
        }
        if (i < listImageStatus.size() && listImageStatus[i]) listImageStatus[i]->setSprite(spriteDone);
    }
    if (claimButton && claimedIndex() >= static_cast<int>(configReward.count()) - 1) claimButton->gameObject()->setActive(false);
    if (sum > 0) {
        rewards::GiveCoins(engine(), sum, "popup_community");
        if (auto* gift = FreeGiftPopup::instance()) gift->RefreshCoin();
        if (auto* fb = rewards::analytics(engine())) fb->LogEvent("free_gift_comunity_claim", "reward", "coin_" + std::to_string(sum));
    }
    if (claimButton) claimButton->setInteractable(false);
}

void CommunityController::OnLikePageTapped() {
    if (auto* opener = engine().service<platform::UrlOpener>()) opener->openUrl(URL_PAGE);
    // This test has to come before setIsLikedPage(true) below. The flag is set at once while the
    // coins follow half a second later, so a second tap in between schedules no second reward.
    if (!UserData::isLikedPage()) {
        engine::Handle<CommunityController> self(this);
        invoke("LikeReward", 0.5f, [self] {
            if (!self) return;
            rewards::GiveCoins(self->engine(), COIN_LIKE_REWARD, "popup_community_like");
            if (auto* gift = FreeGiftPopup::instance()) gift->RefreshCoin();
        });
    }
    UserData::setIsLikedPage(true);
    if (likePageText) likePageText->setText(TEXT_LIKED_BUTTON);
    if (auto* gift = FreeGiftPopup::instance()) gift->CheckNotiCommunity();
    if (auto* fb = rewards::analytics(engine())) fb->LogEvent("free_gift_comunity_like");
}

void CommunityController::OnGroupTapped() {
    if (auto* opener = engine().service<platform::UrlOpener>()) opener->openUrl(URL_GROUP);
    if (auto* fb = rewards::analytics(engine())) fb->LogEvent("free_gift_comunity_join");
}

PD_REGISTER_COMPONENT(CommunityController) {
    bind
        .field("claimButton", &CommunityController::claimButton)
        .field("likePageText", &CommunityController::likePageText)
        .field("listPageLikeTexts", &CommunityController::listPageLikeTexts)
        .field("listGroupMemberTexts", &CommunityController::listGroupMemberTexts)
        .field("listRewardTexts", &CommunityController::listRewardTexts)
        .field("listImageStatus", &CommunityController::listImageStatus)
        .handler("OnClaimTapped", &CommunityController::OnClaimTapped)
        .handler("OnLikePageTapped", &CommunityController::OnLikePageTapped)
        .handler("OnGroupTapped", &CommunityController::OnGroupTapped);
}
