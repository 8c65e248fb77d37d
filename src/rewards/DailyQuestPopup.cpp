/*
 * Runs the quest list from opening to closing, with the row cells holding the quest states.
 * Opening re-reads the rows, sets the gift bar, slides the list in and starts the countdown;
 * closing stops what runs only while the popup shows. completedCount() turns the row states into a
 * number, UpdateGiftProcess turns that into the bar and UnboxGift swaps the bar for the gift
 * button, so the rows have to be refreshed before the bar. The tutorial starts in CheckTutorial
 * and ends in OnTutorialClaimed or onDisable, which share tutorialRunning so that only one of them
 * moves the step on.
 */
#include "rewards/DailyQuestPopup.h"

#include <algorithm>

#include "core/DollUtilities.h"
#include "core/GameManagerData.h"
#include "core/ScreenType.h"
#include "core/TutorialProgress.h"
#include "core/UserData.h"
#include "core/ports/DecoreScene.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "rewards/DailyCycleWatcher.h"
#include "rewards/NotiManager.h"
#include "rewards/QuestCell.h"
#include "rewards/QuestRules.h"
#include "rewards/RefreshTime.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/RewardContext.h"
#include "rewards/RewardGrant.h"
#include "rewards/RewardTutorialGuide.h"
#include "rewards/StorePopup.h"
#include "services/FirebaseEventController.h"
#include "ui/AnimationPopup.h"
#include "ui/CachePopup.h"
#include "ui/MainPopupBridge.h"

void DailyQuestPopup::onEnable() {
    RefreshAll();
    UpdateGiftProcess(false);
    RefreshTimeText();
    invokeRepeating("RefreshTimeText", 1, 1, [this] { RefreshTimeText(); }, engine::TimeMode::Unscaled);
    // Connected on the first opening only and kept while the popup is closed, until onDestroy. The
    // callback therefore checks that the popup is showing; a day change missed while closed is
    // picked up by the refresh at the next opening.
    if (!day_) {
        engine::Handle<DailyQuestPopup> self(this);
        day_ = DailyCycleWatcher::dayChanged().connect([self] {
            if (self && self->isActiveAndEnabled()) {
                self->RefreshAll();
                self->UpdateGiftProcess(false);
            }
        });
    }
    if (goTutorialQuestClaim) goTutorialQuestClaim->Hide();
    if (auto* list = rectListCells.get()) {  // the rows come in from below
        auto& t = list->transform();
        // The resting place is read once, before the first slide moves the list, so a shifted
        // position is never taken for it.
        if (!listHome_) {
            listHome_ = true;
            listHomePosition_ = t.anchoredPosition();
        }
        listTween_.kill();
        // With a resting y of -200 the list starts at -1600 and eases back up. Unscaled time keeps
        // it moving while the game's time scale is 0.
        t.setAnchoredPosition({listHomePosition_.x, listHomePosition_.y - LIST_START_OFFSET});
        listTween_ = engine::tween::moveAnchored(engine(), list, listHomePosition_, LIST_SLIDE_SECONDS)
                         .setEase(engine::Ease::OutCubic)
                         .setUnscaled();
    }
    invoke("CheckTutorial", 0.3f, [this] { CheckTutorial(); }, engine::TimeMode::Unscaled);
    if (auto* fb = rewards::analytics(engine())) fb->LogEvent("quest_show");
}

void DailyQuestPopup::onDisable() {
    cancelInvoke("RefreshTimeText");
    listTween_.kill();
    // A slide killed halfway would leave the list too low, so it is put back at its resting place.
    if (listHome_ && rectListCells) rectListCells->transform().setAnchoredPosition(listHomePosition_);
    cancelInvoke("CheckTutorial");
    // Left at the tutorial's quest step without a claim: the tutorial goes on all the same.
    if (tutorialRunning) {
        // Clears tutorialRunning first; the step is then compared again, so a tutorial that has
        // already moved on is not pushed a second time.
        EndTutorial();
        if (TutorialProgress::Current() == rewards::TUTORIAL_QUEST_CLAIM_STEP) rewards::AdvanceTutorial(engine());
    }
}

