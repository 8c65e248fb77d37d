/*
 * Gives reward code one way to read tuning values, change the coin balance, report it and play
 * sounds. Coins, day and session go through the game manager when there is one and through
 * UserData otherwise. A balance change comes first and its event second, and the event is dropped
 * when there is no analytics service.
 */
#include "rewards/RewardContext.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/ports/RemoteConfig.h"
#include "engine/Engine.h"
#include "services/FirebaseEventController.h"

namespace rewards {

const DollConfigValues& config(engine::Engine& engine) {
    // Returned by reference, so it has to outlive the call; hence static.
    static const DollConfigValues defaults;
    if (auto* remote = engine.service<IRemoteConfig>()) return remote->configValues();
    return defaults;
}

FirebaseEventController* analytics(engine::Engine& engine) { return engine.service<FirebaseEventController>(); }

namespace {
int activeDay() {
    auto* gm = GameManagerData::instance();
    return gm ? gm->userActiveDay : UserData::userActiveDay();
}
int session() {
    auto* gm = GameManagerData::instance();
    return gm ? gm->userSession : UserData::userSession();
}
}  // namespace

void LogCurrencyEarn(engine::Engine& engine, int value, const std::string& position) {
    if (auto* fb = analytics(engine)) fb->LogEventCurrencyEarn(value, position, activeDay(), session());
}

void LogCurrencySpend(engine::Engine& engine, const std::string& itemName, int value) {
    if (auto* fb = analytics(engine)) fb->LogEventCurrencySpend(itemName, value, activeDay(), session());
}

// Zero or less changes nothing and sends no event.
void GiveCoins(engine::Engine& engine, int value, const std::string& position) {
    if (value <= 0) return;
    if (auto* gm = GameManagerData::instance())
        gm->OnCoinReward(value);
    else
        UserData::setCoin(UserData::coin() + value);
    LogCurrencyEarn(engine, value, position);
}

bool SpendCoins(engine::Engine& engine, int price, const std::string& itemName) {
    // A negative price would add coins, so it is refused. A price of 0 passes and still sends its
    // event.
    if (price < 0 || UserData::coin() < price) return false;
    UserData::setCoin(UserData::coin() - price);
    LogCurrencySpend(engine, itemName, price);
    return true;
}

}  // namespace rewards

#include "engine/Audio.h"

namespace rewards {
void PlayEffect(engine::Engine& engine, int index) {
    if (!UserData::soundOn()) return;
    if (auto* audio = engine.service<engine::AudioDevice>()) audio->playEffect(index);
}
}  // namespace rewards
