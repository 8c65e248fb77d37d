/*
 * Owns the single shared service object, its settings and its connectivity state. Initialize()
 * builds the instance through Instance(), reads the asset, copies the values into the KPCONST and
 * KpConfig statics and then creates the ConnectionManager from them. From then on update() drives
 * CheckInternet(), and both the network-card test and the probe callback report through
 * HandleConnectionResult(), whose stored value IsInternetAvailability() reads.
 */
#include "services/KpCommon.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/layout/LayoutLoader.h"
#include "platform_api/NetworkReachability.h"
#include "platform_api/ServiceSettings.h"
#include "services/KPCONST.h"
#include "services/KpCanvas.h"

namespace {
KpCommon* g_instance = nullptr;
// Belongs to the current instance: awake() and onDestroy() reset it, so a newly built instance can
// be initialised again.
bool g_initialized = false;

// Returns false when the asset is missing, unreadable or not a JSON object. Otherwise it returns
// true, and a key that is absent or of the wrong type leaves the field's default in place. A
// present asset without the connectivity keys therefore has both checks on, while a missing asset
// turns them off in Initialize().
bool readSettings(engine::Engine& engine, CommonSettings& s) {
    auto& res = engine.resources();
    if (!res.resolve("CommonSettingsData", {".json"})) return false;
    auto text = res.loadText("CommonSettingsData");
    if (!text) return false;
    // With exceptions turned off, malformed text gives a discarded value, which the is_object()
    // test below rejects.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return false;
    auto b = [&](const char* k, bool& f) {
        if (j.contains(k) && j[k].is_boolean()) f = j[k].get<bool>();
    };
    auto str = [&](const char* k, std::string& f) {
        if (j.contains(k) && j[k].is_string()) f = j[k].get<std::string>();
    };
    b("EnableProductBuild", s.EnableProductBuild);
    b("DisableAllDebugMode", s.DisableAllDebugMode);
    b("DisableAllDebugLog", s.DisableAllDebugLog);
    b("DisableInGameDebug", s.DisableInGameDebug);
    str("PolicyLink", s.PolicyLink);
    str("PackageNameIOS", s.PackageNameIOS);
    str("CustomNameBuild", s.CustomNameBuild);
    str("CustomPathBuild", s.CustomPathBuild);
    b("EnableCheckNetworkReachability", s.EnableCheckNetworkReachability);
    b("EnableCheckInternetConnection", s.EnableCheckInternetConnection);
    if (j.contains("IntervalCheckConnection") && j["IntervalCheckConnection"].is_number_integer()) {
        const int v = j["IntervalCheckConnection"].get<int>();
        // An out-of-range value such as 0 is not clamped; the field keeps its default of 30.
        if (v >= 1 && v <= 86400) s.IntervalCheckConnection = v;
        else engine::Log::warningf("CommonSettingsData: IntervalCheckConnection ", v, " is outside 1..86400; using 30");
    }
    // Entries that are not strings are skipped. If none remain, the list stays empty and
    // Initialize() keeps the addresses already in KpConfig.
    if (j.contains("DomainsCheckInternet") && j["DomainsCheckInternet"].is_array())
        for (auto& d : j["DomainsCheckInternet"])
            if (d.is_string()) s.DomainsCheckInternet.push_back(d.get<std::string>());
    return true;
}
}  // namespace

KpCommon::~KpCommon() {
    if (g_instance == this) g_instance = nullptr;
}

KpCommon* KpCommon::instance() { return g_instance; }
bool KpCommon::initialized() { return g_initialized && g_instance; }

// awake() must have set g_instance by the time adopt() returns, because the lines after it
// dereference the pointer. Layout errors are logged and do not stop creation; without a canvas
// root, ui_ stays empty and UI() returns nullptr.
KpCommon& KpCommon::Instance(engine::Engine& engine) {
    if (g_instance) return *g_instance;
    auto holder = engine.createDetached("KpCommon");
    holder->addComponent<KpCommon>();
    engine::GameObject* root = engine.adopt(std::move(holder));
    // The shared canvas: the loading cover and the no-video toast, both hidden.
    auto canvas = engine::LayoutLoader(engine).load("Services/KpPluginCanvas", root);
    for (auto& e : canvas.errors) engine::Log::error(e.text());
    if (canvas.root) g_instance->ui_ = engine::Handle<KpCanvas>(canvas.root->getComponent<KpCanvas>());
    return *g_instance;
}

KpCanvas* KpCommon::UI(engine::Engine& engine) { return Instance(engine).ui_.get(); }

void KpCommon::awake() {
    if (g_instance && g_instance != this) {
        // Keeps update() from doing anything on the copy before it is gone.
        isDuplicate_ = true;
        engine().destroy(gameObject());
        return;
    }
    g_instance = this;
    g_initialized = false;
    engine().dontDestroyOnLoad(gameObject());
}

void KpCommon::onDestroy() {
    if (g_instance == this) {
        g_instance = nullptr;
        g_initialized = false;
    }
}