// Does nothing outside the quest step. Otherwise it locks the scrolling and points at the first
// row ready to collect, or shows a plain message with a button when no row is ready.
void DailyQuestPopup::CheckTutorial() {
    if (TutorialProgress::Current() != rewards::TUTORIAL_QUEST_CLAIM_STEP || !goTutorialQuestClaim) return;
    tutorialRunning = true;
    if (scrollRect) {
        // The list is stopped, set to a fixed position and locked so the row under the guide
        // cannot be scrolled away; EndTutorial unlocks it.
        scrollRect->stopMovement();
        scrollRect->setVerticalNormalizedPosition(1);
        scrollRect->vertical = false;
    }
    QuestCell* row = nullptr;
    for (auto& c : taskCells)
        if (c && c->status == TaskCellStatus::collect && c->objCollect) {
            row = c.get();
            break;
        }
    if (row) {
        goTutorialQuestClaim->Show(row->objCollect.get(), "This quest is done: tap Claim to collect your reward!");
    } else {
        goTutorialQuestClaim->Show(nullptr, "Finish quests to collect their rewards. New ones come every day!", "Got it");
        // tutorialRunning is still true when this button closes the popup, so onDisable is what
        // advances the step.
        engine::Handle<DailyQuestPopup> self(this);
        goTutorialQuestClaim->onButton = [self] {
            if (self) self->OnBackTapped();  // closing moves the tutorial on
        };
    }
}

void DailyQuestPopup::OnTutorialClaimed() {
    // Has to come before the popup is hidden: with tutorialRunning already false, onDisable leaves
    // the step alone and the coin popup can still be the one to advance it.
    EndTutorial();
    OnBackTapped();
    // Coins: the coin popup moves the tutorial on when it is put away. An item: now.
    auto* gm = GameManagerData::instance();
    auto* coins = gm ? gm->objPopupCoinReward.get() : nullptr;
    if (!(coins && coins->activeSelf()) && TutorialProgress::Current() == rewards::TUTORIAL_QUEST_CLAIM_STEP)
        rewards::AdvanceTutorial(engine());
}

void DailyQuestPopup::EndTutorial() {
    tutorialRunning = false;
    if (goTutorialQuestClaim) goTutorialQuestClaim->Hide();
    if (scrollRect) scrollRect->vertical = true;
}

void DailyQuestPopup::onDestroy() {
    if (day_) DailyCycleWatcher::dayChanged().disconnect(day_);
    day_ = 0;
}

// Leaves the gift bar as it is; callers that need it current call UpdateGiftProcess afterwards.
void DailyQuestPopup::RefreshAll() {
    for (auto& c : taskCells)
        if (c) {
            c->RefreshData();
            c->RefreshView();
        }
}

// Raises the counter to the target and never lowers it: with a target of 3, a count of 1 becomes 3
// and a count of 5 stays 5.
void DailyQuestPopup::SetDoneTask(DailyTaskType type) {
    // At least the target (a counter already past it keeps its count).
    rewards::SetDoneCount(type, std::max(rewards::GetDoneCount(type), rewards::GetCompleteConditionCount(type)));
    RefreshAll();
    RefreshNotification();
}

// The destination is opened first, then this popup is hidden. For the ads quest there is no
// destination, so the popup just closes.
void DailyQuestPopup::OnGoTo(DailyTaskType type) {
    OpenPopup(type);
    rewards::HidePopup(gameObject());
}

