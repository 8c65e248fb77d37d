/*
 * Gives the engine a screen, either a window or an offscreen target, and drives it frame by frame.
 * open() must succeed first: it makes the device, sets the screen size, registers the UI services
 * and adds the event, layout and render systems. After that a window loop pumps events, runs a
 * frame and sleeps, while a headless run only steps frames. The private state keeps plain pointers
 * to systems that live in the engine, and the driver hooks copy those pointers. Frame counters in
 * the same state decide when to log a scene's first picture and when to hand memory back.
 */
#include "platform/AppDisplay.h"

#include <SDL.h>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/InputEvent.h"
#include "engine/Log.h"
#include "engine/SpriteAtlas.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineTypes.h"
#include "engine/layout/LayoutRebuilder.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDemo.h"
#include "platform/Allocator.h"
#include "platform/LaunchClock.h"
#include "platform/SdlEventPump.h"
#include "platform/SdlMixerAudio.h"
#include "platform/SdlTextInput.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/render/SdlTextRasterizer.h"

namespace platform {

struct AppDisplay::State {
    std::unique_ptr<SdlEventPump> pump;
    std::shared_ptr<SdlRenderDevice> device;
    engine::Renderer* renderer = nullptr;
    engine::EventSystem* events = nullptr;
    // Zero means no frame has been paced yet, so the first wait does not sleep.
    uint64_t lastTicks = 0;
    size_t pagesSeen = 0;
    // Starts at -1 so that scene 0 also counts as a new scene.
    int lastSceneShown = -1;
    uint64_t presentedSeen = 0;
    // Frame count at which the memory trim is due; 0 means none is pending.
    uint64_t trimAtFrame = 0;
};

namespace {
// Clamps each channel to 0..1 and rounds it to a byte, alpha last: 0.5 becomes 127.5 + 0.5 = 128,
// written as 80.
std::string colorHex(engine::Color c) {
    char buf[16];
    auto b = [](float v) { return static_cast<int>(engine::clamp01(v) * 255.0f + 0.5f); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
    return buf;
}
}  // namespace

// Only references are kept, so the engine and the config must outlive this object.
AppDisplay::AppDisplay(engine::Engine& engine, const AppConfig& config)
    : engine_(engine), config_(config), state_(std::make_unique<State>()) {}

AppDisplay::~AppDisplay() {
    // The renderer (an engine system) shares the device, so the window or offscreen target
    // stays until the engine itself goes.
    state_.reset();
}

// Returns false only when no device could be made. A missing atlas is recorded as a problem
// instead, so the caller still has a screen to show it on.
bool AppDisplay::open() {
    if (config_.headless) {
        // The hints have to be in place before the device is created, because SDL picks its
        // drivers when its subsystems start.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        state_->device = createOffscreenDevice(config_.width, config_.height);
    } else {
        state_->device = createWindowDevice(config_.width, config_.height, "Paper Doll Atelier");
    }
    if (!state_->device) {
        engine::Log::error(config_.headless ? "cannot create the offscreen screen"
                                            : "cannot open a window (try --headless)");
        return false;
    }
    // The size comes from the device, not the config, since a window's output can have more pixels
    // than the size asked for.
    engine::Screen::setSize(state_->device->outputWidth(), state_->device->outputHeight());
    if (config_.safeAreaInsets) {
        // A phone with a notch or rounded corners: the game lays out inside the safe area.
        const auto& in = *config_.safeAreaInsets;
        const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
        // The insets are left, top, right, bottom. On a 1080x1920 screen, 0,90,0,60 gives a safe
        // area at (0, 90) of size 1080x1770.
        engine::Screen::setSafeArea({float(in[0]), float(in[1]), w - float(in[0] + in[2]), h - float(in[1] + in[3])});
    }

    // Services the UI needs: sprites, text, sound, the OS text input.
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    const auto manifest = config_.bakedDir / "atlas.json";
    if (!atlas->load(manifest)) {
        engine::Log::error("no baked sprites at " + manifest.string() + " (build the pd_baked_assets target)");
        problems_.push_back("sprite atlas " + manifest.string() + " is missing or broken");
    }
    engine_.setService(atlas);
    engine_.setService<engine::TextRasterizer>(std::make_shared<SdlTextRasterizer>());
    if (config_.headless)
        engine_.setService<engine::AudioDevice>(std::make_shared<engine::SilentAudio>());
    else
        engine_.setService<engine::AudioDevice>(std::make_shared<SdlMixerAudio>());
    engine_.setService<engine::TextInputControl>(std::make_shared<SdlTextInput>());
    // Layout files name component types; the engine's own are registered here, the game's by
    // the game module.
    auto registry = std::make_shared<engine::ComponentRegistry>();
    engine::registerEngineTypes(*registry);
    engine_.setService(registry);

    state_->events = engine_.addSystem<engine::EventSystem>(engine_);
    engine_.addSystem<engine::LayoutRebuilder>();
    state_->renderer = engine_.addSystem<engine::Renderer>(engine_, state_->device);
    // Headless: the draw list is still built by tests and benchmarks on demand, but pixels are
    // only produced for screenshots and captures, so minutes of play run in milliseconds.
    if (config_.headless) state_->renderer->setEnabled(false);
    // A window shows the last presented frame until something on screen changes.
    else state_->renderer->setSkipUnchangedFrames(true);

    if (!config_.headless) {
        // The pump takes the input queue by reference, so that service must be registered before
        // open() runs; appMain does this.
        state_->pump = std::make_unique<SdlEventPump>(engine_, *engine_.service<engine::InputQueue>());
        int ww = 0, wh = 0;
        SDL_GetWindowSize(state_->device->window(), &ww, &wh);
        // Scales window coordinates to output pixels: a 540x960 window with a 1080x1920 output
        // gives 2 and 2. The check avoids dividing by a zero size.
        if (ww > 0 && wh > 0)
            state_->pump->setPixelScale(float(state_->device->outputWidth()) / float(ww),
                                        float(state_->device->outputHeight()) / float(wh));
    }
    return true;
}

bool AppDisplay::buildDemo(const std::string& name) {
    if (name != "ui") return false;
    engine::buildUiDemo(engine_);
    return true;
}

// Call after open(), because the system pointers are copied here and would still be null before
// it. The hooks do not keep those systems alive, so they must not be used after the engine is
// gone. The frame hook is left for the caller to set.
engine::DriverHooks AppDisplay::driverHooks() {
    engine::DriverHooks h;
    h.screenRect = [](const engine::GameObject& o) -> std::optional<engine::Rect> {
        if (!o.transform().isRect()) return std::nullopt;
        const auto* canvas = o.getComponentInParent<engine::Canvas>();
        if (!canvas) return std::nullopt;
        const engine::Affine2 m = canvas->canvasToScreenMatrix();
        engine::Vec2 c[4];
        o.transform().worldCorners(c);
        // The box starts inside out so the first corner replaces every bound. All four corners are
        // measured because a rotated rectangle can have its extremes at any of them; corners from
        // (10, 20) to (110, 60) give x 10, y 20, width 100, height 40.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (auto& p : c) {
            const engine::Vec2 s = m.apply(p);
            x0 = std::min(x0, s.x);
            y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x);
            y1 = std::max(y1, s.y);
        }
        return engine::Rect{x0, y0, x1 - x0, y1 - y0};
    };
    auto* events = state_->events;
    h.raycast = [events](engine::Vec2 p) -> engine::GameObject* { return events ? events->raycast(p).object : nullptr; };
    auto* renderer = state_->renderer;
    h.screenshot = [renderer](const std::string& file, std::string& error) -> std::optional<std::pair<int, int>> {
        engine::Bitmap bmp;
        if (!renderer || !renderer->screenshot(bmp)) {
            error = "the renderer could not draw the screen";
            return std::nullopt;
        }
        if (!engine::PngCodec::writeFile(file, bmp, &error)) return std::nullopt;
        return std::make_pair(bmp.width, bmp.height);
    };
    h.describe = [](const engine::GameObject& o, nlohmann::json& out) {
        if (auto* l = o.getComponent<engine::Label>()) out["text"] = l->text();
        // An Image takes precedence and reports its sprite as well; any other Graphic reports only
        // its colour.
        if (auto* i = o.getComponent<engine::Image>()) {
            out["sprite"] = i->sprite();
            out["color"] = colorHex(i->color());
        } else if (auto* g = o.getComponent<engine::Graphic>()) {
            out["color"] = colorHex(g->color());
        }
        if (auto* s = o.getComponent<engine::Selectable>()) out["interactable"] = s->interactable();
        nlohmann::json handlers = nlohmann::json::array();
        for (auto& c : o.components())
            if (auto* b = dynamic_cast<const engine::Button*>(c.get()))
                for (auto& call : b->persistentCalls) handlers.push_back(call.handler);
        // The key is left out when no button on the object has a persistent call, so a reader must
        // not expect an empty list.
        if (!handlers.empty()) out["handlers"] = handlers;
    };
    h.handlers = [](const engine::GameObject& o) {
        std::vector<std::string> names;
        for (auto& c : o.components())
            if (auto* b = dynamic_cast<const engine::Button*>(c.get()))
                for (auto& call : b->persistentCalls) names.push_back(call.handler);
        return names;
    };
    h.text = [](const engine::GameObject& o) -> std::optional<std::string> {
        if (auto* l = o.getComponent<engine::Label>()) return l->text();
        return std::nullopt;
    };
    return h;
}

