// ParticleBurst: a canvas graphic that throws sprite particles out from its object's pivot:
// all at once or spread over emitDuration, optionally repeating, each flying with its own
// speed and direction under gravity, growing or shrinking, rotating and fading from the start
// to the end colour over its lifetime. Used for the tap effect, sparks and stars.
// Units: canvas units, seconds, degrees (0 = right, 90 = up). Particles live in the object's
// local space. Draws come from the engine's seeded random, so a seed replays a burst exactly.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/anim/SpriteQuad.h"
#include "engine/render/Graphic.h"

namespace engine {

struct ParticleSettings {
    std::string sprite;        // atlas sprite; empty draws solid squares of the colour
    Vec2 size{0, 0};           // 0: the sprite's native size (16 x 16 without a sprite)
    int count = 12;            // particles per burst
    float emitDuration = 0;    // 0: the whole burst at once; else spread evenly over this time
    float repeatInterval = 0;  // > 0: a new burst every interval while playing (until stop())
    float lifetimeMin = 0.6f, lifetimeMax = 1.0f;
    float speedMin = 150, speedMax = 300;
    float direction = 90;      // centre of the spread
    float spread = 360;        // full cone angle around direction
    Vec2 gravity{0, -600};     // acceleration, canvas units / s^2
    float startScale = 1, endScale = 0.2f;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float rotationSpeedMin = 0, rotationSpeedMax = 0;  // degrees / s
    float startRotationMin = 0, startRotationMax = 0;  // degrees
};

struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1;
    float rotation = 0, rotationSpeed = 0;
};

class ParticleBurst : public Graphic {
    PD_COMPONENT(ParticleBurst)
public:
    ParticleBurst();
    explicit ParticleBurst(ParticleSettings settings);

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    void setSettings(ParticleSettings s) { settings_ = std::move(s); }

    // Starts a burst (again). With playOnEnable() (the default) each enable starts one at the
    // next update, so settings made right after addComponent still apply.
    void play();
    // Stops emitting; particles in flight finish their lives.
    void stop();
    // Stops and removes every particle at once.
    void clear();
    // Emits n particles now, outside any burst.
    void emit(int n);

    bool isEmitting() const { return emitting_; }
    // Emitting or particles still alive.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    bool playOnEnable() const { return playOnEnable_; }
    void setPlayOnEnable(bool on) { playOnEnable_ = on; }
    // On: the object is destroyed once the burst is over and the last particle gone.
    bool destroyWhenDone() const { return destroyWhenDone_; }
    void setDestroyWhenDone(bool on) { destroyWhenDone_ = on; }
    // On: follows the unscaled clock (keeps going in a paused game).
    bool unscaledTime() const { return unscaledTime_; }
    void setUnscaledTime(bool on) { unscaledTime_ = on; }
    // Called once when a burst is over and the last particle gone (before an auto-destroy).
    void setOnFinished(std::function<void()> fn) { onFinished_ = std::move(fn); }

    // Moves the simulation on by dt seconds (update() does this with the frame's delta).
    void simulate(float dt);

    void onEnable() override;
    void update() override;
    void populate(DrawContext& ctx, const DrawParams& params) override;

private:
    void spawnOne();

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool playOnEnable_ = true;
    bool destroyWhenDone_ = false;
    bool unscaledTime_ = false;
    bool finishedReported_ = true;
    bool pendingPlay_ = false;
    float burstTime_ = 0;   // seconds since the current burst started
    int burstEmitted_ = 0;  // particles of the current burst out so far
    std::function<void()> onFinished_;
    SpriteFinder sprites_;
    std::string who_;  // names it in log lines
};

}  // namespace engine