void DailyQuestPopup::OpenPopup(DailyTaskType type) {
    auto& e = engine();
    auto* gm = GameManagerData::instance();
    auto* hub = MainPopupBridge::instance();
    // A tab of -1 keeps the tab selected before. When leaving the decore scene, its data is saved
    // before the scene change is asked for.
    auto toDollMaker = [gm](int tab) {
        if (!gm) return;
        if (tab >= 0) gm->selectedCharacterItemTab = tab;
        if (gm->engine().activeSceneIndex() == ScreenType::decore)
            if (auto* scene = IDecoreScene::current()) scene->SaveData();
        gm->LoadToScene(ScreenType::character, 1);
    };
    switch (type) {
        case DailyTaskType::login: rewards::ShowPopup(e, "PopupFreeGift"); break;
        case DailyTaskType::photo:
            if (gm) {
                gm->selectedDecoreTab = 5;
                gm->LoadToScene(ScreenType::decore, 1);
            }
            break;
        case DailyTaskType::addDoll: toDollMaker(-1); break;
        case DailyTaskType::hair: toDollMaker(1); break;
        case DailyTaskType::dress: toDollMaker(11); break;
        case DailyTaskType::subface: toDollMaker(6); break;
        case DailyTaskType::spin: rewards::ShowPopup(e, "PopupSpin"); break;
        case DailyTaskType::share:
            if (hub) hub->ShowGallery(false);
            break;
        case DailyTaskType::wardrobe:
            if (hub) hub->OnShowWardrobe();
            break;
        case DailyTaskType::dailyDeal: {
            rewards::ShowPopup(e, "PopupStore");
            // The jump to the daily deals waits for the store's opening animation to complete.
            // Without a hub, slot or animator the store still opens, only without the jump. The
            // handles guard against objects that are gone by then.
            auto* slot = hub ? hub->Slot("PopupStore") : nullptr;
            if (auto* anim = slot ? slot->animator() : nullptr) {
                engine::Handle<AnimationPopup> a(anim);
                engine::Handle<CachePopup> s(slot);
                anim->onAnimationCompleted = [a, s](bool isShow) {
                    if (!isShow) return;
                    if (s)
                        if (auto* store = s->GetOriginComponent<StorePopup>()) store->SnapToDaily();
                    if (a) a->onAnimationCompleted = nullptr;  // once
                };
            }
            break;
        }
        case DailyTaskType::ads: break;
    }
}

// Shuffles a copy, so the catalogue keeps its order, and takes the first item still locked, which
// makes the pick random. With none left it pays the configured quest coins, not FULL_REWARD_COINS.
void DailyQuestPopup::UnlockItem() {
    auto& e = engine();
    auto items = RewardCatalogue::of(e).questLockedItems.lockedItems;
    DollUtilities::Shuffle(items, e.random());
    if (auto item = rewards::FirstLocked(items, rewards::ItemStore::Character)) {
        rewards::GrantItem(e, *item, rewards::ItemStore::Character, "quest", "full_quest_reward");
        return;
    }
    rewards::GiveCoins(e, rewards::config(e).quest_coinReward, "popup_quest");
}

// Refuses when the gift was already claimed or a row is not completed yet. Unlike UnlockItem there
// is no shuffle: the gift is the first locked item in catalogue order.
void DailyQuestPopup::OnFullRewardTapped() {
    if (UserData::claimedDailyQuestFullReward() || completedCount() < static_cast<int>(taskCells.size())) return;
    auto& e = engine();
    if (auto item = rewards::FirstLocked(RewardCatalogue::of(e).questLockedItems.lockedItems, rewards::ItemStore::Character))
        rewards::GrantItem(e, *item, rewards::ItemStore::Character, "quest", "full_quest_reward");
    else
        rewards::GiveCoins(e, FULL_REWARD_COINS, "popup_quest");
    // Set before UnboxGift, which reads this flag to hide the button and bring the bar back.
    UserData::setClaimedDailyQuestFullReward(true);
    UnboxGift();
}

