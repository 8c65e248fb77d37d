/*
 * Drives the dance mini-game from skin choice to result. OnOkTapped() dresses the doll and starts
 * Ready(), which runs into Countdown(); that shows the dance area, and from then on scoring
 * arrives through PlayRandomDanceTapped(). EndDance() closes the scoring and starts EndRoutine(),
 * which shows the result and leaves the doll dancing until OnNewDollTapped() shuts everything
 * down. The flags started_ and ended_ let each of the two transitions happen once, and
 * currentScore is the one true total, while the label and the bar merely catch up with it.
 */
#include "battle/FirstGamePlay.h"

#include <algorithm>

#include "battle/BattleSound.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Skin.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/SnapScrollList.h"
#include "ui/HomeController.h"

using namespace engine;

namespace {
// Set in awake() and cleared in onDestroy(), so instance() can return null and callers have to
// test it.
FirstGamePlay* g_instance = nullptr;
void shown(const Handle<GameObject>& h, bool on) {
    if (h) h->setActive(on);
}
// For handles to a component: switches the whole object that carries it, not just the component.
template <class C>
void shownC(const Handle<C>& h, bool on) {
    if (h) h->gameObject()->setActive(on);
}
}  // namespace

FirstGamePlay* FirstGamePlay::instance() { return g_instance; }

void FirstGamePlay::awake() {
    g_instance = this;
    selectedSkin = 0;
    if (auto* list = simpleScrollSnap.get()) {
        // The list keeps these listeners, so they hold a handle and do nothing once the game
        // object is gone.
        Handle<FirstGamePlay> self(this);
        list->onPageCentered.addListener([self](int index) {
            if (self) self->OnSkinCentered(index);
        });
        list->onMoveStarted.addListener([self] {
            if (self && self->buttonOk) self->buttonOk->setInteractable(false);
        });
    }
    // Puts the screen into its choosing state whatever the layout was saved with: the skin list
    // shows, and the later stages stay hidden until their step turns them on.
    shown(MainContent, false);
    shown(ContentScroll, true);
    shown(btnOk, false);
    shown(objAreyouready, false);
    shown(contentDance, false);
    shown(imgPassThrough, false);
    shownC(txtScore, false);
    shownC(sliderFrame, false);
    shownC(imgStateCompleted, false);
    shownC(imgCountDown, false);
    if (auto* f = frameDollCompleted.get()) f->setEnabled(false);
}

void FirstGamePlay::onDestroy() {
    // A newer instance may have taken the place already; then it must not be wiped.
    if (g_instance == this) g_instance = nullptr;
}

void FirstGamePlay::update() {
    // While the skin list moves the choice is not settled.
    if (auto* list = simpleScrollSnap.get(); list && buttonOk && list->isSnapping()) buttonOk->setInteractable(false);
}

void FirstGamePlay::OnSkinCentered(int index) {
    selectedSkin = std::clamp(index, 0, int(listSkin.size()) - 1);
    // The other half of the lock set when a move starts and in update(): the button works again
    // once a page has settled in the centre.
    if (buttonOk) buttonOk->setInteractable(true);
}

void FirstGamePlay::OnOkTapped() {
    // A second tap would start a second countdown beside the first.
    if (started_) return;
    started_ = true;
    battle::PlaySound(engine(), battle::sound::click);
    if (auto* s = skeletonGraphic.get()) {
        // The chosen skin is added to a fresh one. If its name is not found, the fresh skin stays
        // empty and is still applied.
        Skin mine("my doll skin");
        if (selectedSkin >= 0 && selectedSkin < int(listSkin.size()))
            if (const Skin* found = s->findSkin(listSkin[size_t(selectedSkin)])) mine.addSkin(*found);
        s->setSkin(mine);
        // A skin change alone can leave attachments of the old skin in the slots; the setup pose
        // makes them take those of the new one.
        s->setSlotsToSetupPose();
        // The doll starts at no size so that Ready() can grow it to 0.55 after the message.
        s->gameObject()->transform().setLocalScale({0, 0, 1});
    }
    shown(ContentScroll, false);
    shown(MainContent, true);
    shownC(imgCountDown, false);
    startCoroutine(Ready());
}

