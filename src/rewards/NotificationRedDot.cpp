/*
 * Decides when each red dot shows. Refresh asks the virtual condition and switches the dot object;
 * the login, spin and wardrobe dots read the profile at that moment, while the quest dot works
 * from a flag.
 */
#include "rewards/NotificationRedDot.h"

#include "core/DollUtilities.h"
#include "core/UserData.h"
#include "engine/layout/RegisterComponent.h"
#include "rewards/QuestRules.h"

void NotificationRedDot::Refresh() {
    if (objDot) objDot->setActive(IsShowCondition());
}

// Compares the stored sign-in date with today's string, so both must use the same format.
bool NotiLogin::IsShowCondition() const { return UserData::dateSignin() != DollUtilities::GetTodayString(); }

void NotiQuest::CheckQuestComplete() {
    // The flag is set before Refresh, which reads it through IsShowCondition.
    isEnable = rewards::AnyQuestCollectable();
    Refresh();
}

bool NotiSpin::IsShowCondition() const { return UserData::spinTicket() > 0; }

bool NotiWardrobe::IsShowCondition() const { return UserData::isGotNewSkin(); }
void NotiWardrobe::CompleteCondition() { UserData::setIsGotNewSkin(false); }

PD_REGISTER_COMPONENT(NotiLogin) {
    bind.field("objDot", &NotiLogin::objDot).handler("Refresh", &NotiLogin::Refresh);
}

PD_REGISTER_COMPONENT(NotiQuest) {
    bind.field("objDot", &NotiQuest::objDot).handler("CheckQuestComplete", &NotiQuest::CheckQuestComplete);
}

PD_REGISTER_COMPONENT(NotiSpin) {
    bind.field("objDot", &NotiSpin::objDot).handler("Refresh", &NotiSpin::Refresh);
}

PD_REGISTER_COMPONENT(NotiWardrobe) {
    bind
        .field("objDot", &NotiWardrobe::objDot)
        .handler("Refresh", &NotiWardrobe::Refresh)
        .handler("CompleteCondition", &NotiWardrobe::CompleteCondition);
}