bool AppDisplay::pumpEvents() {
    // Without a window there is nothing that could be closed, so the answer is to carry on.
    if (!state_->pump) return true;
    const bool open = state_->pump->pump();
    // The renderer skips unchanged frames, so after an expose it must be told to draw again even
    // though nothing in the scene has changed.
    if (state_->pump->takeExposed() && state_->renderer) state_->renderer->invalidate();
    // Read again on every pump, so a resized window reaches the layout before the next frame.
    if (state_->device && state_->device->window())
        engine::Screen::setSize(state_->device->outputWidth(), state_->device->outputHeight());
    return open;
}

void AppDisplay::frame() {
    // Only the engine's frame is timed; the sleep in waitForNextFrame() is not counted as work.
    const uint64_t t0 = SDL_GetPerformanceCounter();
    engine_.frame();
    // A frame whose work passes 50 ms is a visible stall: say where it happened.
    const double workMs = double(SDL_GetPerformanceCounter() - t0) * 1000.0 / double(SDL_GetPerformanceFrequency());
    if (workMs > 50.0 && !config_.headless)
        engine::Log::warningf("long frame: ", int(workMs), " ms of work in scene ", engine_.activeSceneIndex(),
                              " (frame ", engine_.time().frameCount(), ")");
    // Start-up figures: when each scene's first frame reached the screen.
    const uint64_t presented = state_->renderer ? state_->renderer->stats().framesPresented : 0;
    // A frame may present nothing, so a change in the renderer's counter is what shows that a
    // picture went out.
    const bool drewNow = presented != state_->presentedSeen;
    state_->presentedSeen = presented;
    // Only the last scene is remembered, so going from scene 0 to 1 and back to 0 logs three
    // times.
    if (drewNow && engine_.activeSceneIndex() != state_->lastSceneShown) {
        state_->lastSceneShown = engine_.activeSceneIndex();
        engine::Log::infof("first frame of scene ", state_->lastSceneShown, " on screen ",
                           int(secondsSinceLaunch() * 1000.0), " ms after launch");
    }
    // Pages come and go with the screens; once the set settles, what they used goes back to the
    // system instead of staying with the process.
    if (!state_->renderer) return;
    const size_t pages = state_->renderer->textures().pagesLoaded();
    // Each change in the page count restarts a 30-frame wait. Changes at frames 100 and 110 lead
    // to a single trim at frame 140, not one in the middle of loading.
    if (pages != state_->pagesSeen) {
        state_->pagesSeen = pages;
        state_->trimAtFrame = engine_.time().frameCount() + 30;
    } else if (state_->trimAtFrame && engine_.time().frameCount() >= state_->trimAtFrame) {
        state_->trimAtFrame = 0;
        // The decode buffer is released first so that its memory is already free when the heap is
        // trimmed.
        state_->renderer->textures().releaseDecodeBuffer();
        trimAllocator();
    }
}

void AppDisplay::waitForNextFrame() {
    // A target of zero or less falls back to 60. The division drops the fraction, so 60 gives 16
    // ms, and a target above 1000 gives 0 and never sleeps.
    const int fps = engine_.targetFrameRate() > 0 ? engine_.targetFrameRate() : 60;
    const uint64_t frameMs = 1000 / static_cast<uint64_t>(fps);
    const uint64_t now = SDL_GetTicks64();
    // Sleeps only for what is left of the frame: with 16 ms per frame and 5 ms already gone, it
    // waits 11 ms. A late frame does not wait at all.
    if (state_->lastTicks && now - state_->lastTicks < frameMs)
        SDL_Delay(static_cast<uint32_t>(frameMs - (now - state_->lastTicks)));
    // The clock is read again after the sleep, so the next interval starts here and lost time is
    // not made up by shorter frames.
    state_->lastTicks = SDL_GetTicks64();
}

}  // namespace platform
