/*
 * Runs the online reward tab: the popup finds the seconds played and passes them to each cell, and
 * the cell turns them into a countdown, then into receive buttons. Receive is the one place that
 * pays, reached directly from a tap or through the video callback. A cell keeps its claimed state
 * both in memory and in the preference store, and compares the two on updates to notice a new day.
 */
#include "rewards/PopupOnlineReward.h"

#include <cstdio>

#include "core/DollUtilities.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/FreeGiftPopup.h"
#include "rewards/RefreshTime.h"
#include "rewards/RewardContext.h"
#include "services/FirebaseEventController.h"
#include "ads/IAdController.h"

// --- cell ------------------------------------------------------------------------------

std::string OnlineRewardCell::FormatTimer(int seconds) {
    // A cell past its time has negative seconds left and shows zeros.
    if (seconds < 0) seconds = 0;
    char buf[32];
    // For example, 3725 seconds gives 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, so
    // the text is " 01:02:05".
    std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

void OnlineRewardCell::Setup() {
    // Both start and the first OnUpdateTime call this, in whichever order they come; the guard
    // keeps a later call from hiding buttons that are already showing.
    if (setUp_) return;
    setUp_ = true;
    completeTimeSeconds = completeTimeMinutes * 60;
    isClaimed = UserData::store().getInt(claimedKey(), 0) == 1;
    if (txtCellName) txtCellName->setText(std::to_string(completeTimeMinutes) + " min");
    sumCoinReward = 0;
    for (size_t i = 0; i < listTextRewards.size(); ++i) {
        // Labels and amounts pair by index. A label without an amount counts as 0, and a zero or
        // negative amount hides the label's parent slot and adds nothing to the sum.
        const int v = i < listCoinRewards.size() ? listCoinRewards[i] : 0;
        sumCoinReward += v > 0 ? v : 0;
        if (auto* l = listTextRewards[i].get()) {
            l->setText(std::to_string(v));
            if (auto* slot = l->gameObject()->parent()) slot->setActive(v > 0);
        }
    }
    // Without labels the loop above never ran, so the sum is taken straight from the amounts;
    // {100, 100, 100} still gives 300.
    if (listTextRewards.empty())
        for (int v : listCoinRewards) sumCoinReward += v > 0 ? v : 0;
    if (btnReceive) btnReceive->gameObject()->setActive(false);
    if (btnX2) btnX2->gameObject()->setActive(false);
    if (objTextCompleted) objTextCompleted->setActive(false);
    if (isClaimed) {
        showClaimed();
        if (txtTimer) txtTimer->setText(FormatTimer(0));
    }
}

void OnlineRewardCell::showClaimed() {
    if (btnReceive) btnReceive->gameObject()->setActive(false);
    if (btnX2) btnX2->gameObject()->setActive(false);
    if (objTextCompleted) objTextCompleted->setActive(true);
}

void OnlineRewardCell::OnUpdateTime(int t) {
    Setup();
    // A new online day may have cleared the flag while the popup stayed open.
    if (isClaimed && UserData::store().getInt(claimedKey(), 0) != 1) {
        // Both flags drop so that the code below runs the countdown again and can complete the
        // cell a second time.
        isClaimed = isCompleted = false;
        if (objTextCompleted) objTextCompleted->setActive(false);
    }
    // Once completed, the cell leaves its timer and buttons alone until it is claimed.
    if (isCompleted || isClaimed) return;
    // With a 5 minute cell and 290 seconds played, 300 - 290 leaves 10 and the timer runs on; at
    // 300 seconds played nothing is left and the buttons appear.
    const int left = completeTimeSeconds - t;
    if (txtTimer) txtTimer->setText(FormatTimer(left));
    if (left > 0) return;
    isCompleted = true;
    if (btnReceive) {
        btnReceive->gameObject()->setActive(true);
        btnReceive->setInteractable(true);
    }
    if (btnX2) {
        btnX2->gameObject()->setActive(true);
        btnX2->setInteractable(true);
    }
}

void OnlineRewardCell::Receive(int coins, const char* receiveType) {
    // This test makes a cell pay once, even if a video callback arrives after a plain receive. The
    // flag is set and the buttons are hidden before any coins are given.
    if (isClaimed || !isCompleted) return;
    isClaimed = true;
    showClaimed();
    // Stored before the calls below, so code that reads the preference, as CheckHasCompleteCell
    // does, already sees the cell as claimed.
    UserData::store().setInt(claimedKey(), 1);
    if (auto* gift = FreeGiftPopup::instance()) gift->CheckNotiOnline();
    rewards::GiveCoins(engine(), coins, "popup_online_reward");
    // The coin display is refreshed only after GiveCoins has run.
    if (auto* gift = FreeGiftPopup::instance()) gift->RefreshCoin();
    if (auto* fb = rewards::analytics(engine()))
        fb->LogEvent("free_gift_online_reward_receive", "receive_id", std::to_string(completeTimeMinutes), "receive_type",
                     receiveType);
}

void OnlineRewardCell::OnReceiveTapped() { Receive(sumCoinReward, "get_x1"); }

void OnlineRewardCell::OnX2RewardTapped() {
    // Checked before the video so that nobody watches one for a cell that cannot pay; Receive
    // checks again afterwards.
    if (isClaimed || !isCompleted) return;
    engine::Handle<OnlineRewardCell> self(this);
    adController(engine()).ShowVideo("online_reward", "online_reward", [self] {
        if (!self) return;
        UserData::setQuestCountAds(UserData::questCountAds() + 1);
        // A cell worth 300 pays 600 here. The watched ad has counted for the quests even if
        // Receive then refuses.
        self->Receive(2 * self->sumCoinReward, "get_x2");
    });
}

// --- popup -----------------------------------------------------------------------------

void PopupOnlineReward::awake() { timeToReset = rewards::config(engine()).dailydeal_reset_time; }

int PopupOnlineReward::PlayedSeconds() const {
    // The game manager's figure is preferred; the stored play time serves when no manager exists.
    if (auto* gm = GameManagerData::instance()) return gm->GetPlayTime();
    return UserData::playtimeSecond();
}

void PopupOnlineReward::onEnable() {
    // The first update comes almost at once instead of after the one second that the repeating
    // call waits.
    invoke("UpdateTimeFirst", 0.01f, [this] { UpdateTime(); });
    invokeRepeating("UpdateTime", 1, 1, [this] { UpdateTime(); });
    RefreshTimeText();
    if (auto* fb = rewards::analytics(engine())) fb->LogEvent("free_gift_online_reward_show");
}

// Stops the timers started in onEnable, so reopening the tab does not stack a second set.
void PopupOnlineReward::onDisable() { cancelInvoke(); }

void PopupOnlineReward::UpdateTime() {
    const int t = PlayedSeconds();
    for (auto& c : rewardCells)
        if (c) c->OnUpdateTime(t);
    RefreshTimeText();
}

void PopupOnlineReward::RefreshTimeText() {
    if (txtRefreshTime) txtRefreshTime->setText(rewards::RefreshTextToHour(DollUtilities::localClock().now(), timeToReset));
}

bool PopupOnlineReward::CheckHasCompleteCell() const {
    const int t = PlayedSeconds();
    for (auto& c : rewardCells) {
        if (!c) continue;
        // Reads the store and the minutes instead of the cell's own flags, so the answer does not
        // depend on Setup or OnUpdateTime having run.
        const bool claimed = UserData::store().getInt(c->claimedKey(), 0) == 1;
        if (t >= c->completeTimeMinutes * 60 && !claimed) return true;
    }
    return false;
}

PD_REGISTER_COMPONENT(OnlineRewardCell) {
    bind
        .field("completeTimeMinutes", &OnlineRewardCell::completeTimeMinutes)
        .field("listCoinRewards", &OnlineRewardCell::listCoinRewards)
        .field("txtTimer", &OnlineRewardCell::txtTimer)
        .field("txtCellName", &OnlineRewardCell::txtCellName)
        .field("objTextCompleted", &OnlineRewardCell::objTextCompleted)
        .field("btnReceive", &OnlineRewardCell::btnReceive)
        .field("btnX2", &OnlineRewardCell::btnX2)
        .field("listTextRewards", &OnlineRewardCell::listTextRewards)
        .handler("OnReceiveTapped", &OnlineRewardCell::OnReceiveTapped)
        .handler("OnX2RewardTapped", &OnlineRewardCell::OnX2RewardTapped);
}

PD_REGISTER_COMPONENT(PopupOnlineReward) {
    bind
        .field("txtRefreshTime", &PopupOnlineReward::txtRefreshTime)
        .field("rewardCells", &PopupOnlineReward::rewardCells)
        .field("timeToReset", &PopupOnlineReward::timeToReset);
}
