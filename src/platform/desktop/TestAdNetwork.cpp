/*
 * Simulates an ad SDK inside the engine. A load is decided and logged at once by decide(), but its
 * answer waits in a job queue that tick() empties once a frame in the Update phase. Main jobs run
 * directly in tick(); the others go through runBatch(), either inline or on a worker thread while
 * the main thread waits. A shown full-screen ad pauses the game until its overlay calls
 * fullScreenEnded(), and a shown banner reserves a strip of the screen. Ads, overlays and driver
 * commands hold the network weakly, so they can outlive it.
 */
#include "platform/desktop/TestAdNetwork.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/Engine.h"
#include "engine/EngineSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RawImage.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"

using namespace engine;
using nlohmann::json;

namespace platform {

namespace {

constexpr const char* kDomain = "com.google.android.gms.ads";
constexpr const char* kSource = "AdMob Network";
constexpr double kNextFrame = 0.05;  // a delivery that should land a few frames later

// Runs the network's tick every frame, after the components' updates.
class TestAdNetworkSystem : public EngineSystem {
public:
    explicit TestAdNetworkSystem(std::weak_ptr<TestAdNetwork> n) : network_(std::move(n)) {}
    // Being called in one phase only keeps tick() to one run per frame. The weak pointer means
    // that this system does not keep the network alive, and a frame after its end does nothing.
    void onPhase(FramePhase phase) override {
        if (phase != FramePhase::Update) return;
        if (auto n = network_.lock()) n->tick();
    }

private:
    std::weak_ptr<TestAdNetwork> network_;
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

// Raycasts are switched off for every label made here, so the X drawn over the close button does
// not take the tap meant for the button.
Label* text(GameObject* o, const std::string& s, int size, Color c, TextAnchor a = TextAnchor::MiddleCenter) {
    auto* l = o->addComponent<Label>(s);
    l->setFontSize(size);
    l->setColor(c);
    l->setAlignment(a);
    l->setRaycastTarget(false);
    return l;
}

// A picture made of a diagonal gradient and a few soft discs, different for every seed.
ads::NativeImage picture(int w, int h, uint32_t seed) {
    ads::NativeImage img;
    img.width = w;
    img.height = h;
    img.rgba.resize(size_t(w) * h * 4);
    Random r(seed);
    const float hue = r.value();
    // A cosine palette: each channel swings between 0 and 1, shifted by about a third of a turn
    // from the next. A hue of 0 gives about 1.0, 0.26 and 0.26, a light red. The second gradient
    // colour uses the same curve 0.3 of a turn further on.
    auto channel = [](float h, float shift) { return 0.5f + 0.5f * std::cos(6.2831853f * (h + shift)); };
    const float c0[3] = {channel(hue, 0), channel(hue, 0.33f), channel(hue, 0.67f)};
    const float c1[3] = {channel(hue + 0.3f, 0), channel(hue + 0.3f, 0.33f), channel(hue + 0.3f, 0.67f)};
    struct Disc {
        float x, y, rad;
    } discs[4];
    // Centres fall inside the picture and radii are 15 to 40 percent of the shorter side as the
    // random value runs from 0 to 1: for 128 by 128 pixels that is about 19 to 51.
    for (auto& d : discs) d = {r.value() * w, r.value() * h, (0.15f + 0.25f * r.value()) * std::min(w, h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Runs from 0 at the first pixel to nearly 1 at the opposite corner, which makes the
            // gradient diagonal.
            const float t = (float(x) / w + float(y) / h) * 0.5f;
            float px[3];
            for (int k = 0; k < 3; ++k) px[k] = c0[k] * (1 - t) + c1[k] * t;
            for (const auto& d : discs) {
                const float dx = x - d.x, dy = y - d.y;
                // q is 1 at the disc's centre and 0 at its rim. Pixels move up to 55 percent of
                // the way to white: halfway out, q is 0.5, the blend is 0.8 * 0.55 = 0.44, and a
                // channel of 0.5 becomes 0.72. Overlapping discs add up but cannot pass white.
                const float q = 1.0f - std::sqrt(dx * dx + dy * dy) / d.rad;
                if (q > 0)
                    for (float& v : px) v = v + (1.0f - v) * std::min(1.0f, q * 1.6f) * 0.55f;
            }
            uint8_t* p = &img.rgba[(size_t(y) * w + x) * 4];
            for (int k = 0; k < 3; ++k) p[k] = uint8_t(std::clamp(px[k], 0.0f, 1.0f) * 255);
            p[3] = 255;
        }
    return img;
}

TextureRef toTexture(const ads::NativeImage& img) {
    Bitmap b;
    b.width = img.width;
    b.height = img.height;
    b.rgba = img.rgba;
    return std::make_shared<Texture>(std::move(b), "test_ad");
}

// The picks further down use fixed bounds: 6 for headlines and 4 for the other tables in
// TestNativeAd, and id % 4 for headlines and bodies on the overlay. Shorten a table and those
// bounds must change with it.
const char* kHeadlines[] = {"Cosy Cat Cafe", "Puzzle Garden", "Star Bakery", "Ocean Friends", "Tiny Town Builder",
                            "Rainbow Knit"};
const char* kAdvertisers[] = {"Bright Apps", "Meadow Games", "Pebble Studio", "Lantern Play"};
const char* kBodies[] = {"Relax with a cup of cocoa and a hundred new puzzles.", "Grow a garden one flower at a time.",
                         "Bake, decorate and share your cakes.", "Swim with friendly fish in a bright sea."};
const char* kCtas[] = {"INSTALL", "PLAY NOW", "OPEN", "GET"};

}  // namespace

// --- a shown full-screen ad --------------------------------------------------------------------

struct TestAdNetwork::FullScreenState {
    // The id comes from the counter that banner views also use. It is the key in showing_, the way
    // the overlay names its ad when it ends, and the source of the overlay's picture and texts.
    uint64_t id = 0;
    std::string format, unitId;
    // Guards events, shown and destroyed, which the ad object also reads and writes. The network
    // uses rewardEarned and overlay without it, while showing and ending the ad.
    std::mutex mutex;
    ads::FullScreenEvents events;
    bool shown = false;
    bool destroyed = false;
    std::function<void()> rewardEarned;
    Handle<GameObject> overlay;

