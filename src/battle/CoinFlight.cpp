/*
 * Animates a coin payout in two independent parts. Fly() copies a coin, chains two tweens on each
 * copy and lets their callbacks report the landings, so the routine itself ends while coins are
 * still in the air. CoinCounter steps a label through a named repeating call on its owner and
 * keeps the value between ticks in its own fields.
 */
#include "battle/CoinFlight.h"

#include <cmath>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace coinflight {

Routine Fly(Component& owner, Burst burst) {
    Engine& e = owner.engine();
    for (int i = 0; i < kCoins; ++i) {
        if (!burst.coinTemplate || !burst.parent) break;
        GameObject* coin = e.instantiate(*burst.coinTemplate, burst.parent.get());
        coin->setActive(true);
        coin->transform().setPosition(burst.from);
        const Vec2 r{burst.from.x + e.random().range(-5.f, 5.f), burst.from.y + e.random().range(-5.f, 5.f)};
        Vec2 dir{burst.from.x - r.x, burst.from.y - r.y};
        const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        // The coin moves 100 units away from a random point near the source: with r at the source
        // plus (3, 4), dir is (-3, -4), len is 5 and the coin goes to the source plus (-60, -80).
        // A point almost on the source gives no direction and would divide by zero, so that coin
        // stays put first.
        const Vec3 out = len < 0.00001f ? burst.from
                                        : Vec3{burst.from.x + dir.x / len * 100, burst.from.y + dir.y / len * 100, burst.from.z};
        Handle<GameObject> h(coin);
        auto target = burst.target;
        std::function<void()> arrived;
        if (i == 0) arrived = burst.onFirstArrived;
        if (i == kCoins - 1) arrived = burst.onLastArrived;
        tween::move(e, coin, out, 0.3f).setDelay(0.1f).setEase(Ease::Linear).onComplete([&e, h, target, arrived] {
            if (!h) return;
            const Vec3 to = target ? target->transform().position() : h->transform().position();
            tween::move(e, h.get(), to, 0.5f).setDelay(0.3f).setEase(Ease::Linear).onComplete([&e, h, arrived] {
                if (h) e.destroy(h.get());
                if (arrived) arrived();
            });
        });
        co_await WaitForSeconds{0.1f};
    }
    co_await NextFrame{};
}

}  // namespace coinflight

void CoinCounter::Start(Component& owner, Handle<Label> label, int from, int to, float stepSeconds) {
    // Both methods cancel by this name, so an owner can run one counter at a time.
    owner.cancelInvoke("CoinCounter");
    label_ = label;
    value_ = from;
    to_ = to;
    running_ = true;
    if (label_) label_->setText(std::to_string(value_));
    // The call keeps a pointer to this counter, which must therefore outlive it. From 3 to 5 the
    // label shows 3 at once, then 4 and 5 on the next two ticks, and the second tick also ends the
    // call.
    owner.invokeRepeating("CoinCounter", stepSeconds, stepSeconds, [this, &owner] {
        if (value_ < to_) ++value_;
        if (label_) label_->setText(std::to_string(value_));
        if (value_ >= to_) {
            running_ = false;
            owner.cancelInvoke("CoinCounter");
        }
    });
}

void CoinCounter::Finish(Component& owner, int value) {
    owner.cancelInvoke("CoinCounter");
    running_ = false;
    value_ = to_ = value;
    if (label_) label_->setText(std::to_string(value));
}
