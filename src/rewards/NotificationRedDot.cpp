#include "rewards/NotificationRedDot.h"

#include "core/DollUtilities.h"
#include "core/UserData.h"
#include "engine/layout/ComponentRegistry.h"
#include "rewards/QuestRules.h"

void NotificationRedDot::Refresh() {
    if (objDot) objDot->setActive(IsShowCondition());
}

bool NotiLogin::IsShowCondition() const { return UserData::dateSignin() != DollUtilities::GetTodayString(); }

void NotiQuest::CheckQuestComplete() {
    isEnable = rewards::AnyQuestCollectable();
    Refresh();
}

bool NotiSpin::IsShowCondition() const { return UserData::spinTicket() > 0; }

bool NotiWardrobe::IsShowCondition() const { return UserData::isGotNewSkin(); }
void NotiWardrobe::CompleteCondition() { UserData::setIsGotNewSkin(false); }

namespace rewards {
void registerRedDots(engine::ComponentRegistry& r) {
    r.type<NotiLogin>().field("objDot", &NotiLogin::objDot).handler("Refresh", &NotiLogin::Refresh);
    r.type<NotiQuest>().field("objDot", &NotiQuest::objDot).handler("CheckQuestComplete", &NotiQuest::CheckQuestComplete);
    r.type<NotiSpin>().field("objDot", &NotiSpin::objDot).handler("Refresh", &NotiSpin::Refresh);
    r.type<NotiWardrobe>()
        .field("objDot", &NotiWardrobe::objDot)
        .handler("Refresh", &NotiWardrobe::Refresh)
        .handler("CompleteCondition", &NotiWardrobe::CompleteCondition);
}
}  // namespace rewards
