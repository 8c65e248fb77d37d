/*
 * Runs the reward popup from its first view to its closing. start picks the amounts and hides what
 * comes later; the two collect taps store their reward at once and only then play the flight, so
 * no payment depends on an animation. gotDiamond and gotTicket tie the taps together: the one that
 * completes the pair schedules ShowMoreButton, which schedules ShowCloseButton. isWin has to be
 * set before start, which chooses amounts, pictures and buttons from it. The flight callbacks hold
 * a Handle and test it, since the popup may be gone when they run.
 */
#include "battle/PopupChest.h"

#include "ads/IAdController.h"
#include "battle/BattleController.h"
#include "battle/BattleSound.h"
#include "battle/ChestRewards.h"
#include "core/UserData.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "ui/AnimationPopup.h"

using namespace engine;

namespace {
constexpr float diamond_view_x = 20, ticket_view_x = 20;
// An unset handle is skipped, so a layout may leave out optional parts.
void show(const Handle<GameObject>& h, bool on) {
    if (h) h->setActive(on);
}
}  // namespace

// An animation bound by the layout wins; the lookup only fills a gap. With neither, OnHideTapped
// just deactivates the object.
void PopupChest::awake() {
    if (!popupAnimation) popupAnimation = gameObject()->getComponent<AnimationPopup>();
}

// The flags are reset before UpdateView, which may set gotTicket again when the keys are full.
// Resetting them later would leave the popup waiting for a key tap that has no button.
void PopupChest::start() {
    // The battle sets isWin before the popup starts.
    gotDiamond = gotTicket = false;
    UpdateViewKeys();
    HideCurrencyView();
    show(buttonGetX2, false);
    show(buttonClose, false);
    show(chestPreview, false);
    show(buttonGetDiamond, true);
    // Provisional: UpdateView hides it again on a win with full keys.
    show(buttonGetTicket, isWin);
    if (GameObject* b = buttonGetDiamond.get(); b && !isWin) {
        // Alone on its row without the key button: centred.
        auto& t = b->transform();
        t.setAnchoredPosition({0, t.anchoredPosition().y});
    }
    UpdateView();
    // On a loss the call ends at the isWin test in GenerateChestPreview, so no chest appears.
    invoke("GenerateChestPreview", isWin ? 1.5f : 0.1f, [this] { GenerateChestPreview(); });
}

// Marker i is on while i < keys: with 2 keys, markers 0 and 1 are on and marker 2 is off.
void PopupChest::UpdateViewKeys() {
    const int keys = UserData::currentKey();
    for (size_t i = 0; i < listGoKeys.size(); ++i) show(listGoKeys[i], int(i) < keys);
}

// A loss draws its amount at random, so calling this again would change the reward on offer.
void PopupChest::UpdateView() {
    diamondReward = chest::BattleReward(isWin, engine().random());
    // The label and the payment in OnGetX2 both use this number: a reward of 110 gives "Get 220".
    x2Reward_ = 2 * diamondReward;
    if (auto* t = textDiamonReward.get()) t->setText(std::to_string(diamondReward));
    if (auto* t = textGetX2.get()) t->setText("Get " + std::to_string(x2Reward_));
    // With gotTicket set here, the coin tap alone passes the test in OnGetDiamondTapped, so the
    // close button still comes without a key tap.
    if (isWin && UserData::currentKey() >= chest::max_keys) {
        // Every key marker is full: this win brings no key.
        gotTicket = true;
        show(buttonGetTicket, false);
        if (auto* t = textTicketReward.get()) t->setText("Keys full");
    } else if (isWin) {
        if (auto* t = textTicketReward.get()) t->setText("x" + std::to_string(chest::ticket_reward));
    }
    battle::PlaySound(engine(), isWin ? battle::sound::chestWin : battle::sound::chestLose);
    if (textTitle) {
        if (auto* c = textTitle->child(0)) c->setActive(isWin);
        if (auto* c = textTitle->child(1)) c->setActive(!isWin);
    }
    show(winPicture, isWin);
    show(losePicture, !isWin);
    if (auto* t = textResult.get()) t->setText(isWin ? "You win!" : "Nice try!");
    if (auto* t = textCurrentDiamond.get()) t->setText(std::to_string(UserData::coin()));
}

