/*
 * Maps each daily quest type to its target constant and its profile counter, and derives from them
 * whether a reward is waiting. The three switches must stay in step: a new type needs a case in
 * each, or it silently falls through to the ads quest. Nothing is cached, so each answer reflects
 * the profile at the time of the call.
 */
#include "rewards/QuestRules.h"

#include "core/DollConst.h"
#include "core/UserData.h"

namespace rewards {

// Targets are fixed constants, so progress is always the stored counter measured against them.
int GetCompleteConditionCount(DailyTaskType type) {
    switch (type) {
        case DailyTaskType::login: return DollConst::QUEST_COMPLETE_COUNT_LOGIN;
        case DailyTaskType::photo: return DollConst::QUEST_COMPLETE_COUNT_PHOTO;
        case DailyTaskType::addDoll: return DollConst::QUEST_COMPLETE_COUNT_SAVE;
        case DailyTaskType::spin: return DollConst::QUEST_COMPLETE_COUNT_SPIN;
        case DailyTaskType::ads: return DollConst::QUEST_COMPLETE_COUNT_ADS;
        case DailyTaskType::share: return DollConst::QUEST_COMPLETE_COUNT_SHARE;
        case DailyTaskType::hair: return DollConst::QUEST_COMPLETE_COUNT_HAIR;
        case DailyTaskType::dress: return DollConst::QUEST_COMPLETE_COUNT_DRESS;
        case DailyTaskType::subface: return DollConst::QUEST_COMPLETE_COUNT_SUBFACE;
        case DailyTaskType::wardrobe: return DollConst::QUEST_COMPLETE_COUNT_WARDROBE;
        case DailyTaskType::dailyDeal: return DollConst::QUEST_COMPLETE_COUNT_DAILYDEAL;
    }
    // Reached only by a value outside the listed types. The getter and setter below fall back to
    // the ads counter as well, so target and counter still belong together.
    return DollConst::QUEST_COMPLETE_COUNT_ADS;
}

int GetDoneCount(DailyTaskType type) {
    switch (type) {
        case DailyTaskType::login: return UserData::questCountLogin();
        case DailyTaskType::photo: return UserData::questCountPhoto();
        case DailyTaskType::addDoll: return UserData::questCountAddDoll();
        case DailyTaskType::spin: return UserData::questCountSpin();
        case DailyTaskType::ads: return UserData::questCountAds();
        case DailyTaskType::share: return UserData::questCountShare();
        case DailyTaskType::hair: return UserData::questCountHair();
        case DailyTaskType::dress: return UserData::questCountDress();
        case DailyTaskType::subface: return UserData::questCountSubface();
        case DailyTaskType::wardrobe: return UserData::questCountWardrobe();
        case DailyTaskType::dailyDeal: return UserData::questCountDailyDeal();
    }
    return UserData::questCountAds();
}

// Stores the value as given, without capping it or comparing it with the old one. A caller that
// must not lose progress has to take the maximum first, as the skip in QuestCell does.
void SetDoneCount(DailyTaskType type, int v) {
    switch (type) {
        case DailyTaskType::login: UserData::setQuestCountLogin(v); return;
        case DailyTaskType::photo: UserData::setQuestCountPhoto(v); return;
        case DailyTaskType::addDoll: UserData::setQuestCountAddDoll(v); return;
        case DailyTaskType::spin: UserData::setQuestCountSpin(v); return;
        case DailyTaskType::ads: UserData::setQuestCountAds(v); return;
        case DailyTaskType::share: UserData::setQuestCountShare(v); return;
        case DailyTaskType::hair: UserData::setQuestCountHair(v); return;
        case DailyTaskType::dress: UserData::setQuestCountDress(v); return;
        case DailyTaskType::subface: UserData::setQuestCountSubface(v); return;
        case DailyTaskType::wardrobe: UserData::setQuestCountWardrobe(v); return;
        case DailyTaskType::dailyDeal: UserData::setQuestCountDailyDeal(v); return;
    }
    UserData::setQuestCountAds(v);
}

bool IsCollectable(DailyTaskType type) {
    // With a target of 3, counters of 3 and 5 both pass and 2 does not. Collecting leaves the
    // counter alone, so the completed mark is what ends the collectable state.
    return GetDoneCount(type) >= GetCompleteConditionCount(type) && !UserData::IsQuestCompleted(type);
}

bool AnyQuestCollectable() {
    // Walks the enum by number, which requires the types to run from 0 to kDailyTaskTypeCount - 1
    // without gaps. It stops at the first collectable quest.
    for (int i = 0; i < kDailyTaskTypeCount; ++i)
        if (IsCollectable(static_cast<DailyTaskType>(i))) return true;
    return false;
}

}  // namespace rewards
