/*
 * Keeps a consent status and a yes or no answer in the preferences and derives what ads may do
 * from them. An update request settles the status after a simulated delay; if it ends as Required,
 * the form can be shown. A tap goes from the button's persistent call to ConsentForm and on to
 * answer, which stores the choice, removes the form and calls the dismissal callback. Delayed
 * callbacks wait in pending_ until the per-frame tick runs them, so they arrive on the thread that
 * drives the engine.
 */
#include "platform/desktop/DesktopConsentService.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/EngineSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"

using namespace engine;
using platform::consent::ConsentStatus;

namespace platform {

namespace {

// Holds the service weakly, so that being registered for frames does not keep it alive; once it is
// gone the phase does nothing. Reacting to Update alone avoids a tick in every other phase.
class ConsentServiceSystem : public EngineSystem {
public:
    explicit ConsentServiceSystem(std::weak_ptr<DesktopConsentService> s) : service_(std::move(s)) {}
    void onPhase(FramePhase phase) override {
        if (phase != FramePhase::Update) return;
        if (auto s = service_.lock()) s->tick();
    }

private:
    std::weak_ptr<DesktopConsentService> service_;
};

GameObject* node(Engine& e, const std::string& name, GameObject* parent, Vec2 amin, Vec2 amax, Vec2 pos, Vec2 size) {
    GameObject* o = e.createObject(name, parent);
    auto& t = o->transform();
    t.setRect(true);
    t.setAnchors(amin, amax);
    t.setAnchoredPosition(pos);
    t.setSizeDelta(size);
    return o;
}

// Raycasts are off so that a caption lying over its button does not take the tap meant for the
// button.
Label* text(GameObject* o, const std::string& s, int size, Color c) {
    auto* l = o->addComponent<Label>(s);
    l->setFontSize(size);
    l->setColor(c);
    l->setAlignment(TextAnchor::MiddleCenter);
    l->setRaycastTarget(false);
    return l;
}

}  // namespace

// The form's buttons.
class ConsentForm : public Component {
    PD_COMPONENT_NOCLONE(ConsentForm)
public:
    std::weak_ptr<DesktopConsentService> service;
    void OnConsentTapped() {
        if (auto s = service.lock()) s->answer(true);
    }
    void OnDoNotConsentTapped() {
        if (auto s = service.lock()) s->answer(false);
    }
};

DesktopConsentService::DesktopConsentService(Engine& engine) : engine_(engine) {}

std::shared_ptr<DesktopConsentService> DesktopConsentService::install(Engine& engine, const std::string& settingsFile) {
    // Must be a shared_ptr: weak_from_this, used for the delayed callbacks and the form, yields an
    // empty pointer on an object not owned by one.
    auto s = std::make_shared<DesktopConsentService>(engine);
    std::ifstream in(settingsFile);
    if (in) {
        // With exceptions off, broken JSON gives a discarded value, which fails is_object and ends
        // in the warning. A missing file keeps the defaults silently.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_object()) {
            // Types are tested before converting, because nlohmann's conversion throws on a
            // mismatch; a wrong type or a negative latency leaves that one default in place.
            if (j.contains("required") && j["required"].is_boolean()) s->settings_.required = j["required"];
            if (j.contains("failUpdate") && j["failUpdate"].is_boolean()) s->settings_.failUpdate = j["failUpdate"];
            if (j.contains("latency") && j["latency"].is_number() && j["latency"].get<double>() >= 0)
                s->settings_.latency = j["latency"];
        } else {
            Log::warning("consent service: " + settingsFile + " is not a JSON object; defaults used");
        }
    }
    engine.setService<consent::ConsentService>(s);
    engine.addSystem<ConsentServiceSystem>(std::weak_ptr<DesktopConsentService>(s));
    return s;
}

ConsentStatus DesktopConsentService::consentStatus() const {
    const int v = engine_.prefs().getInt(kStatusKey, 0);
    // The range is checked before the cast because the stored number may be anything: a 7 reads as
    // Unknown.
    return v >= 0 && v <= 3 ? static_cast<ConsentStatus>(v) : ConsentStatus::Unknown;
}

// Obtained means the player has answered, not agreed. After "Do not consent" ads may still be
// requested, and the refusal shows only in personalizedAdsAllowed.
bool DesktopConsentService::canRequestAds() const {
    const ConsentStatus s = consentStatus();
    return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
}

bool DesktopConsentService::personalizedAdsAllowed() const {
    // NotRequired outweighs a stored refusal; in other states a missing answer counts as no.
    return consentStatus() == ConsentStatus::NotRequired || engine_.prefs().getInt(kPersonalizedKey, 0) == 1;
}

void DesktopConsentService::setStatus(ConsentStatus s) { engine_.prefs().setInt(kStatusKey, static_cast<int>(s)); }

// Even with zero seconds fn waits for a tick and never runs inside this call. Unscaled time keeps
// the delay independent of the game's time scale.
void DesktopConsentService::later(double seconds, std::function<void()> fn) {
    pending_.push_back({engine_.time().unscaledTime() + seconds, std::move(fn)});
}

void DesktopConsentService::tick() {
    // The small margin absorbs rounding: 0.1 + 0.2 gives a due time slightly above 0.3, which
    // should still count as reached at 0.3.
    const double now = engine_.time().unscaledTime() + 1e-9;
    std::vector<Pending> due, rest;
    // Due entries are moved out before any runs, because a callback may call later and grow
    // pending_. What it adds waits for a later tick, even with no delay.
    for (auto& p : pending_) (p.due <= now ? due : rest).push_back(std::move(p));
    pending_ = std::move(rest);
    for (auto& p : due) p.fn();
}