void KpCommon::Initialize(engine::Engine& engine) {
    // Must come before the flag is tested and set: building the instance runs awake(), which
    // clears g_initialized.
    KpCommon& k = Instance(engine);
    if (g_initialized) return;
    // Set before the asset is read, so a failed read is not retried by later calls.
    g_initialized = true;
    CommonSettings s;
    if (!readSettings(engine, s)) {
        engine::Log::error("Not Found Common Setting. Go to KpPlugins > Setting!");
        // The switches keep their defaults: debug output on, connectivity checks off.
        KPCONST::EnableProductBuild = false;
        KPCONST::DisableAllDebugLog = KPCONST::DisableAllDebugMode = KPCONST::DisableInGameDebug = false;
        // With reachability off, IsInternetAvailability() always answers true, and connection_ is
        // not created on this path.
        KpConfig::EnableNetworkReachable = KpConfig::EnableInternetConnection = false;
        engine::Log::setSilencedPrefix("");
        k.connectionResult = ConnectionResult::Working;
        return;
    }
    k.commonSettings = s;
    KPCONST::EnableProductBuild = s.EnableProductBuild;
    // A product build overrides the three individual switches, whatever the asset says about them.
    if (s.EnableProductBuild) {
        KPCONST::DisableAllDebugLog = KPCONST::DisableAllDebugMode = KPCONST::DisableInGameDebug = true;
    } else {
        KPCONST::DisableAllDebugLog = s.DisableAllDebugLog;
        KPCONST::DisableAllDebugMode = s.DisableAllDebugMode;
        KPCONST::DisableInGameDebug = s.DisableInGameDebug;
    }
    // Every "==> " developer line of the ad and service layers goes quiet with the debug log.
    engine::Log::setSilencedPrefix(KPCONST::DisableAllDebugLog ? "==> " : "");
    KPCONST::PolicyLink = s.PolicyLink;
    KPCONST::PackageNameIOS = s.PackageNameIOS;
    KpConfig::EnableNetworkReachable = s.EnableCheckNetworkReachability;
    KpConfig::EnableInternetConnection = s.EnableCheckInternetConnection;
    KpConfig::IntervalCheckInternetConnection = s.IntervalCheckConnection;
    // Probe addresses are settled in rising priority: KpConfig's current list, a non-empty list
    // from the asset, then the player's probeUrls if set. The manager is created last so that it
    // receives the final list and timeout.
    if (!s.DomainsCheckInternet.empty()) KpConfig::DomainsCheckInternet = s.DomainsCheckInternet;
    // The player's settings (settings.json on the desktop) may name other probe addresses.
    if (auto* settings = engine.service<platform::ServiceSettings>()) {
        if (settings->probeUrls) KpConfig::DomainsCheckInternet = *settings->probeUrls;
        KpConfig::ProbeTimeoutSeconds = settings->probeTimeoutSeconds;
    }
    k.connection_ = std::make_unique<ConnectionManager>(engine, KpConfig::DomainsCheckInternet, KpConfig::ProbeTimeoutSeconds);
    k.connectionResult = ConnectionResult::Working;
}

// These lines start with "[KpCommon] " and not with the silenced "==> " prefix, so the switch is
// tested here.
void KpCommon::LogDebug(const std::string& msg) {
    if (!KPCONST::DisableAllDebugLog) engine::Log::debug("[KpCommon] " + msg);
}

// The result starts as Working, so the internet counts as available until a check reports
// otherwise.
bool KpCommon::IsInternetAvailability() const {
    return !KpConfig::EnableNetworkReachable || connectionResult == ConnectionResult::Working;
}

void KpCommon::update() {
    if (isDuplicate_) return;
    // The manager is ticked each frame on unscaled time, so a change of game time scale does not
    // affect its timing.
    if (connection_) connection_->tick(engine().time().unscaledDeltaTime());
    _tickOne += engine().time().deltaTime();
    if (_tickOne < 1) return;
    // Restarts from zero and drops the remainder: with 0.4 s frames the sum reaches 1.2 on the
    // third frame, the check runs, and the next one again needs three frames.
    _tickOne = 0;
    CheckInternet();
}

void KpCommon::ForceCheckInternetConnection() { CheckInternet(); }

// The cheap tests come first. A missing network card is reported at once without a probe, and a
// probe starts only if internet checks are on, none is running and the interval has passed.
void KpCommon::CheckInternet() {
    if (!g_initialized || !KpConfig::EnableNetworkReachable) return;
    auto* reach = engine().service<platform::NetworkReachability>();
    if (reach && !reach->hasNetwork()) return HandleConnectionResult(ConnectionResult::NetworkCardDisabled);
    if (!KpConfig::EnableInternetConnection || !connection_ || connection_->isProbing()) return;
    // After a failure the interval is 5 s, for quick recovery. While working it is the configured
    // value, but at least 5: a setting of 30 gives 30 and a setting of 2 gives 5.
    const float interval = connectionResult != ConnectionResult::Working
                               ? KpConfig::MinIntervalCheckInternetConnection
                               : std::max(static_cast<float>(KpConfig::IntervalCheckInternetConnection),
                                          KpConfig::MinIntervalCheckInternetConnection);
    const float now = static_cast<float>(engine().time().time());
    if (now - lastTimeCheckInternetConnection < interval) return;
    // Stamped when the probe starts, so the interval runs from start to start and includes the
    // time the probe takes.
    lastTimeCheckInternetConnection = now;
    // The handle guards against the probe ending after this object is destroyed.
    engine::Handle<KpCommon> self(this);
    connection_->CheckConnection([self](ConnectionResult r) {
        if (auto* k = self.get()) k->HandleConnectionResult(r);
    });
}

void KpCommon::HandleConnectionResult(ConnectionResult result) {
    connectionResult = result;
    LogDebug(std::string("==> Handle Connection Result ") + ConnectionResultName(result));
}
