/*
 * Polls the preference store and mirrors its state in a strip and the log. update() adds up
 * unscaled time and calls Refresh() once kCheckSeconds is reached; Refresh() turns the store's
 * status into a text and acts only when that differs from shownText_.
 */
#include "core/SavingNotice.h"

#include "core/ports/ViewBridge.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/RegisterComponent.h"

void SavingNotice::start() { Refresh(); }

void SavingNotice::update() {
    sinceCheck_ += engine().time().unscaledDeltaTime();
    if (sinceCheck_ < kCheckSeconds) return;
    sinceCheck_ = 0;
    Refresh();
}

engine::GameObject* SavingNotice::strip() {
    if (auto* s = strip_.get()) return s;
    if (layoutTried_) return nullptr;
    // Set before the lookup, so an absent layout is tried and logged once, not at each change of
    // text.
    layoutTried_ = true;
    if (!engine().resources().resolve(kLayout, {".json"})) {
        engine::Log::warningf("saving notice: layout ", kLayout, " not found; the notice is only logged");
        return nullptr;
    }
    const engine::LayoutResult r = engine::loadLayout(engine(), kLayout, gameObject());
    if (r.root) strip_ = engine::Handle<engine::GameObject>(r.root);
    return r.root;
}

void SavingNotice::Refresh() {
    auto& prefs = engine().prefs();
    // The chores come first, so the status read next already reflects them.
    prefs.maintain();
    const engine::PrefStoreStatus status = prefs.status();
    std::string text;
    if (status.state == engine::PrefStoreStatus::State::Retrying) text = kPausedText;
    if (status.state == engine::PrefStoreStatus::State::Off) text = kOffText;
    if (text == shownText_) return;
    if (text.empty())
        engine::Log::info("saving notice: everything is saved again");
    else
        engine::Log::warningf("saving notice shown (", status.unsaved, " changes wait): ", status.reason);
    shownText_ = text;
    // Hiding takes the strip only if it exists, as there is no need to load a layout just to hide
    // it.
    engine::GameObject* s = text.empty() ? strip_.get() : strip();
    if (!s) return;
    if (!text.empty()) ViewBridge::instance().text(s, text);
    s->setActive(!text.empty());
}

bool SavingNotice::isShowing() const {
    const auto* s = strip_.get();
    return s && s->activeInHierarchy();
}

PD_REGISTER_COMPONENT(SavingNotice) {}
