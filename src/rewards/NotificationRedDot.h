// NotificationRedDot: a small red dot on a button that shows while something can be taken.
// Each kind has its own show condition; Refresh() shows objDot exactly when it holds. The dots
// refresh when they start and when the condition's owner asks (through NotiManager).
//   NotiLogin     not signed in today
//   NotiQuest     some daily quest can be collected (CheckQuestComplete computes it; the only
//                 writer of its flag)
//   NotiSpin      a free spin ticket is left
//   NotiWardrobe  a new wardrobe look was granted and not yet looked at
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class NotificationRedDot : public engine::Component {
public:
    engine::Handle<engine::GameObject> objDot;

    virtual bool IsShowCondition() const { return false; }
    virtual void CompleteCondition() {}
    void Refresh();
    bool isShown() const { return objDot && objDot->activeSelf(); }

    void start() override { Refresh(); }
};

class NotiLogin : public NotificationRedDot {
    PD_COMPONENT(NotiLogin)
public:
    bool IsShowCondition() const override;
};

class NotiQuest : public NotificationRedDot {
    PD_COMPONENT(NotiQuest)
public:
    bool IsShowCondition() const override { return isEnable; }
    void SetEnable(bool enable) {
        isEnable = enable;
        Refresh();
    }
    // Recomputes the flag from the quests and refreshes.
    void CheckQuestComplete();
    void start() override { CheckQuestComplete(); }

private:
    bool isEnable = false;
};

class NotiSpin : public NotificationRedDot {
    PD_COMPONENT(NotiSpin)
public:
    bool IsShowCondition() const override;
};

class NotiWardrobe : public NotificationRedDot {
    PD_COMPONENT(NotiWardrobe)
public:
    bool IsShowCondition() const override;
    void CompleteCondition() override;
};
