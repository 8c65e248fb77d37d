/*
 * Runs the versus intro and the switch to the battle screen. ShowStartLevelAnimation fills in
 * names and avatars, publishes the opponent through BattleMatch, hides the pieces and starts Play,
 * which reveals them on a timeline and then requests the scene. From there update() decides when
 * to hide the intro, using two signals: endPlayed_, set when the closing animation is over, and
 * endStartedAt_, which is zero until the scene has been requested. finish() resets the state so
 * the intro can run again.
 */
#include "battle/StartLevelAnimation.h"

#include "battle/BattleMatch.h"
#include "battle/BattleRules.h"
#include "battle/BattleSound.h"
#include "core/CatalogueLoader.h"
#include "core/GameManagerData.h"
#include "core/ScreenType.h"
#include "core/UserData.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/effects/ParticleBurst.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"

using namespace engine;

namespace {
// Switches the parent object, so whatever frames the component goes with it; a missing component
// or parent is ignored.
void shownParent(Component* c, bool on) {
    if (c && c->gameObject()->parent()) c->gameObject()->parent()->setActive(on);
}
void shown(Component* c, bool on) {
    if (c) c->gameObject()->setActive(on);
}
}  // namespace

StartLevelAnimation* StartLevelAnimation::Get(Engine& engine) {
    auto* gm = GameManagerData::instance();
    if (!gm) return nullptr;
    GameObject* holder = gm->gameObject();
    // Looked up first, so the layout is built once and later calls get the same intro.
    if (auto* intro = holder->getComponentInChildren<StartLevelAnimation>(true)) return intro;
    LayoutResult r = LayoutLoader(engine).load("Battle/StartLevelAnimation", holder);
    // Layout errors are logged but do not stop the build; only a missing root or a missing
    // component yields nullptr.
    for (auto& e : r.errors) Log::error("layout " + e.text());
    if (!r.root) return nullptr;
    auto* intro = r.root->getComponent<StartLevelAnimation>();
    if (!intro) Log::error("Battle/StartLevelAnimation has no StartLevelAnimation");
    return intro;
}

void StartLevelAnimation::awake() {
    if (auto* fx = starEffect.get()) fx->setPlayOnEnable(false);  // the stars start at 0.4 s
    if (content) content->setActive(false);
}

bool StartLevelAnimation::ShowStartLevelAnimation(const std::string& topicName, const std::string& enemyUsername) {
    if (running_) return false;
    running_ = true;
    endPlayed_ = false;

    if (auto* t = textMyUsername.get()) t->setText(UserData::username().empty() ? "You" : UserData::username());
    if (auto* t = textEnemyUsername.get()) t->setText(enemyUsername);
    if (auto* t = textTopic.get()) t->setText(topicName);
    BattleMatch match;
    match.enemyName = enemyUsername;
    if (auto config = CatalogueLoader::avatars(engine().resources())) {
        // Indices come from saved data or from a draw, so they are checked: with 5 icons, index 5
        // or -1 gives an empty sprite reference instead of reading outside the list.
        auto at = [](const std::vector<SpriteRef>& l, int i) { return i >= 0 && i < int(l.size()) ? l[size_t(i)] : SpriteRef(); };
        if (auto* img = imageMyAvatar.get()) img->setSprite(at(config->avatarIcons, UserData::selectedAvatar()));
        if (auto* img = imageMyAvatarBG.get()) img->setSprite(at(config->avatarBackgrounds, UserData::selectedAvatarBackground()));
        const auto pick = battle::DrawEnemyAvatar(int(config->avatarIcons.size()), int(config->avatarBackgrounds.size()),
                                                  UserData::selectedAvatar(), engine().random());
        match.enemyAvatar.icon = at(config->avatarIcons, pick.icon);
        match.enemyAvatar.background = at(config->avatarBackgrounds, pick.background);
        if (auto* img = imageEnemyAvatar.get()) img->setSprite(match.enemyAvatar.icon);
        if (auto* img = imageEnemyAvatarBG.get()) img->setSprite(match.enemyAvatar.background);
    }
    // Stored even when the avatar configuration failed to load; the opponent then has a name and
    // empty sprites.
    if (auto* m = engine().service<BattleMatch>()) *m = match;

    if (content) content->setActive(true);
    // Labels and their parents are hidden separately because they return at different times: the
    // parents at 0.2 s, the names themselves at 1.2 s.
    shownParent(textMyUsername.get(), false);
    shownParent(textEnemyUsername.get(), false);
    shown(textMyUsername.get(), false);
    shown(textEnemyUsername.get(), false);
    shown(textTopic.get(), false);
    shownParent(skeleton.get(), false);
    startCoroutine(Play());
    return true;
}