// Rows that are reached but not collected do not count. An empty handle is skipped here yet still
// adds to taskCells.size(), so every entry must be bound for the gift to open.
int DailyQuestPopup::completedCount() const {
    int n = 0;
    for (auto& c : taskCells)
        if (c && c->status == TaskCellStatus::completed) ++n;
    return n;
}

// The fill is the share of completed rows: 3 of 8 gives 0.375 and the text "3/8". No rows gives 0,
// which avoids a division by zero.
void DailyQuestPopup::UpdateGiftProcess(bool animation) {
    const int rows = static_cast<int>(taskCells.size());
    const int count = completedCount();
    const float target = rows > 0 ? static_cast<float>(count) / static_cast<float>(rows) : 0.0f;
    // An earlier fill would otherwise keep pulling the bar towards its old target.
    fillTween_.kill();
    if (txtQuestCount) txtQuestCount->setText(std::to_string(count) + "/" + std::to_string(rows));
    auto* image = imgProcessValue.get();
    if (!image) {
        if (target >= 1) UnboxGift();
        return;
    }
    if (animation) {
        engine::Handle<DailyQuestPopup> self(this);
        engine::Handle<engine::Image> img(image);
        fillTween_ = engine::tween::fill(engine(), *image, target, GIFT_FILL_SECONDS)
                         .setUnscaled()
                         .setEase(engine::Ease::Linear)
                         .onComplete([self, img, target] {
                             // Sets the exact end value, and only now swaps the bar for the gift,
                             // so the player sees the bar fill up first.
                             if (img) img->setFillAmount(target);
                             if (self && target >= 1) self->UnboxGift();
                         });
    } else {
        image->setFillAmount(target);
        if (target >= 1) UnboxGift();
    }
    if (target < 1) {
        // Not everything collected: the bar shows, the gift waits.
        if (objButtonReward) objButtonReward->setActive(false);
        if (objGiftGlow) objGiftGlow->setActive(false);
        if (auto* bar = image->gameObject()->parent()) bar->setActive(true);
    }
}

// Shows either the gift or the bar: unclaimed gives the button and glow with the bar hidden,
// claimed gives the full bar alone. Expects all rows to be completed, as it does not count them
// itself.
void DailyQuestPopup::UnboxGift() {
    const bool claimed = UserData::claimedDailyQuestFullReward();
    if (objButtonReward) objButtonReward->setActive(!claimed);
    if (objGiftGlow) objGiftGlow->setActive(!claimed);
    if (imgProcessValue)
        if (auto* bar = imgProcessValue->gameObject()->parent()) bar->setActive(claimed);
}

void DailyQuestPopup::RefreshNotification() { NotiManager::Quest(); }

void DailyQuestPopup::RefreshTimeText() {
    if (txtRefreshTime) txtRefreshTime->setText(rewards::RefreshTextToMidnight(DollUtilities::localClock().now()));
}

void DailyQuestPopup::OnBackTapped() { rewards::HidePopup(gameObject()); }

PD_REGISTER_COMPONENT(DailyQuestPopup) {
    bind
        .field("taskCells", &DailyQuestPopup::taskCells)
        .field("txtQuestCount", &DailyQuestPopup::txtQuestCount)
        .field("txtRefreshTime", &DailyQuestPopup::txtRefreshTime)
        .field("imgProcessValue", &DailyQuestPopup::imgProcessValue)
        .field("objButtonReward", &DailyQuestPopup::objButtonReward)
        .field("objGiftGlow", &DailyQuestPopup::objGiftGlow)
        .field("goTutorialQuestClaim", &DailyQuestPopup::goTutorialQuestClaim)
        .field("scrollRect", &DailyQuestPopup::scrollRect)
        .field("rectListCells", &DailyQuestPopup::rectListCells)
        .handler("OnFullRewardTapped", &DailyQuestPopup::OnFullRewardTapped)
        .handler("OnBackTapped", &DailyQuestPopup::OnBackTapped);
}