void PopupChest::GenerateChestPreview() {
    GameObject* p = chestPreview.get();
    if (!p || !isWin) return;
    p->setActive(true);
    startCoroutine(ChestPreviewRoutine());
}

// The won chest: it pops in, shakes, and bursts open with the reward sound a second later.
Routine PopupChest::ChestPreviewRoutine() {
    // Both branches take one second: 0.4 s for the pop-in, then five turns of 0.1 s and a rest of
    // 0.1 s, or a plain 0.6 s without a chest image.
    GameObject* p = chestPreview.get();
    if (!p) co_return;
    Image* chest = chestImage.get();
    if (chest) chest->setSprite(chestClosedSprite);
    chestOpened_ = false;
    p->transform().setLocalScale({0.00001f, 0.00001f, 1});
    tween::scale(engine(), p, 1.0f, 0.4f).setEase(Ease::OutBack);
    battle::PlaySound(engine(), battle::sound::chestOpen);
    co_await WaitForSeconds{0.4f};
    if (chest) {
        GameObject* c = chest->gameObject();
        // Each turn gets its full 0.1 s before the next one starts; the closing 0 sets the chest
        // upright again.
        for (float angle : {-10.f, 10.f, -8.f, 8.f, 0.f}) {
            tween::rotate(engine(), c, angle, 0.1f);
            co_await WaitForSeconds{0.1f};
        }
        co_await WaitForSeconds{0.1f};  // 1 s: it opens
        chest->setSprite(chestOpenSprite);
        c->transform().setLocalScale({1.25f, 1.25f, 1});
        tween::scale(engine(), c, 1.0f, 0.3f).setEase(Ease::OutBack);
    } else {
        co_await WaitForSeconds{0.6f};
    }
    chestOpened_ = true;
    battle::PlaySound(engine(), battle::sound::chestReward);
}

float PopupChest::shownX(GameObject* view) const { return view == rectDiamondView.get() ? -diamond_view_x : ticket_view_x; }

// Two widths plus the margin, on the other side of zero from shownX: at a width of 200 the diamond
// view hides at 420 (shown at -20) and the ticket view at -420 (shown at 20).
float PopupChest::hiddenX(GameObject* view) const {
    const float w = view->transform().size().x;
    return view == rectDiamondView.get() ? 2 * w + diamond_view_x : -ticket_view_x - 2 * w;
}

// The running slide is killed first; otherwise a delayed slide out from an earlier reward could
// pull away a view that was just called in. Only x moves.
void PopupChest::slide(GameObject* view, bool shown, float delay) {
    if (!view) return;
    engine().tweens().killTarget(view);
    const Vec2 p = view->transform().anchoredPosition();
    tween::moveAnchored(engine(), view, {shown ? shownX(view) : hiddenX(view), p.y}, 0.3f).setDelay(delay);
}

void PopupChest::HideCurrencyView() {
    for (GameObject* v : {rectDiamondView.get(), rectTicketView.get()}) {
        if (!v) continue;
        engine().tweens().killTarget(v);
        const Vec2 p = v->transform().anchoredPosition();
        v->transform().setAnchoredPosition({hiddenX(v), p.y});
    }
}