    // Hands out a copy so that callbacks run without the lock. showFullScreen() and
    // fullScreenEnded() each take their own copy, so a handler set while the ad is on screen still
    // gets the closed event.
    ads::FullScreenEvents copyEvents() {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
};

// The overlay of a shown full-screen ad: counts down in real time and closes by the viewer's choice.
class TestAdOverlay : public Component {
    PD_COMPONENT_NOCLONE(TestAdOverlay)
public:
    std::weak_ptr<TestAdNetwork> network;
    uint64_t adId = 0;
    bool rewarded = false;
    double seconds = 3, elapsed = 0;
    TestAdNetwork::Viewer viewer = TestAdNetwork::Viewer::Watch;
    Handle<Label> countdown;
    bool ended = false;

    void update() override {
        if (ended) return;
        // Unscaled time is needed here: pauseGame() sets the time scale to 0 while the ad shows,
        // and a countdown on scaled time would stand still.
        elapsed += engine().time().unscaledDeltaTime();
        if (Label* l = countdown.get()) {
            // Rounded up so that the last second reads 1 and not 0: of 3 seconds, 0.4 elapsed
            // shows 3 and 2.1 elapsed shows 1. The max keeps it at 0 after the end.
            const int left = int(std::ceil(std::max(0.0, seconds - elapsed)));
            if (rewarded)
                l->setText(left > 0 ? "Reward in " + std::to_string(left) + " s" : std::string("Reward granted"));
            else
                l->setText(left > 0 ? "Closes in " + std::to_string(left) + " s" : std::string("Tap X to close"));
        }
        // Plays the viewer's part. Closing at once ends the ad on its first update and closing
        // early at half time, 1.5 of 3 seconds, both as not watched; watching ends it as watched.
        // Manual leaves it to the close button.
        switch (viewer) {
            case TestAdNetwork::Viewer::CloseAtOnce: finish(false); break;
            case TestAdNetwork::Viewer::CloseEarly:
                if (elapsed >= seconds * 0.5) finish(false);
                break;
            case TestAdNetwork::Viewer::Watch:
                if (elapsed >= seconds) finish(true);
                break;
            case TestAdNetwork::Viewer::Manual: break;
        }
    }
    // The button works at any moment, but a tap before the end counts as not watched: a rewarded
    // ad of 5 seconds tapped at 4 closes without its reward.
    void OnCloseTapped() { finish(elapsed >= seconds); }

private:
    void finish(bool watched) {
        // A tap and an update can both end the ad, and the overlay may get another call before it
        // is gone, so only the first end is passed on.
        if (ended) return;
        ended = true;
        if (auto n = network.lock()) n->fullScreenEnded(adId, watched);
    }
};

namespace {

// The object a game receives from a successful load. Its state is shared with the network, so an
// ad on screen can finish even if the game has let go of this object. Once the network is gone,
// show() does nothing and calls no event.
class TestFullScreenAd : public ads::FullScreenAd {
public:
    TestFullScreenAd(std::weak_ptr<TestAdNetwork> n, std::shared_ptr<TestAdNetwork::FullScreenState> s)
        : network_(std::move(n)), state_(std::move(s)) {}
    void setEvents(ads::FullScreenEvents events) override {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->events = std::move(events);
    }
    // Turns false with the first show(), even one that fails, because showFullScreen() marks the
    // ad as shown before it looks for reasons to refuse.
    bool canShowAd() override {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return !state_->shown && !state_->destroyed;
    }
    void show(std::function<void()> rewardEarned) override {
        if (auto n = network_.lock()) n->showFullScreen(state_, std::move(rewardEarned));
    }
    // Only marks the ad, so that a later show() is refused. An overlay already on screen runs to
    // its end and still reports its events.
    void destroy() override {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->destroyed = true;
    }
    std::string responseSourceName() const override { return kSource; }
    std::string unitId() const override { return state_->unitId; }

private:
    std::weak_ptr<TestAdNetwork> network_;
    std::shared_ptr<TestAdNetwork::FullScreenState> state_;
};

// A banner whose ad arrives, shows and reports through jobs that hold it weakly, so a dropped view
// is skipped. It must be owned by a shared_ptr, as createBanner() makes it, for weak_from_this()
// to work. Its callbacks are copied under the mutex and called outside it, since they may call the
// view again.
class TestBannerView : public ads::BannerView, public std::enable_shared_from_this<TestBannerView> {
public:
    TestBannerView(std::weak_ptr<TestAdNetwork> n, uint64_t id, std::string unit, bool top)
        : network_(std::move(n)), id_(id), unit_(std::move(unit)), top_(top) {}
    void setEvents(ads::BannerEvents events) override {
        std::lock_guard<std::mutex> lock(mutex_);
        events_ = std::move(events);
    }
    void load(const ads::AdRequest& request) override {
        auto n = network_.lock();
        if (!n) return;
        size_t logIndex = 0;
        double latency = 0;
        // The outcome is fixed now and only its arrival waits for the latency, so settings changed
        // in between do not affect this load.
        const std::optional<int> failure = n->decide("banner", unit_, request, logIndex, latency);
        std::weak_ptr<TestBannerView> self = weak_from_this();
        // A banner view shows itself when its ad arrives (unless it was hidden meanwhile).
        if (!failure)
            n->onMain(latency, [self] {
                auto s = self.lock();
                if (!s) return;
                {
                    std::lock_guard<std::mutex> lock(s->mutex_);
                    // After hide() the arriving ad is not drawn. The delivery job below still
                    // marks it as loaded, so a later show() can bring it up.
                    if (s->destroyed_ || s->hidden_) return;
                    s->loaded_ = true;
                }
                s->show();
            });
        // Queued with the same latency as the main job above, but it runs after it, since tick()
        // holds deliveries back until its main jobs are done. The banner is therefore already on
        // screen when loaded is called. The drawing needs the main job because a delivery may run
        // on the worker thread.
        n->deliver(latency, [self, failure] {
            auto s = self.lock();
            if (!s) return;
            ads::BannerEvents ev;
            {
                std::lock_guard<std::mutex> lock(s->mutex_);
                if (s->destroyed_) return;
                // A failed load also clears the mark left by an earlier good one, and show() then
                // does nothing until a load succeeds.
                s->loaded_ = !failure;
                ev = s->events_;
            }
            if (failure) {
                if (ev.failed) ev.failed(TestAdNetwork::errorFor(*failure));
            } else if (ev.loaded) {
                ev.loaded();
            }
        });
    }
    void show() override {
        auto n = network_.lock();
        if (!n) return;
        bool loaded;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            loaded = loaded_ && !destroyed_;
        }
        if (!loaded) return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            hidden_ = false;
        }
        n->presentBanner(id_, top_, true);
        // The impression and its payment are reported once in the life of the view: hiding and
        // showing it again, or loading again, does not repeat them.
        if (!impressed_) {
            impressed_ = true;
            ads::BannerEvents ev;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ev = events_;
            }
            const ads::AdValue v = n->nextPaidValue();
            n->deliver(0, [ev, v] {
                if (ev.impression) ev.impression();
                if (ev.paid) ev.paid(v);
            });
        }
    }
    // The flag is set even when nothing is on screen yet, because an ad still on its way checks it
    // before showing itself.
    void hide() override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            hidden_ = true;
        }
        if (auto n = network_.lock()) n->presentBanner(id_, top_, false);
    }
    // The mark stops load jobs that are still queued, and removeBanner() takes the strip off the
    // screen and gives its space back.
    void destroy() override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            destroyed_ = true;
        }
        if (auto n = network_.lock()) n->removeBanner(id_);
    }
    std::string responseSourceName() const override { return kSource; }
    bool loaded() {
        std::lock_guard<std::mutex> lock(mutex_);
        return loaded_ && !destroyed_;
    }