void DesktopConsentService::requestConsentInfoUpdate(const consent::RequestParameters&, consent::Done done) {
    // A weak pointer, so a waiting request does not prolong the service's life; if the service
    // goes first, done is never called.
    std::weak_ptr<DesktopConsentService> self = weak_from_this();
    later(settings_.latency, [self, done] {
        auto s = self.lock();
        if (!s) return;
        // A failed update leaves the stored status as it was, so an earlier Obtained still allows
        // ads.
        if (s->settings_.failUpdate) {
            if (done) done(consent::FormError{2, "Error making request: network unavailable"});
            return;
        }
        const ConsentStatus was = s->consentStatus();
        // An earlier Obtained survives while consent is required, so the player is not asked
        // again. A stored NotRequired turns into Required once the setting demands consent.
        if (!s->settings_.required) s->setStatus(ConsentStatus::NotRequired);
        else if (was != ConsentStatus::Obtained) s->setStatus(ConsentStatus::Required);
        if (done) done(std::nullopt);
    });
}

void DesktopConsentService::loadAndShowConsentFormIfRequired(consent::Done dismissed) {
    // With nothing to ask, or a form already open, the callback runs at once inside this call. The
    // open form keeps its first caller's callback.
    if (consentStatus() != ConsentStatus::Required || form_) {
        if (dismissed) dismissed(std::nullopt);
        return;
    }
    dismissed_ = std::move(dismissed);
    GameObject* root = engine_.createObject("ConsentForm");
    // Keeps the form, and with it the pending dismissal, through a scene change.
    engine_.dontDestroyOnLoad(root);
    root->transform().setRect(true);
    auto* canvas = root->addComponent<Canvas>();
    canvas->setSortingOrder(6000);
    canvas->setCoversReservedStrips(true);  // the consent service's own form, over everything
    auto* form = root->addComponent<ConsentForm>();
    form->service = weak_from_this();
    node(engine_, "Dim", root, {0, 0}, {1, 1}, {0, 0}, {0, 0})->addComponent<Image>()->setColor(
        Color::rgba8(20, 16, 30, 210));
    GameObject* panel = node(engine_, "Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 900});
    panel->addComponent<Image>()->setColor(Color::rgba8(255, 255, 255));
    text(node(engine_, "Title", panel, {0, 1}, {1, 1}, {0, -100}, {-80, 90}), "Your privacy matters", 54,
         Color::rgba8(40, 36, 60));
    auto* body = text(node(engine_, "Body", panel, {0, 0.5f}, {1, 0.5f}, {0, 90}, {-110, 380}),
                      "Paper Doll Atelier shows ads to stay free. With your consent, our ad partner may use your "
                      "device's data to choose ads that suit you. Without it you still see ads, only less "
                      "personal ones. Your choice is kept on this device.",
                      36, Color::rgba8(80, 74, 100));
    body->setWrap(true);
    // The handler text and the consent flag must agree: the text names the call, the flag decides
    // which method runs. The y values lie 120 apart and the buttons are 100 high, leaving a gap of
    // 20.
    struct Choice {
        const char* name;
        const char* caption;
        const char* handler;
        float y;
        Color back, ink;
        bool consent;
    } choices[] = {{"ButtonConsent", "Consent", "ConsentForm.OnConsentTapped", 190, Color::rgba8(66, 110, 230),
                    Color::white(), true},
                   {"ButtonDoNotConsent", "Do not consent", "ConsentForm.OnDoNotConsentTapped", 70,
                    Color::rgba8(232, 236, 246), Color::rgba8(50, 70, 140), false}};
    for (const Choice& c : choices) {
        GameObject* b = node(engine_, c.name, panel, {0.5f, 0}, {0.5f, 0}, {0, c.y}, {720, 100});
        auto* img = b->addComponent<Image>();
        img->setColor(c.back);
        text(node(engine_, "Text", b, {0, 0}, {1, 1}, {0, 0}, {0, 0}), c.caption, 40, c.ink);
        auto* button = b->addComponent<Button>();
        button->targetGraphic = img;
        PersistentCall call;
        call.handler = c.handler;
        call.target = Handle<Component>(form);
        call.accepts = [](const Component&) { return true; };
        // Copied by value, since the choices array is gone by the time the button is tapped.
        const bool consent = c.consent;
        call.call = [consent](Component& comp, const nlohmann::json&) {
            // The cast is unchecked and relies on target being the ConsentForm set above.
            auto& f = static_cast<ConsentForm&>(comp);
            consent ? f.OnConsentTapped() : f.OnDoNotConsentTapped();
        };
        button->persistentCalls.push_back(std::move(call));
    }
    form_ = root;
}

void DesktopConsentService::answer(bool consentGiven) {
    // Without an open form there is nothing to answer; this also drops a second tap once the first
    // has closed the form.
    if (!form_) return;
    engine_.prefs().setInt(kPersonalizedKey, consentGiven ? 1 : 0);
    setStatus(ConsentStatus::Obtained);
    if (GameObject* f = form_.get()) engine_.destroy(f);
    form_.reset();
    // The callback is taken out and the form's state cleared before it runs, so it sees no form
    // showing and may ask for one again. A moved-from function has unspecified content, hence the
    // explicit nullptr.
    auto done = std::move(dismissed_);
    dismissed_ = nullptr;
    if (done) done(std::nullopt);
}

// Builds nothing: it reports success after the latency, and without a callback schedules nothing.
void DesktopConsentService::loadConsentForm(consent::Done loaded) {
    if (loaded) later(settings_.latency, [loaded] { loaded(std::nullopt); });
}

}  // namespace platform
