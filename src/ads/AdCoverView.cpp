/*
 * Builds the loading cover and the no-video toast once, in the constructor, as hidden objects
 * under one canvas; the other methods switch them on and off and animate them. Those methods reach
 * the objects through handles and test them first, so a call made after the objects were destroyed
 * does nothing. The cover's time-out is a named delayed call on a timer component, and HideLoading
 * cancels it by that name. The toast is a chain of tweens: the end of the fade-in starts the
 * fade-out and the rise, and the end of the rise deactivates the toast. Time-out and tweens run on
 * unscaled time, so a paused game does not hold them up.
 */
#include "ads/AdCoverView.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Holds the cover's time-out (a delayed call needs a component).
class AdCoverTimer : public Component {
    PD_COMPONENT_NOCLONE(AdCoverTimer)
};

// The anchors amin and amax are fractions of the parent. Where they coincide, size is the object's
// own size; where they span the parent, size is added to the parent's, so {0, -120} means full
// width and 120 units less height.
GameObject* node(Engine& e, const char* name, GameObject* parent, Vec2 amin, Vec2 amax, Vec2 pos, Vec2 size) {
    GameObject* o = e.createObject(name, parent);
    auto& t = o->transform();
    t.setRect(true);
    t.setAnchors(amin, amax);
    t.setAnchoredPosition(pos);
    t.setSizeDelta(size);
    return o;
}

Label* text(GameObject* o, const std::string& s, int size, Color c) {
    auto* l = o->addComponent<Label>(s);
    l->setFontSize(size);
    l->setColor(c);
    l->setAlignment(TextAnchor::MiddleCenter);
    l->setRaycastTarget(false);
    return l;
}

}  // namespace

AdCoverView::AdCoverView(Engine& engine, GameObject* parent) : engine_(engine) {
    GameObject* root = engine.createObject("AdCoverCanvas", parent);
    root->transform().setRect(true);
    root->addComponent<Canvas>()->setSortingOrder(900);
    // The timer sits on the canvas root, which stays active, and not on the cover that its call
    // switches off.
    timer_ = Handle<Component>(root->addComponent<AdCoverTimer>());
    root_ = root;

    GameObject* cover = node(engine, "PopupLoading", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    cover->addComponent<Image>()->setColor(Color::rgba8(30, 10, 30, 200));  // swallows taps
    GameObject* panel = node(engine, "Panel", cover, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 260});
    panel->addComponent<Image>()->setColor(Color::rgba8(255, 250, 252));
    text(node(engine, "Text", panel, {0, 0}, {1, 1}, {0, -40}, {0, -120}), "Loading...", 46,
         Color::rgba8(90, 50, 80));
    GameObject* icon = node(engine, "IconAds", panel, {0.5f, 1}, {0.5f, 1}, {0, -80}, {96, 96});
    icon->addComponent<Image>()->setSprite("ui/icon/video_ad");
    icon->getComponent<Image>()->setRaycastTarget(false);
    cover->setActive(false);
    cover_ = cover;
    icon_ = icon;

    GameObject* toast = node(engine, "ToastNoVideo", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    GameObject* back = node(engine, "bg", toast, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {900, 140});
    auto* bg = back->addComponent<Image>();
    bg->setColor({0, 0, 0, 0});
    bg->setRaycastTarget(false);
    text(node(engine, "text", back, {0, 0}, {1, 1}, {0, 0}, {-40, 0}), kNoVideoText, 38, {1, 1, 1, 0});
    toast->setActive(false);
    toast_ = toast;
    toastBack_ = back;
}

void AdCoverView::ShowLoading(bool isHasIconAd, float timeOut) {
    GameObject* cover = cover_.get();
    if (!cover) return;
    cover->setActive(true);
    if (GameObject* icon = icon_.get()) icon->setActive(isHasIconAd);
    if (Component* t = timer_.get()) {
        // The delayed call captures a handle instead of this, so it can still fire after the view
        // itself is gone.
        Handle<GameObject> h = cover_;
        t->invoke("HideLoading", timeOut, [h] {
            if (GameObject* c = h.get()) c->setActive(false);
        }, TimeMode::Unscaled);
    }
}

void AdCoverView::HideLoading() {
    // Without the cancel, an old time-out would cut a later cover short: shown at 0 s for 15 s,
    // hidden at 2 s and shown again at 14 s, the cover would vanish at 15 s.
    if (Component* t = timer_.get()) t->cancelInvoke("HideLoading");
    if (GameObject* cover = cover_.get()) cover->setActive(false);
}

bool AdCoverView::IsLoadingShown() const {
    GameObject* cover = cover_.get();
    return cover && cover->activeSelf();
}

void AdCoverView::ShowNoVideoToast() {
    GameObject* toast = toast_.get();
    GameObject* back = toastBack_.get();
    if (!toast || !back) return;
    auto* bg = back->getComponent<Image>();
    auto* label = back->find("text") ? back->find("text")->getComponent<Label>() : nullptr;
    if (!bg || !label) return;
    // Replaying starts from the beginning.
    engine_.tweens().killTarget(back);
    // The toast animates three targets, the box, its image and its label, and tweens are killed
    // per target. A survivor would go on writing alpha or position against the new run.
    engine_.tweens().killTarget(bg);
    engine_.tweens().killTarget(label);
    toast->setActive(true);
    // A killed tween leaves its target part way, so colours and position go back to their starting
    // values by hand.
    bg->setColor({0, 0, 0, 0});
    label->setColor({1, 1, 1, 0});
    back->transform().setAnchoredPosition({0, 200});
    tween::fade(engine_, *bg, 0.8f, 0.5f).setEase(Ease::Linear).setUnscaled();
    Handle<GameObject> t = toast_, b = toastBack_;
    Engine* e = &engine_;
    tween::fade(engine_, *label, 1.0f, 0.5f).setEase(Ease::Linear).setUnscaled().onComplete([e, t, b] {
        GameObject* back = b.get();
        if (!back) return;
        auto* bg = back->getComponent<Image>();
        auto* label = back->find("text")->getComponent<Label>();
        tween::fade(*e, *bg, 0.0f, 2.0f).setEase(Ease::Linear).setUnscaled().setDelay(1.0f);
        tween::fade(*e, *label, 0.0f, 2.0f).setEase(Ease::Linear).setUnscaled().setDelay(1.0f);
        // The rise has the same delay and length as the two fade-outs, so the toast is deactivated
        // about 3.5 s after its start, when it is already transparent.
        tween::moveAnchored(*e, back, {0, 600}, 2.0f).setEase(Ease::Linear).setUnscaled().setDelay(1.0f).onComplete(
            [t] {
                if (GameObject* toast = t.get()) toast->setActive(false);
            });
    });
}