private:
    std::weak_ptr<TestAdNetwork> network_;
    uint64_t id_;
    std::string unit_;
    bool top_;
    std::mutex mutex_;
    ads::BannerEvents events_;
    bool loaded_ = false, destroyed_ = false, impressed_ = false, hidden_ = false;
};

// A native ad whose texts and pictures all follow from the seed and the share of missing parts, so
// the same pair gives the same ad. The draws share one generator, so adding or moving one changes
// everything drawn after it. The headline and the main picture are never left out.
class TestNativeAd : public ads::NativeAd {
public:
    TestNativeAd(std::weak_ptr<TestAdNetwork> n, ads::NativeEvents ev, uint32_t seed, double missing)
        : network_(std::move(n)), events_(std::move(ev)) {
        Random r(seed);
        // With missing at 0 every part is present; at 0.25 a draw of 0.1 leaves the part out and a
        // draw of 0.6 keeps it. A text left out stays empty, and a picture left out stays nullopt.
        auto has = [&] { return r.value() >= missing; };
        headline_ = kHeadlines[r.range(0, 6)];
        if (has()) body_ = kBodies[r.range(0, 4)];
        if (has()) advertiser_ = kAdvertisers[r.range(0, 4)];
        if (has()) cta_ = kCtas[r.range(0, 4)];
        if (has()) store_ = r.value() < 0.5f ? "Google Play" : "APPSTORE";
        // Moves in quarter steps from 3.5: a draw of 2 gives 4.0. A rating that is left out stays
        // 0.
        if (has()) rating_ = 3.5 + 0.25 * r.range(0, 7);
        // The icon and the main picture get seeds of their own so that they differ from each
        // other, while the badge has a fixed seed and looks the same on every ad.
        if (has()) icon_ = picture(128, 128, seed * 31 + 1);
        if (has()) badge_ = picture(40, 40, 99);
        images_.push_back(picture(600, 314, seed * 17 + 3));
    }
    std::optional<ads::NativeImage> icon() const override { return icon_; }
    std::optional<ads::NativeImage> adChoicesIcon() const override { return badge_; }
    std::vector<ads::NativeImage> images() const override { return images_; }
    std::string headline() const override { return headline_; }
    std::string body() const override { return body_; }
    std::string advertiser() const override { return advertiser_; }
    std::string callToAction() const override { return cta_; }
    std::string store() const override { return store_; }
    double starRating() const override { return rating_; }
    bool registerAsset(ads::NativeAsset asset, const std::string& objectId) override {
        Log::info("==> test native ad shows asset " + std::to_string(int(asset)) + " in " + objectId);
        // Showing the headline stands for showing the ad: its first registration triggers the paid
        // event, once. Other assets, and the headline again, are just logged.
        if (asset == ads::NativeAsset::Headline && !impressed_) {
            impressed_ = true;
            if (auto n = network_.lock()) {
                const ads::AdValue v = n->nextPaidValue();
                auto paid = events_.paid;
                n->deliver(0, [paid, v] {
                    if (paid) paid(v);
                });
            }
        }
        return true;
    }

private:
    std::weak_ptr<TestAdNetwork> network_;
    ads::NativeEvents events_;
    std::string headline_, body_, advertiser_, cta_, store_;
    double rating_ = 0;
    std::optional<ads::NativeImage> icon_, badge_;
    std::vector<ads::NativeImage> images_;
    bool impressed_ = false;
};

}  // namespace

// --- the network ------------------------------------------------------------------------------------

TestAdNetwork::TestAdNetwork(Engine& engine, Delivery delivery, uint32_t seed)
    : engine_(engine), delivery_(delivery), random_(seed) {
    // The thread exists in this delivery mode only, so the destructor must ask whether it is
    // joinable.
    if (delivery_ == Delivery::WorkerThread) worker_ = std::thread([this] { workerLoop(); });
    engine::Screen::setPlatformReservesStrips(true);  // its banners take their strip beside the game
}

// Gives the reserved screen space back, then stops the worker. stop_ is set under workMutex_ so
// that the worker cannot miss the wake-up between testing its condition and going to sleep, and
// the join comes before the members it uses are destroyed.
TestAdNetwork::~TestAdNetwork() {
    if (stripOwner_) engine::Screen::setReservedStrips(0, 0);
    engine::Screen::setPlatformReservesStrips(false);
    if (worker_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(workMutex_);
            stop_ = true;
        }
        workCv_.notify_all();
        worker_.join();
    }
}