Routine FirstGamePlay::Ready() {
    if (GameObject* ready = objAreyouready.get()) {
        ready->transform().setLocalScale({1, 1, 1});
        ready->setActive(true);
        co_await WaitForSeconds{1.0f};
        // The message shrinks while it moves to the spot of the countdown picture, both in 0.5 s;
        // the wait below matches that time, so it is hidden once both are done.
        tween::scale(engine(), ready, 0.0f, 0.5f);
        if (imgCountDown) tween::move(engine(), ready, imgCountDown->gameObject()->transform().position(), 0.5f);
        co_await WaitForSeconds{0.5f};
        ready->setActive(false);
    }
    if (auto* s = skeletonGraphic.get()) tween::scale(engine(), s->gameObject(), 0.55f, 0.5f);
    co_await Countdown();
}

Routine FirstGamePlay::Countdown() {
    if (Image* pic = imgCountDown.get()) {
        pic->gameObject()->transform().setLocalScale({0, 0, 1});
        pic->gameObject()->setActive(true);
        tween::scale(engine(), pic->gameObject(), 1.0f, 0.2f);
    }
    if (Image* frame = sliderFrame.get()) {
        frame->gameObject()->setActive(true);
        frame->setFillAmount(0);
    }
    if (Image* bar = sliderScore.get()) bar->setFillAmount(0);
    // Slightly longer than the 0.2 s pop of the picture, so the first number starts at full size.
    co_await WaitForSeconds{0.22f};
    // The sprites are used from index 2 down to 0, one second each. A missing sprite leaves the
    // previous picture but still takes its second, so the countdown lasts 3 s in any case.
    for (int i = 2; i >= 0; --i) {
        if (Image* pic = imgCountDown.get(); pic && i < int(listSprCountDown.size())) pic->setSprite(listSprCountDown[size_t(i)]);
        co_await WaitForSeconds{1.0f};
    }
    shownC(imgCountDown, false);
    if (Image* frame = sliderFrame.get()) {
        // The score and the dance area wait for the frame to fill, so no icon is created before
        // the bar is ready.
        co_await tween::waitFor(tween::fill(engine(), *frame, 1.0f, 0.3f));
    }
    shownC(txtScore, true);
    shown(imgPassThrough, true);
    shown(contentDance, true);  // the spawner starts
}

// Scores one tap. The total changes at once; the label and the bar follow by animation. Taps after
// EndDance() are ignored, so the result cannot change while it is being shown.
void FirstGamePlay::PlayRandomDanceTapped() {
    if (ended_) return;
    if (auto* s = skeletonGraphic.get(); s && !listDanceState.empty())
        s->setAnimation(0, listDanceState[size_t(engine().random().range(0, int(listDanceState.size())))], true);
    const int gain = engine().random().range(kMinGain, kMaxGain);
    const int from = int(currentScore);
    currentScore += float(gain);
    startCoroutine(CountScore(from, int(currentScore)));
    // The bar stops at full, while currentScore may go on past maxScore.
    if (Image* bar = sliderScore.get()) tween::fill(engine(), *bar, std::min(1.0f, currentScore / maxScore), 0.15f);
}

Routine FirstGamePlay::CountScore(int from, int to) {
    // Steps of 50 every 0.02 s for at most 0.15 s, then the new total.
    int shownValue = from;
    // From 0 to 120 the label shows 50, 100 and 120. From 0 to 1000 the eight steps reach 400, and
    // the line after the loop jumps the rest.
    for (float t = 0; t < 0.15f && shownValue < to; t += 0.02f) {
        shownValue = std::min(to, shownValue + 50);
        if (auto* l = txtScore.get()) l->setText(std::to_string(shownValue));
        co_await WaitForSeconds{0.02f};
    }
    // Reads currentScore rather than `to`: quick taps run several counts side by side, and each
    // must finish on the newest total, not on its own older one.
    if (auto* l = txtScore.get()) l->setText(std::to_string(int(currentScore)));
}

void FirstGamePlay::EndDance() {
    if (ended_) return;
    // Set before the routine's first wait, so taps stop scoring right away and a second call
    // cannot start another ending.
    ended_ = true;
    startCoroutine(EndRoutine());
}

