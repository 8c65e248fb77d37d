// KpMobileAdImplement: the game's ad policy, the IAdController every screen calls. It asks the
// mediation core (Advertisements) for ads under the game's placement names, turns the core's
// events into analytics events, keeps the lifetime ad counters ("keyInterCount", "keyVideoCount",
// "keyname_rewarded_shown_count") and their campaign events, and reports paid impressions to
// analytics and attribution. One instance, created when the services are ready; it initialises
// the core on construction.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/AdTypes.h"
#include "ads/IAdController.h"

namespace engine {
class Engine;
}
class Advertisements;

// Every placement the game passes with an ad request.
namespace AdPlacement {
// Rewarded videos.
inline constexpr const char* photo_gallery = "photo_gallery";
inline constexpr const char* background_slot = "background_slot";
inline constexpr const char* popup_store_dailydeal = "popup_store_dailydeal";
inline constexpr const char* popup_save_try_doll = "popup_save_try_doll";
inline constexpr const char* popup_gift = "popup_gift";
inline constexpr const char* popup_more_coin = "popup_more_coin";
inline constexpr const char* popup_video = "popup_video";
inline constexpr const char* online_reward = "online_reward";
inline constexpr const char* popup_end_level = "popup_end_level";
inline constexpr const char* quest_cell = "quest_cell";
inline constexpr const char* popup_wardrobe = "popup_wardrobe";
inline constexpr const char* character_item_unlock = "character_item_unlock";
inline constexpr const char* decore_item_unlock = "decore_item_unlock";
inline constexpr const char* character_random = "character_random";
// Interstitials.
inline constexpr const char* popup_hide = "popup_hide";
inline constexpr const char* battle_back = "battle_back";
inline constexpr const char* dollmaker_back = "dollmaker_back";
inline constexpr const char* open_character_scene = "open_character_scene";
inline constexpr const char* switch_scene = "switch_scene";
inline constexpr const char* tab_item = "tab_item";
inline constexpr const char* popup_tip_trick = "popup_tip_trick";
// App-open ads.
inline constexpr const char* resume = "resume";
inline constexpr const char* loading = "loading";
}  // namespace AdPlacement

// Reward types sent with rewarded requests (analytics only).
namespace AdRewardType {
inline constexpr const char* unlock_new_photo = "unlock_new_photo";
inline constexpr const char* unlock_background_slot = "unlock_background_slot";
inline constexpr const char* create_new_doll = "create_new_doll";
inline constexpr const char* video_reward = "video_reward";
inline constexpr const char* online_reward = "online_reward";
inline constexpr const char* get_x2 = "get_x2";
inline constexpr const char* random = "random";
inline std::string item(const std::string& spriteName) { return "item_" + spriteName; }
inline std::string character(int premiumId) { return "character_" + std::to_string(premiumId); }
inline std::string coin(int amount) { return "coin_" + std::to_string(amount); }
inline std::string skipQuest(const std::string& taskTypeName) { return "skip_quest_" + taskTypeName; }
inline std::string unlockCharacter(int premiumId) { return "unlock_character_" + std::to_string(premiumId); }
}  // namespace AdRewardType

class KpMobileAdImplement : public IAdController {
public:
    static constexpr const char* keyInterCount = "keyInterCount";
    static constexpr const char* keyVideoCount = "keyVideoCount";
    static constexpr const char* keyRewardedShownCount = "keyname_rewarded_shown_count";

    // Subscribes to the core's events and initialises it (Advertisements::Instance()).
    explicit KpMobileAdImplement(engine::Engine& engine);
    ~KpMobileAdImplement() override;

    void HideBanner() override;
    void ShowBanner(BannerPosition position) override;
    void ShowInter(const std::string& screenPosition, std::function<void()> actionClose = nullptr) override;
    bool IsInterAvailable() override;
    void ShowVideo(const std::string& screenPosition, const std::string& rewardType, std::function<void()> rewarded,
                   std::function<void(bool)> closed = nullptr) override;
    bool IsAppOpenAvailable() override;
    void ShowAppOpenAd() override;
    void SkipOpenAd() override;

    std::string screenRewarded, rewardType;
    // The device's reachability name for failure events ("ReachableViaLocalAreaNetwork"...).
    std::function<std::string()> reachability;

    Advertisements* core() const;

private:
    void logEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params = {});
    void countInter();
    void countVideo();
    void totalCheck();
    void HandlePaidImpress(const std::string& platform, const std::string& adType, const AdPaidData& data);
    std::string reachabilityName() const;

    engine::Engine& engine_;
    std::vector<std::function<void()>> unsubscribe_;
};