// Creates the network, applies the optional settings file and registers it with the engine. A file
// that cannot be opened is passed over silently; one that is not JSON or holds a bad value is
// logged, and the built-in settings stay whole.
std::shared_ptr<TestAdNetwork> TestAdNetwork::install(Engine& engine, const std::string& settingsFile,
                                                      Delivery delivery) {
    auto n = std::make_shared<TestAdNetwork>(engine, delivery);
    if (!settingsFile.empty()) {
        std::ifstream in(settingsFile);
        if (in) {
            json j = json::parse(in, nullptr, false);
            std::string error;
            if (j.is_discarded() || !n->applySettings(j, error))
                Log::warning("test ad network: " + settingsFile + " not used: " +
                          (j.is_discarded() ? std::string("not JSON") : error));
        }
    }
    engine.setService<ads::MobileAdsSdk>(n);
    engine.addSystem<TestAdNetworkSystem>(std::weak_ptr<TestAdNetwork>(n));
    return n;
}

// The unscaled clock keeps running while a full-screen ad holds the time scale at 0, so deliveries
// queued during the ad still fall due.
double TestAdNetwork::now() const { return engine_.time().unscaledTime(); }

// These are the names that applySettings() accepts for a forced failure, so the request log and
// the settings use the same words. Any other code reads as an internal error.
const char* TestAdNetwork::errorName(int code) {
    switch (code) {
        case ads::NoFill: return "no_fill";
        case ads::NetworkError: return "network_error";
        case ads::InvalidRequest: return "invalid_request";
        default: return "internal_error";
    }
}

ads::AdError TestAdNetwork::errorFor(int code) {
    ads::AdError e;
    e.domain = kDomain;
    e.code = code;
    switch (code) {
        case ads::NoFill: e.message = "No fill."; break;
        case ads::NetworkError: e.message = "Network error."; break;
        case ads::InvalidRequest: e.message = "Invalid request."; break;
        default: e.message = "Internal error."; break;
    }
    e.response = std::string("{\"Response ID\":\"test\",\"Mediation Adapter Class Name\":\"\",\"Error\":\"") +
                 errorName(code) + "\"}";
    return e;
}

// Changes a copy and stores it only after every check has passed, so a rejected document leaves
// the current settings untouched and error names the first problem found. Keys that are absent
// keep their current value, and unknown top-level keys are ignored.
bool TestAdNetwork::applySettings(const json& j, std::string& error) {
    if (!j.is_object()) {
        error = "settings must be an object";
        return false;
    }
    Settings s = settings_;
    // Returns true for an absent key as well, so the calls can be chained and stop at the first
    // bad value. A fill of 1.5 fails, and the message gives the limits as 0.000000 and 1.000000.
    auto num = [&](const char* key, double& out, double lo, double hi) {
        if (!j.contains(key)) return true;
        if (!j[key].is_number() || j[key].get<double>() < lo || j[key].get<double>() > hi) {
            error = std::string("\"") + key + "\" must be a number from " + std::to_string(lo) + " to " +
                    std::to_string(hi);
            return false;
        }
        out = j[key].get<double>();
        return true;
    };
    // Null removes a forced failure set earlier, so the unit goes back to its fill rate; leaving
    // the key out keeps the forced failure.
    auto failureCode = [&](const json& v, std::optional<int>& out) {
        if (v.is_null()) {
            out.reset();
            return true;
        }
        static const std::pair<const char*, int> names[] = {{"no_fill", ads::NoFill},
                                                            {"network_error", ads::NetworkError},
                                                            {"invalid_request", ads::InvalidRequest},
                                                            {"internal_error", ads::InternalError}};
        if (v.is_string())
            for (auto& [n, c] : names)
                if (v.get<std::string>() == n) {
                    out = c;
                    return true;
                }
        error = "\"failure\" must be no_fill, network_error, invalid_request, internal_error or null";
        return false;
    };
    if (!num("latency", s.latency, 0, 600) || !num("fill", s.fill, 0, 1) ||
        !num("rewardedSeconds", s.rewardedSeconds, 0, 600) ||
        !num("interstitialSeconds", s.interstitialSeconds, 0, 600) ||
        !num("appOpenSeconds", s.appOpenSeconds, 0, 600) ||
        !num("nativeMissingParts", s.nativeMissingParts, 0, 1))
        return false;
    // Only whole JSON numbers pass: 5000 is taken, while 5000.0 and -1 are refused.
    if (j.contains("paidMicros")) {
        if (!j["paidMicros"].is_number_integer() || j["paidMicros"].get<int64_t>() < 0) {
            error = "\"paidMicros\" must be a whole number of micros";
            return false;
        }
        s.paidMicros = j["paidMicros"].get<int64_t>();
    }
    for (const char* key : {"loseBeforeShow", "failShow"})
        if (j.contains(key)) {
            if (!j[key].is_boolean()) {
                error = std::string("\"") + key + "\" must be true or false";
                return false;
            }
            (std::string(key) == "failShow" ? s.failShow : s.loseBeforeShow) = j[key].get<bool>();
        }
    if (j.contains("viewer")) {
        const std::string v = j["viewer"].is_string() ? j["viewer"].get<std::string>() : "";
        if (v == "watch") s.viewer = Viewer::Watch;
        else if (v == "close_early") s.viewer = Viewer::CloseEarly;
        else if (v == "close_at_once") s.viewer = Viewer::CloseAtOnce;
        else if (v == "manual") s.viewer = Viewer::Manual;
        else {
            error = "\"viewer\" must be watch, close_early, close_at_once or manual";
            return false;
        }
    }
    if (j.contains("rewardOrder")) {
        const std::string v = j["rewardOrder"].is_string() ? j["rewardOrder"].get<std::string>() : "";
        if (v == "earned_then_closed") s.rewardOrder = RewardOrder::EarnedThenClosed;
        else if (v == "closed_then_earned") s.rewardOrder = RewardOrder::ClosedThenEarned;
        else if (v == "same_frame") s.rewardOrder = RewardOrder::SameFrame;
        else {
            error = "\"rewardOrder\" must be earned_then_closed, closed_then_earned or same_frame";
            return false;
        }
    }
    auto unitTable = [&](const char* key, std::map<std::string, UnitSettings>& table) {
        if (!j.contains(key)) return true;
        if (!j[key].is_object()) {
            error = std::string("\"") + key + "\" must be an object";
            return false;
        }
        for (auto it = j[key].begin(); it != j[key].end(); ++it) {
            if (!it->is_object()) {
                error = "\"" + it.key() + "\" must be an object";
                return false;
            }
            // Starts from the entry already in the table, so settings add up: a fill of 0 for a
            // unit followed by a separate latency of 2 leaves that unit with both.
            UnitSettings u = table.count(it.key()) ? table[it.key()] : UnitSettings{};
            const json& uj = *it;
            if (uj.contains("fill")) {
                if (!uj["fill"].is_number() || uj["fill"].get<double>() < 0 || uj["fill"].get<double>() > 1) {
                    error = "fill must be a number from 0 to 1";
                    return false;
                }
                u.fill = uj["fill"].get<double>();
            }
            if (uj.contains("failure") && !failureCode(uj["failure"], u.failure)) return false;
            if (uj.contains("latency")) {
                if (!uj["latency"].is_number() || uj["latency"].get<double>() < 0) {
                    error = "latency must be a number of seconds";
                    return false;
                }
                u.latency = uj["latency"].get<double>();
            }
            table[it.key()] = u;
        }
        return true;
    };
    if (!unitTable("units", s.units) || !unitTable("formats", s.formats)) return false;
    // Format names form a fixed list, so a misspelt one is refused here instead of being stored
    // and never matched. Unit ids can be any text and get no such check.
    if (j.contains("formats"))
        for (const auto& [name, u] : s.formats) {
            (void)u;
            if (name != "banner" && name != "interstitial" && name != "rewarded" && name != "app_open" &&
                name != "native") {
                error = "formats are banner, interstitial, rewarded, app_open and native";
                return false;
            }
        }
    settings_ = s;
    return true;
}