// Expects the coins to be in the balance already: the callbacks read UserData::coin() when they
// run and take it as the end value.
void PopupChest::FlyDiamond(GameObject* from) {
    slide(rectDiamondView.get(), true);
    Handle<PopupChest> self(this);
    coinflight::Burst b;
    b.coinTemplate = flyDiamondTemplate;
    b.parent = gameObject();
    b.from = from ? from->transform().position() : Vec3{};
    b.target = flyTargetDiamond;
    b.onFirstArrived = [self] {
        // Counts up the last 30 coins whatever the reward: with 500 stored, from 470 to 500.
        if (self) self->counter_.Start(*self, self->textCurrentDiamond, UserData::coin() - 30, UserData::coin());
    };
    b.onLastArrived = [self] {
        if (!self) return;
        // The final number is written 0.7 s after the last coin lands, 0.3 s before the view
        // starts to leave.
        self->invoke("RefreshTextDiamond", 0.7f, [self] {
            if (self) self->RefreshTextDiamond();
        });
        self->slide(self->rectDiamondView.get(), false, 1.0f);
    };
    startCoroutine(coinflight::Fly(*this, std::move(b)));
}

void PopupChest::RefreshTextDiamond() { counter_.Finish(*this, UserData::coin()); }

// Plays the key's way to the marker picked in OnGetTicketTapped, which has already stored the new
// count. The flight ends 0.3 + 0.3 + 0.5 = 1.1 s after the call, and the marker lights up then.
// Without a template or a starting point the marker lights up at once.
void PopupChest::FlyTicket() {
    GameObject* view = rectTicketView.get();
    slide(view, true);
    if (!flyTicketTemplate || !flyInitTicket) {
        if (flyTargetTicket) flyTargetTicket->setActive(true);
        return;
    }
    GameObject* key = engine().instantiate(*flyTicketTemplate, gameObject());
    key->setActive(true);
    key->transform().setPosition(flyInitTicket->transform().position());
    Handle<GameObject> h(key);
    Handle<PopupChest> self(this);
    invoke("FlyTicket", 0.3f, [self, h] {
        if (!self || !h) return;
        // Without a target the key moves to its own position, so the completion below still runs
        // and removes it.
        const Vec3 to = self->flyTargetTicket ? self->flyTargetTicket->transform().position() : h->transform().position();
        tween::move(self->engine(), h.get(), to, 0.5f).setDelay(0.3f).setEase(Ease::Linear).onComplete([self, h] {
            if (!self) return;
            if (h) self->engine().destroy(h.get());
            if (self->flyTargetTicket) self->flyTargetTicket->setActive(true);
            self->slide(self->rectTicketView.get(), false, 1.0f);
        });
    });
}

void PopupChest::OnGetDiamondTapped() {
    if (gotDiamond) return;
    gotDiamond = true;
    UserData::setCoin(UserData::coin() + diamondReward);
    FlyDiamond(flyInitDiamond.get());
    // A loss has no key to wait for. On a win this passes only if the key came first or the keys
    // are full; OnGetTicketTapped holds the other half, so either order of taps schedules the
    // buttons once.
    if (!isWin || gotTicket) invoke("ShowMoreButton", 1.0f, [this] { ShowMoreButton(); });
    show(buttonGetDiamond, false);
    battle::PlaySound(engine(), battle::sound::collect);
}

void PopupChest::OnGetTicketTapped() {
    if (gotTicket) return;
    gotTicket = true;
    // Read before the count changes, because the old count is the index of the next dark marker:
    // with 1 key held, marker 0 is on and the new key flies to marker 1.
    const int k = UserData::currentKey();
    UserData::setCurrentKey(chest::KeysAfterTaking(k));
    if (k >= 0 && k < int(listGoKeys.size())) flyTargetTicket = listGoKeys[size_t(k)];
    FlyTicket();
    if (gotDiamond) invoke("ShowMoreButton", 1.0f, [this] { ShowMoreButton(); });
    show(buttonGetTicket, false);
    battle::PlaySound(engine(), battle::sound::collect);
}

