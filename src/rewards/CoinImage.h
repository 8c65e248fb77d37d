// CoinImage: the coin counter of a screen or popup (a coin, the balance, an add-coins button).
// It follows the balance: every change of the stored coins makes it count up (or down) to the
// new balance over COUNT_SECONDS of real time; when it starts it shows the balance at once.
// instance() is the counter of the current screen (the last one that woke).
#pragma once

#include "core/Signal.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Label;
}

class CoinImage : public engine::Component {
    PD_COMPONENT(CoinImage)
public:
    static constexpr float COUNT_SECONDS = 0.6f;
    static CoinImage* instance();

    engine::Handle<engine::Label> txtCoin;

    // Counts to the balance (at once when snap is true or the counter is not running).
    void RefreshCoinView(bool snap = false);
    // Opens the more-coins popup of the popup hub.
    void AddCoinTapped();
    int shownValue() const { return shown_; }

    void awake() override;
    void onEnable() override;
    void start() override { RefreshCoinView(true); }
    void onDisable() override;
    void onDestroy() override;

private:
    void show(int value);
    int shown_ = -1;
    Signal<>::Id subscription_ = 0;
    engine::TweenHandle counting_;
};