// Returns a copy made under the lock, so requestLog() can build its JSON without holding up a
// request that is being logged.
std::vector<TestAdNetwork::Request> TestAdNetwork::requests() const {
    std::lock_guard<std::mutex> lock(logMutex_);
    return log_;
}

json TestAdNetwork::requestLog() const {
    json out = json::array();
    for (const auto& r : requests())
        out.push_back({{"time", r.time}, {"format", r.format}, {"unit", r.unitId}, {"extras", r.extras},
                       {"result", r.result}});
    return out;
}

bool TestAdNetwork::isShowingFullScreen() const { return !showing_.empty(); }

void TestAdNetwork::setResult(size_t logIndex, const std::string& result) {
    std::lock_guard<std::mutex> lock(logMutex_);
    if (logIndex < log_.size()) log_[logIndex].result = result;
}

// Settles the outcome of one request, gives its latency and adds it to the log. An entry for the
// unit beats one for the format, and the entry found is used alone: if a unit's entry has no
// latency, the general latency applies, not that of the format.
std::optional<int> TestAdNetwork::decide(const std::string& format, const std::string& unitId,
                                         const ads::AdRequest& r, size_t& logIndex, double& latency) {
    UnitSettings u;
    u.fill = settings_.fill;
    if (auto it = settings_.units.find(unitId); it != settings_.units.end()) u = it->second;
    else if (auto f = settings_.formats.find(format); f != settings_.formats.end()) u = f->second;
    latency = u.latency ? *u.latency : settings_.latency;
    std::optional<int> failure = u.failure;
    // With a fill of 0.7, a draw of 0.8 is no fill and a draw of 0.3 is an ad. A forced failure
    // makes no draw, so it also shifts which draws later requests get.
    if (!failure && random_.value() >= u.fill) failure = ads::NoFill;
    if (!failure && unitId.empty()) failure = ads::InvalidRequest;
    {
        std::lock_guard<std::mutex> lock(logMutex_);
        logIndex = log_.size();
        log_.push_back({now(), format, unitId, r.extras, failure ? errorName(*failure) : "filled"});
    }
    return failure;
}

// Amounts are in millionths of the currency unit: 5000 micros are 0.005 dollars.
ads::AdValue TestAdNetwork::nextPaidValue() {
    ads::AdValue v;
    v.micros = settings_.paidMicros;
    v.currencyCode = "USD";
    v.precision = ads::AdPrecision::Precise;
    return v;
}

// Queues a callback for tick() and never runs it inside the call, even with a delay of 0, so a
// caller has returned before its answer comes. The queue has no lock: it is used by the main
// thread, or by callbacks on the worker while the main thread waits in runBatch().
void TestAdNetwork::deliver(double delaySeconds, std::function<void()> fn) {
    jobs_.push_back({now() + delaySeconds, seq_++, std::move(fn)});
}

// For work that touches engine objects, which must stay on the thread that calls tick() in both
// delivery modes.
void TestAdNetwork::onMain(double delaySeconds, std::function<void()> fn) {
    jobs_.push_back({now() + delaySeconds, seq_++, std::move(fn), true});
}

