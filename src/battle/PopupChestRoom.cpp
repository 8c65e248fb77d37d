/*
 * Pays out the coin chests and stages their opening. After the shuffle in start, one index links a
 * chest's amount, its opened_ flag, its object and its label. A tap passes the checks in
 * OnRewardTapped and reaches OpenChest, which stores the coins and the spent key at once; key
 * flight, reveal and coin flight then follow as chained callbacks that end in finishChest. Several
 * chests can be under way together, so the callbacks carry the key count of their own tap.
 */
#include "battle/PopupChestRoom.h"

#include "battle/BattleController.h"
#include "battle/BattleSound.h"
#include "battle/ChestRewards.h"
#include "core/DollUtilities.h"
#include "core/UserData.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"
#include "services/FirebaseEventController.h"
#include "ui/AnimationPopup.h"

using namespace engine;

void PopupChestRoom::awake() {
    if (!popupAnimation) popupAnimation = gameObject()->getComponent<AnimationPopup>();
    // The default amounts are used only when the layout bound none.
    if (listCoinRewards.empty()) listCoinRewards = chest::DefaultCoinRewards();
}

void PopupChestRoom::start() {
    InitRewards();
    RefreshCoin();
    GameObject* frame = nullptr;
    if (imageBestReward && imageBestReward->gameObject()->parent())
        frame = imageBestReward->gameObject()->parent()->parent();
    const std::string icon = BattleController::instance() ? BattleController::instance()->GetRandomLockedIcon() : "";
    // An empty icon, as when there is no battle controller, hides the whole frame.
    if (icon.empty()) {
        if (frame) frame->setActive(false);
    } else {
        if (frame) frame->setActive(true);
        imageBestReward->setSprite(icon);
    }
    const int keys = UserData::currentKey();
    for (size_t i = 0; i < listGoKeys.size(); ++i)
        if (listGoKeys[i]) listGoKeys[i]->setActive(int(i) < keys);
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("battle_chest_room");
}

// opened_ gets its size here and OpenChest indexes it unchecked, so this has to run before the
// first tap.
void PopupChestRoom::InitRewards() {
    DollUtilities::Shuffle(listCoinRewards, engine().random());
    opened_.assign(listCoinRewards.size(), false);
    for (auto& t : listTextRewards)
        if (t && t->gameObject()->parent()) t->gameObject()->parent()->setActive(false);
}

void PopupChestRoom::RefreshCoin() {
    if (auto* t = textCoin.get()) t->setText(std::to_string(UserData::coin()));
}

// Keys are spent on the tap, so with 2 keys a quick third tap is refused even while both keys are
// still flying.
void PopupChestRoom::OnRewardTapped(int index) {
    if (UserData::currentKey() <= 0 || closing_) return;
    if (index < 0 || index >= int(listCoinRewards.size()) || isOpened(index)) return;
    OpenChest(index);
}

// Relies on the checks in OnRewardTapped: a valid index and at least one key, since k - 1 serves
// as an index below.
void PopupChestRoom::OpenChest(int index) {
    opened_[size_t(index)] = true;  // marked at once: a second tap on the way pays nothing
    battle::PlaySound(engine(), battle::sound::click);
    const int reward = listCoinRewards[size_t(index)];
    UserData::setCoin(UserData::coin() + reward);
    Label* label = index < int(listTextRewards.size()) ? listTextRewards[size_t(index)].get() : nullptr;
    if (label) label->setText(std::to_string(reward));
    const int k = UserData::currentKey();
    UserData::setCurrentKey(k - 1);
    // The highest marker that is on goes first: with 3 keys marker 2 flies, then 1, then 0.
    GameObject* key = k - 1 < int(listGoKeys.size()) ? listGoKeys[size_t(k - 1)].get() : nullptr;
    GameObject* chestObj = index < int(listGoChests.size()) ? listGoChests[size_t(index)].get() : nullptr;
    Handle<PopupChestRoom> self(this);
    Handle<GameObject> hKey(key), hChest(chestObj);
    Handle<Label> hLabel(label);
    // Only shows what is already paid. The handles are tested because popup, key or chest may be
    // gone by the time the key lands.
    auto arrived = [self, hKey, hChest, hLabel, k] {
        if (!self) return;
        Engine& e = self->engine();
        battle::PlaySound(e, battle::sound::win);
        if (hChest) tween::scale(e, hChest.get(), 0.0f, 0.3f);
        if (hLabel && hLabel->gameObject()->parent()) {
            GameObject* frame = hLabel->gameObject()->parent();
            frame->setActive(true);
            frame->transform().setLocalScale({0.001f, 0.001f, 1});
            tween::scale(e, frame, 1.0f, 0.3f);
        }
        coinflight::Burst b;
        b.coinTemplate = self->flyDiamondTemplate;
        b.parent = self->gameObject();
        b.from = hChest ? hChest->transform().position() : Vec3{};
        b.target = self->flyTargetDiamond;
        b.onFirstArrived = [self] {
            if (self) self->counter_.Start(*self, self->textCoin, UserData::coin() - 45, UserData::coin());
        };
        b.onLastArrived = [self, k] {
            if (!self) return;
            // The key count keeps the names apart: chests opened with 3 and 2 keys wait as
            // RefreshCoin3 and RefreshCoin2.
            self->invoke("RefreshCoin" + std::to_string(k), 0.7f, [self, k] {
                if (self) self->finishChest(k);
            });
        };
        self->startCoroutine(coinflight::Fly(*self, std::move(b)));
        if (hKey) e.destroy(hKey.get());
    };
    // Without a key or a chest object the same 0.5 s passes, so the reveal still follows.
    if (key && chestObj) {
        tween::rotate(engine(), key, 120, 0.5f);
        tween::move(engine(), key, chestObj->transform().position(), 0.5f).onComplete(arrived);
    } else {
        invoke("OpenChest" + std::to_string(index), 0.5f, arrived);
    }
}

// keysBefore is the count at the tap. After three quick taps the stored count is 0 before the
// first chest finishes, but that chest carries 3; only the one carrying 1 closes the room.
void PopupChestRoom::finishChest(int keysBefore) {
    counter_.Finish(*this, UserData::coin());
    if (keysBefore == 1) close();
}

// closing_ is set before hiding, so OnRewardTapped refuses taps during the animation.
void PopupChestRoom::close() {
    if (closing_) return;
    closing_ = true;
    if (auto* a = popupAnimation.get())
        a->OnHide();
    else
        gameObject()->setActive(false);
    if (auto* b = BattleController::instance()) b->ShowHomeButton();
}

PD_REGISTER_COMPONENT(PopupChestRoom) {
    bind
        .field("textCoin", &PopupChestRoom::textCoin)
        .field("imageBestReward", &PopupChestRoom::imageBestReward)
        .field("flyTargetDiamond", &PopupChestRoom::flyTargetDiamond)
        .field("flyDiamondTemplate", &PopupChestRoom::flyDiamondTemplate)
        .field("listGoKeys", &PopupChestRoom::listGoKeys)
        .field("listGoChests", &PopupChestRoom::listGoChests)
        .field("listTextRewards", &PopupChestRoom::listTextRewards)
        .field("listCoinRewards", &PopupChestRoom::listCoinRewards)
        .field("popupAnimation", &PopupChestRoom::popupAnimation)
        .handler("OnRewardTapped", &PopupChestRoom::OnRewardTapped);
}
