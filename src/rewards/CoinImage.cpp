/*
 * Drives a coin label that counts from the number on screen to the stored balance. A coinChanged
 * signal calls RefreshCoinView, which either writes the balance at once or starts a tween whose
 * steps go through show(). Since show() keeps shown_ equal to the label's number, a count cut
 * short by a new change goes on from where it stood.
 */
#include "rewards/CoinImage.h"

#include "core/UserData.h"
#include "engine/Engine.h"
#include "rewards/RewardGrant.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"

namespace {
CoinImage* g_coinImage = nullptr;
}

CoinImage* CoinImage::instance() { return g_coinImage; }

void CoinImage::awake() { g_coinImage = this; }

void CoinImage::onDestroy() {
    // A counter that woke later may already have taken the pointer, so only the current holder
    // clears it.
    if (g_coinImage == this) g_coinImage = nullptr;
    if (subscription_) UserData::hooks().coinChanged.disconnect(subscription_);
    subscription_ = 0;
}

void CoinImage::onEnable() {
    // The subscription outlives a disable, so this guard keeps a second enable from connecting
    // twice; 0 means not connected.
    if (!subscription_) {
        engine::Handle<CoinImage> self(this);
        subscription_ = UserData::hooks().coinChanged.connect([self] {
            if (self && self->isActiveAndEnabled()) self->RefreshCoinView();
        });
    }
    if (shown_ >= 0) RefreshCoinView(true);
}

void CoinImage::onDisable() { counting_.kill(); }

void CoinImage::show(int value) {
    shown_ = value;
    if (txtCoin) txtCoin->setText(std::to_string(value));
}

void CoinImage::RefreshCoinView(bool snap) {
    const int coin = UserData::coin();
    counting_.kill();
    if (snap || shown_ < 0 || !isActiveAndEnabled()) {
        show(coin);
        return;
    }
    if (coin == shown_) return;
    engine::Handle<CoinImage> self(this);
    counting_ = engine::tween::valueInt(
                    engine(), gameObject(), [self] { return self ? self->shown_ : 0; },
                    [self](int v) {
                        if (self) self->show(v);
                    },
                    coin, COUNT_SECONDS)
                    .setUnscaled()
                    .setEase(engine::Ease::Linear);
}

void CoinImage::AddCoinTapped() {
    rewards::ShowPopup(engine(), "PopupMoreCoin");
}

PD_REGISTER_COMPONENT(CoinImage) {
    bind.field("txtCoin", &CoinImage::txtCoin).handler("AddCoinTapped", &CoinImage::AddCoinTapped);
}