// Holds for 1 s, pops up the result and hides the play area, then gives the result 2 s before the
// doll dances on and the button to leave appears.
Routine FirstGamePlay::EndRoutine() {
    co_await WaitForSeconds{1.0f};
    if (Image* pic = imgStateCompleted.get()) {
        pic->setSprite(isWin() ? sprWin : sprLose);
        pic->gameObject()->transform().setLocalScale({0, 0, 1});
        pic->gameObject()->setActive(true);
        tween::scale(engine(), pic->gameObject(), 1.0f, 0.3f);
    }
    shownC(sliderFrame, false);
    shown(imgPassThrough, false);
    shown(contentDance, false);
    if (auto* bg = BG.get(); bg && !sprBGWin.empty()) bg->setSprite(sprBGWin);
    co_await WaitForSeconds{2.0f};
    playNextDance();
    if (auto* f = frameDollCompleted.get()) f->setEnabled(true);
    shown(btnOk, true);
}

// Plays one random dance without looping and calls itself again when that one ends, so the dances
// keep changing. The dances started by taps loop instead, until the next tap replaces them.
void FirstGamePlay::playNextDance() {
    auto* s = skeletonGraphic.get();
    if (!s || listDanceState.empty()) return;
    Handle<FirstGamePlay> self(this);
    s->setAnimation(0, listDanceState[size_t(engine().random().range(0, int(listDanceState.size())))], false,
                    [self](int, const std::string&) {
                        if (self) self->playNextDance();
                    });
}

void FirstGamePlay::OnNewDollTapped() {
    battle::PlaySound(engine(), battle::sound::click);
    stopAllCoroutines();
    // Without a name this drops all delayed calls of this object, including the "EndDance" that
    // DanceState places here, which could otherwise still fire after the player has left.
    cancelInvoke();
    // Ends the current dance, and with it the chain that playNextDance() keeps going.
    if (auto* s = skeletonGraphic.get()) s->clearTracks();
    gameObject()->setActive(false);
    if (auto* home = HomeController::instance()) home->OnShowTutHomeMakerDoll();
}

// Fields and tap handlers are looked up by these strings, so a renamed string has to be changed in
// the layout too.
PD_REGISTER_COMPONENT(FirstGamePlay) {
    bind.field("skeletonGraphic", &FirstGamePlay::skeletonGraphic)
        .field("simpleScrollSnap", &FirstGamePlay::simpleScrollSnap)
        .field("listDanceState", &FirstGamePlay::listDanceState)
        .field("listSkin", &FirstGamePlay::listSkin)
        .field("listSprCountDown", &FirstGamePlay::listSprCountDown)
        .field("listIconDance", &FirstGamePlay::listIconDance)
        .field("BG", &FirstGamePlay::BG)
        .field("imgCountDown", &FirstGamePlay::imgCountDown)
        .field("sliderFrame", &FirstGamePlay::sliderFrame)
        .field("sliderScore", &FirstGamePlay::sliderScore)
        .field("imgStateCompleted", &FirstGamePlay::imgStateCompleted)
        .field("frameDollCompleted", &FirstGamePlay::frameDollCompleted)
        .field("sprLose", &FirstGamePlay::sprLose)
        .field("sprWin", &FirstGamePlay::sprWin)
        .field("sprBGWin", &FirstGamePlay::sprBGWin)
        .field("buttonOk", &FirstGamePlay::buttonOk)
        .field("ContentScroll", &FirstGamePlay::ContentScroll)
        .field("MainContent", &FirstGamePlay::MainContent)
        .field("imgPassThrough", &FirstGamePlay::imgPassThrough)
        .field("contentDance", &FirstGamePlay::contentDance)
        .field("btnOk", &FirstGamePlay::btnOk)
        .field("objAreyouready", &FirstGamePlay::objAreyouready)
        .field("txtScore", &FirstGamePlay::txtScore)
        .field("maxScore", &FirstGamePlay::maxScore)
        .handler("OnOkTapped", &FirstGamePlay::OnOkTapped)
        .handler("OnNewDollTapped", &FirstGamePlay::OnNewDollTapped);
}
