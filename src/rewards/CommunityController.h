// CommunityController: the free gift's community tab. Visiting the game's social page gives
// COIN_LIKE_REWARD coins once; milestones of the page's likes and the group's members (totals
// and table from the remote configuration, CommunityRemoteValues) pay coins once each.
#pragma once

#include <string>
#include <vector>

#include "core/CommunityRewardData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Label;
}


// The remote values of the community tab ("communityReward", "currentPageLikeTotal",
// "currentGroupMemberTotal"). The service layer registers one as an engine service; without it
// the local defaults serve.
struct CommunityRemoteValues {
    CommunityRewardData communityReward;
    int currentPageLikeTotal = 10;
    int currentGroupMemberTotal = 10;
};

class CommunityController : public engine::Component {
    PD_COMPONENT(CommunityController)
public:
    static constexpr const char* TEXT_LIKED_BUTTON = "Liked ";
    static constexpr const char* TEXT_LIKE_PAGE = "Tap to like";
    static constexpr const char* CLAIMED_INDEX_KEYNAME = "community_claimedindexkeyname";
    static constexpr int COIN_LIKE_REWARD = 500;
    static constexpr const char* URL_PAGE = "https://www.facebook.com/paperdollatelier";
    static constexpr const char* URL_GROUP = "https://www.facebook.com/groups/paperdollatelier";
    static constexpr const char* spriteGift = "ui/icon/gift";
    static constexpr const char* spriteDone = "ui/icon/check";

    engine::Handle<engine::Button> claimButton;
    engine::Handle<engine::Label> likePageText;
    std::vector<engine::Handle<engine::Label>> listPageLikeTexts, listGroupMemberTexts, listRewardTexts;
    std::vector<engine::Handle<engine::Image>> listImageStatus;
    CommunityRewardData configReward;
    int currentPageLikes = 10, currentGroupMembers = 10;

    void LoadRemote();
    void RefreshRewardView();
    void OnClaimTapped();
    void OnLikePageTapped();
    void OnGroupTapped();
    int claimedIndex() const;
    bool IsReached(size_t i) const;

    void onEnable() override;
};