// x2Paid_ is set in the callback, not on the tap, so a video that never reports back leaves the
// offer open. The callback tests it again because two taps may both be waiting, and only the first
// may pay.
void PopupChest::OnGetX2() {
    if (x2Paid_) return;
    battle::PlaySound(engine(), battle::sound::click);
    Handle<PopupChest> self(this);
    const int pay = x2Reward_;
    adController(engine()).ShowVideo("popup_end_level", "get_x2", [self, pay] {
        if (!self || self->x2Paid_) return;
        self->x2Paid_ = true;
        UserData::setCoin(UserData::coin() + pay);
        self->FlyDiamond(self->buttonGetX2 ? self->buttonGetX2.get() : self->flyInitDiamond.get());
        show(self->buttonGetX2, false);
        battle::PlaySound(self->engine(), battle::sound::collect);
        UserData::setQuestCountAds(UserData::questCountAds() + 1);
    });
}

// The 1 s before this call and the 2 s here make up the wait for the close button. An offer
// already paid stays hidden.
void PopupChest::ShowMoreButton() {
    show(buttonGetX2, !x2Paid_);
    invoke("ShowCloseButton", 2.0f, [this] { ShowCloseButton(); });
}

void PopupChest::ShowCloseButton() { show(buttonClose, true); }

// closing_ is not cleared again, so a second tap during the hide animation cannot call the battle
// twice.
void PopupChest::OnHideTapped() {
    if (closing_) return;
    closing_ = true;
    battle::PlaySound(engine(), battle::sound::click);
    if (auto* a = popupAnimation.get())
        a->OnHide();
    else
        gameObject()->setActive(false);
    invoke("DestroyChestPreview", 1.0f, [this] { show(chestPreview, false); });
    if (auto* b = BattleController::instance()) {
        // The count already includes a key taken in this popup, so collecting the third one leads
        // straight to the chest room.
        if (UserData::currentKey() >= chest::max_keys)
            b->OpenChestRoom();
        else
            b->ShowHomeButton();
    }
}

// isWin and flyTargetTicket are not bound because they are set at run time, the target by
// OnGetTicketTapped.
PD_REGISTER_COMPONENT(PopupChest) {
    bind
        .field("listGoKeys", &PopupChest::listGoKeys)
        .field("textDiamonReward", &PopupChest::textDiamonReward)
        .field("textTicketReward", &PopupChest::textTicketReward)
        .field("textCurrentDiamond", &PopupChest::textCurrentDiamond)
        .field("textGetX2", &PopupChest::textGetX2)
        .field("textResult", &PopupChest::textResult)
        .field("textTitle", &PopupChest::textTitle)
        .field("rectDiamondView", &PopupChest::rectDiamondView)
        .field("rectTicketView", &PopupChest::rectTicketView)
        .field("flyInitDiamond", &PopupChest::flyInitDiamond)
        .field("flyTargetDiamond", &PopupChest::flyTargetDiamond)
        .field("flyInitTicket", &PopupChest::flyInitTicket)
        .field("flyDiamondTemplate", &PopupChest::flyDiamondTemplate)
        .field("flyTicketTemplate", &PopupChest::flyTicketTemplate)
        .field("buttonGetX2", &PopupChest::buttonGetX2)
        .field("buttonClose", &PopupChest::buttonClose)
        .field("buttonGetDiamond", &PopupChest::buttonGetDiamond)
        .field("buttonGetTicket", &PopupChest::buttonGetTicket)
        .field("chestPreview", &PopupChest::chestPreview)
        .field("chestImage", &PopupChest::chestImage)
        .field("chestClosedSprite", &PopupChest::chestClosedSprite)
        .field("chestOpenSprite", &PopupChest::chestOpenSprite)
        .field("winPicture", &PopupChest::winPicture)
        .field("losePicture", &PopupChest::losePicture)
        .field("popupAnimation", &PopupChest::popupAnimation)
        .handler("OnGetDiamondTapped", &PopupChest::OnGetDiamondTapped)
        .handler("OnGetTicketTapped", &PopupChest::OnGetTicketTapped)
        .handler("OnGetX2", &PopupChest::OnGetX2)
        .handler("OnHideTapped", &PopupChest::OnHideTapped)
        .handler("HideCurrencyView", &PopupChest::HideCurrencyView);
}