// The waits are relative to one another and add up: 0.1 + 0.1 + 0.2 + 0.8 + 1.2 = 2.4 s. Changing
// one shifts all later steps.
Routine StartLevelAnimation::Play() {
    co_await WaitForSeconds{0.1f};
    shownParent(skeleton.get(), true);
    if (auto* s = skeleton.get()) s->setAnimation(0, "start", false);
    battle::PlaySound(engine(), battle::sound::intro);

    co_await WaitForSeconds{0.1f};  // 0.2 s
    shownParent(textMyUsername.get(), true);
    shownParent(textEnemyUsername.get(), true);

    co_await WaitForSeconds{0.2f};  // 0.4 s
    if (auto* fx = starEffect.get()) fx->play();

    co_await WaitForSeconds{0.8f};  // 1.2 s
    shown(textMyUsername.get(), true);
    shown(textEnemyUsername.get(), true);
    shown(textTopic.get(), true);

    co_await WaitForSeconds{1.2f};  // 2.4 s
    if (auto* fx = starEffect.get()) fx->stop();
    if (auto* gm = GameManagerData::instance()) {
        // The popup runs the callback later, so it holds a Handle and skips the scene load if the
        // manager is gone by then.
        Handle<GameManagerData> h(gm);
        gm->ShowLoadingPopup(1.0f, [h] {
            if (h) h->engine().loadScene(ScreenType::battle);
        }, 0.0f);
    } else {
        engine().loadScene(ScreenType::battle);
    }
    // A non-zero time arms update(). Unscaled time keeps the 5 s limit running even if the game's
    // time scale is changed.
    endStartedAt_ = engine().time().unscaledTime();
    if (auto* s = skeleton.get()) {
        Handle<StartLevelAnimation> self(this);
        s->setAnimation(0, "end", false, [self](int, const std::string&) {
            if (!self) return;
            if (auto* sk = self->skeleton.get()) {
                // Clearing the tracks and the pose keeps the last frame of "end" from showing when
                // the skeleton is next switched on.
                sk->clearTracks();
                sk->setToSetupPose();
            }
            shownParent(self->skeleton.get(), false);
            self->endPlayed_ = true;
        });
    } else {
        // Without a skeleton no callback would ever set the flag, so it is set here and update()
        // waits for the scene alone.
        endPlayed_ = true;
    }
}

void StartLevelAnimation::update() {
    if (!running_ || !endStartedAt_) return;
    // The intro hides once "end" has played and the battle screen is there (or after 5 s, so a
    // failed load never leaves the screen covered).
    const bool loaded = engine().activeSceneIndex() == ScreenType::battle;
    // If "end" finishes before the scene is active, the intro stays up until it is; if the scene
    // is first, it stays until "end" is over. Past 5 s neither matters.
    if ((endPlayed_ && loaded) || engine().time().unscaledTime() - endStartedAt_ > 5.0) finish();
}

void StartLevelAnimation::finish() {
    running_ = false;
    // Must go back to zero: with an old time left in place, the next run would exceed 5 s at its
    // first update() and hide at once. endPlayed_ is reset at the next start instead.
    endStartedAt_ = 0;
    if (content) content->setActive(false);
}

PD_REGISTER_COMPONENT(StartLevelAnimation) {
    bind
        .field("skeleton", &StartLevelAnimation::skeleton)
        .field("textTopic", &StartLevelAnimation::textTopic)
        .field("textMyUsername", &StartLevelAnimation::textMyUsername)
        .field("textEnemyUsername", &StartLevelAnimation::textEnemyUsername)
        .field("imageMyAvatar", &StartLevelAnimation::imageMyAvatar)
        .field("imageEnemyAvatar", &StartLevelAnimation::imageEnemyAvatar)
        .field("imageMyAvatarBG", &StartLevelAnimation::imageMyAvatarBG)
        .field("imageEnemyAvatarBG", &StartLevelAnimation::imageEnemyAvatarBG)
        .field("starEffect", &StartLevelAnimation::starEffect)
        .field("content", &StartLevelAnimation::content);
}