void TestAdNetwork::tick() {
    if (jobs_.empty()) return;
    // The small margin keeps rounding in now() + delay from pushing a job that is due into the
    // next frame.
    const double t = now() + 1e-9;
    std::vector<Job> due;
    std::vector<Job> rest;
    // Due jobs leave the queue before any of them runs, because a callback may call deliver() and
    // add to jobs_. Such a new job waits for the next tick, even with a delay of 0.
    for (auto& j : jobs_) (j.due <= t ? due : rest).push_back(std::move(j));
    jobs_ = std::move(rest);
    if (due.empty()) return;
    // Jobs due at the same time run in the order they were queued. std::sort does not keep equal
    // elements in order, so the sequence number has to decide.
    std::sort(due.begin(), due.end(), [](const Job& a, const Job& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    std::vector<std::function<void()>> batch;
    // Main jobs run here in turn while the rest are collected, so within one tick all main jobs
    // come before the first delivery, including deliveries that were due earlier.
    for (auto& j : due) {
        if (j.main) j.fn();
        else batch.push_back(std::move(j.fn));
    }
    if (!batch.empty()) runBatch(batch);
}

// In worker mode batch_ points at the caller's own vector, which stays valid because this call
// returns only after the worker has set the pointer back to null. The main thread is blocked
// meanwhile, so a callback that waited for it would never finish.
void TestAdNetwork::runBatch(std::vector<std::function<void()>>& batch) {
    if (delivery_ == Delivery::Inline) {
        for (auto& fn : batch) fn();
        return;
    }
    std::unique_lock<std::mutex> lock(workMutex_);
    batch_ = &batch;
    workCv_.notify_all();
    // Deliveries only hand work to their receivers; they take microseconds.
    doneCv_.wait(lock, [this] { return batch_ == nullptr; });
}

void TestAdNetwork::workerLoop() {
    std::unique_lock<std::mutex> lock(workMutex_);
    for (;;) {
        // The condition is tested again after every wake-up, so a spurious one does no harm. The
        // lock is released while the callbacks run, so that they do not hold workMutex_.
        workCv_.wait(lock, [this] { return stop_ || batch_ != nullptr; });
        if (stop_) return;
        std::vector<std::function<void()>>* batch = batch_;
        lock.unlock();
        for (auto& fn : *batch) {
            // An exception that left the thread function would end the program. A standard
            // exception is logged here instead, and the rest of the batch still runs.
            try {
                fn();
            } catch (const std::exception& e) {
                Log::error(std::string("test ad network: a callback threw: ") + e.what());
            }
        }
        lock.lock();
        // This null is what runBatch() waits for, so it must come after the last callback; from
        // then on the vector may be gone.
        batch_ = nullptr;
        doneCv_.notify_all();
    }
}

// --- MobileAdsSdk -------------------------------------------------------------------------------

void TestAdNetwork::initialize(std::function<void(std::vector<ads::AdapterStatus>)> done) {
    deliver(0.2, [done] {
        if (done) done({{"com.google.android.gms.ads.MobileAds", true, "Test ad network"}});
    });
}

// The common path of the three full-screen formats. The outcome is decided now and the answer
// delivered after the latency: either no ad and an error, or a new ad object that shares the state
// made here. done is called once, from the queue.
void TestAdNetwork::loadFullScreen(const char* format, const std::string& unitId, const ads::AdRequest& request,
                                   LoadDone done) {
    size_t logIndex = 0;
    double latency = 0;
    const std::optional<int> failure = decide(format, unitId, request, logIndex, latency);
    auto state = std::make_shared<FullScreenState>();
    state->id = nextAdId_++;
    state->format = format;
    state->unitId = unitId;
    std::weak_ptr<TestAdNetwork> self = weak_from_this();
    deliver(latency, [self, state, failure, done] {
        if (!done) return;
        if (failure) done(nullptr, errorFor(*failure));
        else done(std::make_shared<TestFullScreenAd>(self, state), std::nullopt);
    });
}

void TestAdNetwork::loadInterstitial(const std::string& unitId, const ads::AdRequest& request, LoadDone done) {
    loadFullScreen("interstitial", unitId, request, std::move(done));
}

void TestAdNetwork::loadRewarded(const std::string& unitId, const ads::AdRequest& request, LoadDone done) {
    loadFullScreen("rewarded", unitId, request, std::move(done));
}

void TestAdNetwork::loadAppOpen(const std::string& unitId, const ads::AdRequest& request, ads::Orientation,
                                LoadDone done) {
    loadFullScreen("app_open", unitId, request, std::move(done));
}

// Nothing is requested or drawn until load() is called on the view. The size argument is not used,
// as all banners have the same height.
std::shared_ptr<ads::BannerView> TestAdNetwork::createBanner(const std::string& unitId, ads::BannerSize, bool top) {
    return std::make_shared<TestBannerView>(weak_from_this(), nextAdId_++, unitId, top);
}

void TestAdNetwork::loadNative(const std::string& unitId, const ads::AdRequest& request, ads::NativeEvents events) {
    size_t logIndex = 0;
    double latency = 0;
    const std::optional<int> failure = decide("native", unitId, request, logIndex, latency);
    // Drawn now and not in the delivery, so the ad's content depends on the order of requests and
    // random_ is not used by this callback on the worker thread.
    const uint32_t seed = random_.next();
    const double missing = settings_.nativeMissingParts;
    std::weak_ptr<TestAdNetwork> self = weak_from_this();
    deliver(latency, [self, failure, events, seed, missing] {
        if (failure) {
            if (events.failed) events.failed(errorFor(*failure));
            return;
        }
        if (events.loaded) events.loaded(std::make_shared<TestNativeAd>(self, events, seed, missing));
    });
}

// --- showing ------------------------------------------------------------------------------------

void TestAdNetwork::pauseGame(bool paused) {
    // What the game sees when another app (the ad) covers it and goes away again.
    if (paused) {
        // There is room for one saved scale, so pauses must not nest: a second one would save 0
        // and the game would stay frozen. showFullScreen() keeps to this by refusing an ad while
        // another is showing.
        savedTimeScale_ = engine_.time().timeScale();
        engine_.time().setTimeScale(0);
        engine_.sendApplicationFocus(false);
        engine_.sendApplicationPause(true);
    } else {
        // Undoes the steps above, with pause and focus in reverse order: focus is lost before the
        // pause and comes back after it.
        engine_.time().setTimeScale(savedTimeScale_);
        engine_.sendApplicationPause(false);
        engine_.sendApplicationFocus(true);
    }
}

void TestAdNetwork::showFullScreen(const std::shared_ptr<FullScreenState>& ad, std::function<void()> rewardEarned) {
    ads::FullScreenEvents ev = ad->copyEvents();
    bool already;
    {
        std::lock_guard<std::mutex> lock(ad->mutex);
        // The old state is read before the mark is set. The mark is set even if the show is
        // refused below, so each ad gets one attempt.
        already = ad->shown || ad->destroyed;
        ad->shown = true;
    }
    // Refusals come before the game is paused or anything is drawn, so a failed show leaves the
    // game running and is reported through failedToShow alone. If several reasons hold, the
    // message names the first: already shown, then lost, then another ad showing.
    if (already || settings_.loseBeforeShow || settings_.failShow || !showing_.empty()) {
        ads::AdError e = errorFor(ads::InternalError);
        e.message = already ? "The ad has already been shown."
                    : settings_.loseBeforeShow ? "The ad is no longer available."
                    : !showing_.empty()        ? "Another full-screen ad is showing."
                                               : "Internal error.";
        deliver(0, [ev, e] {
            if (ev.failedToShow) ev.failedToShow(e);
        });
        return;
    }
    ad->rewardEarned = std::move(rewardEarned);
    // Keeps the state alive until fullScreenEnded() removes it, even if the game drops its ad
    // object while the overlay is up.
    showing_[ad->id] = ad;
    pauseGame(true);

    // The overlay: a full-screen canvas above everything the game draws.
    const bool rewarded = ad->format == "rewarded";
    GameObject* root = engine_.createObject("TestAdOverlay");
    // The overlay has to survive a scene change: it is what ends the ad, and without it the game
    // would stay paused.
    engine_.dontDestroyOnLoad(root);
    root->transform().setRect(true);
    auto* overlayCanvas = root->addComponent<Canvas>();
    // Banners use a sorting order of 800, so the overlay covers them too.
    overlayCanvas->setSortingOrder(5000);
    overlayCanvas->setCoversReservedStrips(true);
    GameObject* back = node(engine_, "Backdrop", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    back->addComponent<Image>()->setColor(Color::rgba8(24, 22, 38));
    auto pic = picture(540, 540, uint32_t(ad->id * 7919));
    GameObject* picObj = node(engine_, "Picture", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {820, 820});
    auto* raw = picObj->addComponent<RawImage>();
    raw->setTexture(toTexture(pic));
    raw->setRaycastTarget(false);
    GameObject* badge = node(engine_, "Badge", root, {0, 1}, {0, 1}, {150, -110}, {220, 70});
    badge->addComponent<Image>()->setColor(Color::rgba8(255, 200, 60));
    text(node(engine_, "Text", badge, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Test Ad", 40, Color::rgba8(40, 30, 20));
    const std::string title = rewarded ? "Rewarded video" : ad->format == "app_open" ? "App open ad" : "Interstitial";
    text(node(engine_, "Title", root, {0, 0.5f}, {1, 0.5f}, {0, 600}, {-80, 90}), title, 56, Color::white());
    // What the ad advertises (an app of our own invention).
    const size_t pick = size_t(ad->id % 4);
    text(node(engine_, "Headline", root, {0, 0.5f}, {1, 0.5f}, {0, -390}, {-80, 60}), kHeadlines[pick], 40,
         Color::white());
    text(node(engine_, "Body", root, {0, 0.5f}, {1, 0.5f}, {0, -440}, {-80, 50}), kBodies[pick], 30,
         {1, 1, 1, 0.65f});
    Label* count = text(node(engine_, "Countdown", root, {0, 0.5f}, {1, 0.5f}, {0, -530}, {-80, 80}), "", 48,
                        Color::rgba8(255, 214, 230));
    GameObject* close = node(engine_, "ButtonClose", root, {1, 1}, {1, 1}, {-110, -110}, {130, 130});
    auto* closeImg = close->addComponent<Image>();
    closeImg->setColor(Color::rgba8(255, 255, 255, 230));
    text(node(engine_, "X", close, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "X", 64, Color::rgba8(40, 30, 50));
    auto* overlay = root->addComponent<TestAdOverlay>();
    overlay->network = weak_from_this();
    overlay->adId = ad->id;
    overlay->rewarded = rewarded;
    // The length and the viewer's behaviour are copied at this moment, so changed settings apply
    // from the next ad on.
    overlay->seconds = rewarded                      ? settings_.rewardedSeconds
                       : ad->format == "app_open" ? settings_.appOpenSeconds
                                                  : settings_.interstitialSeconds;
    overlay->viewer = settings_.viewer;
    overlay->countdown = Handle<Label>(count);
    auto* button = close->addComponent<Button>();
    button->targetGraphic = closeImg;
    PersistentCall call;
    call.handler = "TestAdOverlay.OnCloseTapped";
    call.target = Handle<Component>(overlay);
    call.accepts = [](const Component&) { return true; };
    // The cast has no check of its own and relies on the target set above being this
    // TestAdOverlay.
    call.call = [](Component& c, const json&) { static_cast<TestAdOverlay&>(c).OnCloseTapped(); };
    button->persistentCalls.push_back(std::move(call));
    ad->overlay = root;

    const ads::AdValue v = nextPaidValue();
    // The three events share one job, so they arrive together and in this order on a later tick,
    // with the overlay already built.
    deliver(0, [ev, v] {
        if (ev.opened) ev.opened();
        if (ev.impression) ev.impression();
        if (ev.paid) ev.paid(v);
    });
}

// Takes the overlay down, resumes the game and queues the final events. An id that is not showing
// is ignored, so the game cannot be resumed twice for one ad.
void TestAdNetwork::fullScreenEnded(uint64_t adId, bool watchedToEnd) {
    auto it = showing_.find(adId);
    if (it == showing_.end()) return;
    // Held in a local pointer because the erase below may drop the last other reference to the
    // state.
    std::shared_ptr<FullScreenState> ad = it->second;
    showing_.erase(it);
    if (GameObject* o = ad->overlay.get()) engine_.destroy(o);
    // Comes before the events are queued, so the game is already running again when closed or the
    // reward reaches it.
    pauseGame(false);
    const ads::FullScreenEvents ev = ad->copyEvents();
    auto closed = [ev] {
        if (ev.closed) ev.closed();
    };
    // Other formats, and rewarded ads left early, report closed and nothing else.
    if (ad->format != "rewarded" || !watchedToEnd) {
        deliver(0, closed);
        return;
    }
    auto earned = [fn = ad->rewardEarned] {
        if (fn) fn();
    };
    // Games must cope with the reward coming before or after the close, so the order can be
    // chosen. The second event follows 0.05 seconds later, about three frames at 60 frames a
    // second.
    switch (settings_.rewardOrder) {
        case RewardOrder::EarnedThenClosed:
            deliver(0, earned);
            deliver(kNextFrame, closed);
            break;
        case RewardOrder::ClosedThenEarned:
            deliver(0, closed);
            deliver(kNextFrame, earned);
            break;
        case RewardOrder::SameFrame:
            // One job holds both calls, so no other delivery can come between them; closed goes
            // first.
            deliver(0, [closed, earned] {
                closed();
                earned();
            });
            break;
    }
}

// --- banners --------------------------------------------------------------------------------------

void TestAdNetwork::presentBanner(uint64_t id, bool top, bool visible) {
    const std::string name = "TestAdBanner" + std::to_string(id);
    // The object is built the first time the banner is shown and then reused. If the engine has
    // destroyed it meanwhile, the handle gives null and it is built again.
    GameObject* root = banners_.count(id) ? banners_[id].get() : nullptr;
    if (!root) {
        // Hiding a banner that was never drawn needs no object and leaves the reserved strips as
        // they are.
        if (!visible) return;
        root = engine_.createObject(name);
        banners_[id] = root;
        engine_.dontDestroyOnLoad(root);
        root->transform().setRect(true);
        auto* canvas = root->addComponent<Canvas>();
        canvas->setSortingOrder(800);
        canvas->setCoversReservedStrips(true);
        GameObject* strip = node(engine_, "Strip", root, {0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f}, {0, 0},
                                 {0, kBannerHeight});
        // The pivot lies on the same edge as the anchors, so the strip extends from that edge into
        // the screen.
        strip->transform().setPivot({0.5f, top ? 1.0f : 0.0f});
        strip->addComponent<Image>()->setColor(Color::rgba8(250, 248, 255));
        GameObject* tag = node(engine_, "Badge", strip, {0, 0.5f}, {0, 0.5f}, {110, 0}, {170, 56});
        tag->addComponent<Image>()->setColor(Color::rgba8(255, 200, 60));
        text(node(engine_, "Text", tag, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Test Ad", 30, Color::rgba8(40, 30, 20));
        text(node(engine_, "Line", strip, {0, 0}, {1, 1}, {80, 0}, {-260, 0}), "Tiny Town Builder - build your own little town", 34,
             Color::rgba8(60, 50, 90));
    }
    root->setActive(visible);
    // A hidden banner keeps its strip (hidden under a full-screen ad, it comes back after it), so
    // the game's screens do not jump; only a banner that goes away gives it back.
    if (!visible) return;
    // Like a phone's banner view: inside the safe area, and the game lays itself out around it.
    auto* canvas = root->getComponent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const Rect safe = Screen::safeArea();
    // The top inset is the safe area's own offset and the bottom one is what remains below it: on
    // a screen 2400 high with the area starting at 100 and 2240 high, they are 100 and 60 pixels.
    const float insetTop = safe.y, insetBottom = float(Screen::height()) - (safe.y + safe.h);
    if (GameObject* strip = root->find("Strip")) {
        // Insets are in screen pixels and positions in canvas units, hence the division: 100
        // pixels at a scale of 2 are 50 units. The sign moves a top banner down and a bottom
        // banner up.
        strip->transform().setAnchoredPosition({0, top ? -insetTop / scale : insetBottom / scale});
    }
    const float px = kBannerHeight * scale;
    // The reserved space reaches from the screen edge past the inset to the banner's far side:
    // with an inset of 100, a banner 150 units high at a scale of 2 takes 100 + 300 = 400 pixels.
    // Both sides are set at once, so the banner shown last replaces the reservation of an earlier
    // one.
    Screen::setReservedStrips(top ? insetTop + px : 0.0f, top ? 0.0f : insetBottom + px);
    stripOwner_ = id;
}

// Only the banner that reserved the space last may give it back. Removing an older one must not
// take the space from its successor; 0 stands for no owner.
void TestAdNetwork::releaseStrip(uint64_t id) {
    if (stripOwner_ != id) return;
    stripOwner_ = 0;
    Screen::setReservedStrips(0, 0);
}

// Also correct for a banner that was never shown: it owns no strip and has no entry, so nothing
// happens.
void TestAdNetwork::removeBanner(uint64_t id) {
    releaseStrip(id);
    auto it = banners_.find(id);
    if (it == banners_.end()) return;
    if (GameObject* root = it->second.get()) engine_.destroy(root);
    banners_.erase(it);
}

}  // namespace platform

#include "engine/driver/Driver.h"

namespace platform {

// Adds one command that changes the settings and one that reads the request log. Both hold the
// network weakly and answer with an error once it is gone.
void addTestAdNetworkCommands(engine::Driver& driver, std::shared_ptr<TestAdNetwork> network) {
    std::weak_ptr<TestAdNetwork> weak = network;
    driver.addCommand("ads-set", [weak](const json& r) -> json {
        auto n = weak.lock();
        if (!n) return {{"ok", false}, {"error", "no ad network"}};
        json settings = r;
        settings.erase("cmd");
        settings.erase("id");
        // {"unit":U, "fill":F, "failure":..., "latency":...} sets one unit id.
        if (settings.contains("unit")) {
            if (!settings["unit"].is_string()) return {{"ok", false}, {"error", "\"unit\" must be a unit id"}};
            json unit = json::object();
            // The keys are moved, not copied, because at the top level a fill or latency would
            // change the general setting as well. {"unit":"u1","fill":0} becomes
            // {"units":{"u1":{"fill":0}}}, which takes the place of any units table in the same
            // command.
            for (const char* k : {"fill", "failure", "latency"})
                if (settings.contains(k)) {
                    unit[k] = settings[k];
                    settings.erase(k);
                }
            settings["units"] = {{settings["unit"].get<std::string>(), unit}};
            settings.erase("unit");
        }
        std::string error;
        if (!n->applySettings(settings, error)) return {{"ok", false}, {"error", error}};
        return {{"ok", true}};
    });
    driver.addCommand("ads-log", [weak](const json&) -> json {
        auto n = weak.lock();
        if (!n) return {{"ok", false}, {"error", "no ad network"}};
        return {{"ok", true}, {"requests", n->requestLog()}, {"showing", n->isShowingFullScreen()}};
    });
}

}  // namespace platform
