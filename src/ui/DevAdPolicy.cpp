/*
 * Plays a pretend video made of plain engine objects and ends it with a delayed call. gameAds
 * installs this policy when none is registered. ShowVideo notes the request, builds the overlay
 * and schedules Finish on it; Finish destroys the overlay and then grants the reward unless the
 * video was refused. overlay_ doubles as the busy flag.
 */
#include "ui/DevAdPolicy.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// Creates an anchored rect. With anchors {0, 0} to {1, 1} and size 0 it fills its parent, as Dim
// and Bar do; with both anchors at the centre the size is absolute, as in the 640 x 28 BarBack.
GameObject* rectChild(Engine& e, const char* name, GameObject* parent, Vec2 amin, Vec2 amax, Vec2 pos, Vec2 size) {
    GameObject* o = e.createObject(name, parent);
    auto& t = o->transform();
    t.setRect(true);
    t.setAnchors(amin, amax);
    t.setAnchoredPosition(pos);
    t.setSizeDelta(size);
    return o;
}

// A component that only holds the overlay's delayed call.
class DevAdOverlay : public Component {
    PD_COMPONENT_NOCLONE(DevAdOverlay)
};

}  // namespace

IGameAdPolicy& gameAds(Engine& engine) {
    if (auto* p = engine.service<IGameAdPolicy>()) return *p;
    installDevAdPolicy(engine);
    // Cannot be null: installDevAdPolicy has just registered a policy.
    return *engine.service<IGameAdPolicy>();
}

void installDevAdPolicy(Engine& engine) {
    if (engine.service<IGameAdPolicy>()) return;
    engine.setService<IGameAdPolicy>(std::make_shared<DevAdPolicy>(engine));
}

void DevAdPolicy::ShowInter(const std::string& placement, std::function<void()> closeAction) {
    log.push_back("inter " + placement);
    // Runs before ShowInter returns, so the caller must be ready for it at once.
    if (closeAction) closeAction();
}

void DevAdPolicy::ShowVideo(const std::string& placement, const std::string& rewardType,
                            std::function<void()> rewarded) {
    log.push_back("video " + placement + " " + rewardType);
    // A request made while a video plays is still logged, but its rewarded callback is dropped.
    if (overlay_) return;  // one video at a time
    const bool refuse = engine_.prefs().getInt(kRefuseKey, 0) == 1;
    Log::info("==> dev video " + placement + " " + rewardType + (refuse ? " (refused)" : ""));

    GameObject* root = engine_.createObject("DevVideoOverlay");
    // A scene change would otherwise take the overlay away together with its pending Finish, and
    // the reward would be lost.
    engine_.dontDestroyOnLoad(root);
    auto* canvas = root->addComponent<Canvas>();
    // Above the popup hub, whose canvas sorts at 100.
    canvas->setSortingOrder(1000);
    root->transform().setRect(true);
    GameObject* dim = rectChild(engine_, "Dim", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    dim->addComponent<Image>()->setColor({0.05f, 0.04f, 0.1f, 0.92f});  // blocks taps below
    GameObject* title = rectChild(engine_, "Title", root, {0, 0.5f}, {1, 0.5f}, {0, 80}, {0, 120});
    auto* label = title->addComponent<Label>(refuse ? "No video available" : "Video");
    label->setFontSize(64);
    label->setAlignment(TextAnchor::MiddleCenter);
    label->setColor(Color::white());
    GameObject* sub = rectChild(engine_, "Placement", root, {0, 0.5f}, {1, 0.5f}, {0, -10}, {0, 60});
    auto* subLabel = sub->addComponent<Label>(refuse ? "Try again later" : "Reward: " + rewardType);
    subLabel->setFontSize(34);
    subLabel->setAlignment(TextAnchor::MiddleCenter);
    subLabel->setColor({1, 1, 1, 0.7f});
    GameObject* barBack = rectChild(engine_, "BarBack", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -110}, {640, 28});
    barBack->addComponent<Image>()->setColor({1, 1, 1, 0.2f});
    GameObject* bar = rectChild(engine_, "Bar", barBack, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* fill = bar->addComponent<Image>();
    fill->setColor(Color::rgba8(255, 120, 170));
    fill->setType(ImageType::Filled);
    fill->setFillMethod(FillMethod::Horizontal);
    fill->setFillOrigin(FillOrigin::Left);
    fill->setFillAmount(0);

    const float seconds = refuse ? kRefuseSeconds : kVideoSeconds;
    // The bar fills in exactly the time until Finish, 2.5 s; for a refused video it stays empty.
    if (!refuse) tween::fill(engine_, *fill, 1.0f, seconds).setEase(Ease::Linear).setUnscaled();
    auto* holder = root->addComponent<DevAdOverlay>();
    overlay_ = root;
    // The call runs on unscaled time like the bar, so a paused game clock does not hold the
    // overlay open.
    holder->invoke("Finish", seconds,
                   [this, root, refuse, rewarded = std::move(rewarded)] {
                       engine_.destroy(root);
                       // Cleared before the reward runs, so that the callback may start another
                       // video without being turned away as busy.
                       overlay_.reset();
                       if (!refuse && rewarded) rewarded();
                   },
                   TimeMode::Unscaled);
}
