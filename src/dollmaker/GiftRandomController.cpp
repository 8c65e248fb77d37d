/*
 * Schedules a gift box that crosses the screen, and gives the reward popup its content when the
 * box is tapped. One number, nextTimeEnableGift, drives the cycle: update compares it with game
 * time, and kNever parks it while a box falls or the popup is open. Each way out of a fall must
 * set it again, which the end of the tween, a blocked fall and the popup's onDisable do through
 * UpdateNextTime. Without that step no further box would appear.
 */
#include "dollmaker/GiftRandomController.h"

#include "core/ScreenType.h"
#include "core/UserData.h"
#include "core/ports/PopupHub.h"
#include "core/ports/RemoteConfig.h"
#include "dollmaker/GiftRandomSkin.h"
#include "dollmaker/WardrobeLooks.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/tween/TweenManager.h"
#include "services/FirebaseEventController.h"
#include "ui/MainPopupBridge.h"
#include "ui/CachePopup.h"

using namespace engine;

namespace {
GiftRandomController* g_gift = nullptr;
constexpr double kNever = std::numeric_limits<double>::max();
}  // namespace

GiftRandomController* GiftRandomController::instance() { return g_gift; }

void GiftRandomController::awake() {
    g_gift = this;
    if (auto* box = movingGift.get()) box->setActive(false);
    // Despite the name, this holds the catalogue's gift looks whether owned or not;
    // GetLockedPremium filters them at each tap.
    listLockedSkins = WardrobeLooks::shared(engine().resources())->gift;
}

void GiftRandomController::onDestroy() {
    // A newer controller may have replaced the pointer in its awake; clearing it unconditionally
    // would lose that one.
    if (g_gift == this) g_gift = nullptr;
}

double GiftRandomController::now() const { return engine().time().time(); }

void GiftRandomController::start() {
    // Nothing falls before the tuning is read; the first fall is one pause from now.
    nextTimeEnableGift = kNever;
    invoke("RefreshConfigValue", 0.2f, [this] { RefreshConfigValue(); });
}

// Values of zero or less keep the current settings. The schedule is set even without a config
// service, since start left it at kNever. During a fall it is left alone, because the fall's end
// sets it.
void GiftRandomController::RefreshConfigValue() {
    if (auto* rc = engine().service<IRemoteConfig>()) {
        const auto& v = rc->configValues();
        secondTimestepEnableGift = v.random_gift_timestep > 0 ? v.random_gift_timestep : secondTimestepEnableGift;
        movingDuration = v.random_gift_move_duration > 0 ? float(v.random_gift_move_duration) : movingDuration;
    }
    if (!isFalling()) UpdateNextTime();
}

void GiftRandomController::update() {
    if (now() < nextTimeEnableGift) return;
    // The reset has to precede EnableGift: a blocked fall stores the next time in there, and a
    // later reset would wipe it and stop the cycle.
    nextTimeEnableGift = kNever;  // one fall at a time
    EnableGift();
}

bool GiftRandomController::InTutorial() const {
    const int scene = engine().activeSceneIndex();
    const int step = UserData::currentTutorial();
    // Step 16 still keeps the box away and step 17 lets it fall; on the main scene -1 is the one
    // blocking step.
    if (scene == ScreenType::character || scene == ScreenType::decore) return step <= 16;
    if (scene == ScreenType::main) return step == -1;
    return false;
}

bool GiftRandomController::isFalling() const { return movingGift && movingGift->activeSelf(); }

void GiftRandomController::EnableGift() {
    GameObject* box = movingGift.get();
    if (!box || InTutorial()) {
        DisableGiftImmediate();
        return;
    }
    move_.kill();
    box->setActive(true);
    // A column across the screen, from above the top edge to below the bottom edge.
    GameObject* area = box->parent();
    const Vec2 size = area ? area->transform().size() : Vec2{1080, 1920};
    // With the defaults on a 1080 by 1920 area, r lies between 1 and 5, so x lies between 180 and
    // 900, one column in from either side; y runs from 2120 down to -200.
    const float r = engine().random().range(1.0f, stepCount - 1);
    const float x = r * size.x / stepCount;
    auto& t = box->transform();
    t.setAnchors({0, 0}, {0, 0});
    t.setAnchoredPosition({x, size.y + boundVertical});
    Handle<GiftRandomController> self(this);
    move_ = tween::moveAnchored(engine(), box, {x, -boundVertical}, movingDuration).setEase(Ease::Linear).onComplete([self] {
        if (auto* g = self.get()) g->DisableGiftImmediate();
    });
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("gift_box_appear");
}

void GiftRandomController::OnGiftTapped() {
    // Stopping the tween first keeps its completion from restarting the timer while the popup is
    // open.
    move_.kill();
    if (auto* box = movingGift.get()) box->setActive(false);
    nextTimeEnableGift = kNever;  // the popup's closing sets the next fall
    auto* hub = MainPopupBridge::instance();
    if (!hub) {
        UpdateNextTime();
        return;
    }
    hub->ShowPopup(kPopup);
    CachePopup* slot = hub->Slot(kPopup);
    auto* skin = slot ? slot->GetOriginComponent<GiftRandomSkin>() : nullptr;
    if (!skin) {
        UpdateNextTime();
        return;
    }
    // These fields are set after ShowPopup; GiftRandomSkin delays its first refresh by 0.05
    // seconds and so reads them in time. An empty premiumCharacter selects the coin gift.
    skin->premiumCharacter = GetLockedPremium();
    skin->giftController = this;
    skin->isHalloween = false;
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("gift_box_show");
}

std::optional<PremiumDollScriptable> GiftRandomController::GetLockedPremium() {
    const auto cat = WardrobeLooks::shared(engine().resources());
    std::vector<const PremiumDollScriptable*> locked;
    for (auto& l : listLockedSkins)
        if (!WardrobeLooks::IsOpen(*cat, l.characterId)) locked.push_back(&l);
    if (locked.empty()) return std::nullopt;
    if (locked.size() == 1) return *locked[0];
    // Relies on range leaving out its upper end: three candidates need an index from 0 to 2. The
    // look is returned as a copy, so the caller does not depend on listLockedSkins.
    return *locked[size_t(engine().random().range(0, int(locked.size())))];
}

void GiftRandomController::DisableGiftImmediate() {
    move_.kill();
    if (auto* box = movingGift.get()) box->setActive(false);
    UpdateNextTime();
}

void GiftRandomController::UpdateNextTime() { nextTimeEnableGift = now() + secondTimestepEnableGift; }

PD_REGISTER_COMPONENT(GiftRandomController) {
    bind.field("movingGift", &GiftRandomController::movingGift)
        .field("boundVertical", &GiftRandomController::boundVertical)
        .field("stepCount", &GiftRandomController::stepCount)
        .handler("OnGiftTapped", &GiftRandomController::OnGiftTapped);
}
