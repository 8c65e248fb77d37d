// DailyRewardPopup: the seven-day sign-in calendar. Each week gives the items of one ready look
// (the sign-in looks of the catalogue), one item per calendar day signed in; the seventh
// sign-in of a week grants the whole look in the wardrobe. One sign-in per calendar day; missed
// days do not reset the week (the calendar moves one cell per sign-in).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CatalogueConfig.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Label;
}
class DollImage;
class ItemDailyReward;

class DailyRewardPopup : public engine::Component {
    PD_COMPONENT(DailyRewardPopup)
public:
    static constexpr const char* DEFAILT_TEXT_SIGNIN = "Sign-in within 7 days";
    static constexpr const char* formatStringSigninDayCount = " ({0}/7)";

    std::vector<engine::Handle<ItemDailyReward>> dailyRewardItems;
    engine::Handle<DollImage> characterImage;
    engine::Handle<engine::Label> textCountDay, textSkinName;
    engine::Handle<engine::Button> buttonSign;
    bool closeOnSignin = true;  // false where the calendar sits inside another popup

    std::vector<PremiumDollScriptable> premiumCharacters;  // the catalogue's sign-in looks unless set
    std::optional<PremiumDollScriptable> premiumCharacter;
    std::string currentItemSprite;
    int selectedRewardIndex = 0;

    void CheckSignin();
    void SetInteractableSignButton(bool isEnabled);
    void UpdateView();
    void OnItemSign(int itemIndex);
    void OnSignInTapped();
    bool canSignIn() const;

    void awake() override;
    void onEnable() override;
    void start() override { UpdateView(); }  // the preview doll is ready from now on
};
