/*
 * Spawns particles in timed bursts, moves them with simple physics and draws each as a quad.
 * update() feeds frame time to simulate(), which ages, emits, repeats and reports the end;
 * populate() only reads the result. Burst time and the emitted count drive emission, and play()
 * resets both.
 */
#include "engine/effects/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace engine {

ParticleBurst::ParticleBurst() { setRaycastTarget(false); }

ParticleBurst::ParticleBurst(ParticleSettings settings) : ParticleBurst() { settings_ = std::move(settings); }

// Restarts the burst but keeps particles already in flight. With no emit duration the whole count
// appears at once, and emitting stays on only if a repeat has to be timed.
void ParticleBurst::play() {
    pendingPlay_ = false;
    emitting_ = true;
    finishedReported_ = false;
    burstTime_ = 0;
    burstEmitted_ = 0;
    if (settings_.emitDuration <= 0) {
        emit(settings_.count);
        burstEmitted_ = settings_.count;
        if (settings_.repeatInterval <= 0) emitting_ = false;
    }
}

// Unlike clear(), lets flying particles live out their time.
void ParticleBurst::stop() {
    pendingPlay_ = false;
    emitting_ = false;
}

void ParticleBurst::clear() {
    pendingPlay_ = false;
    emitting_ = false;
    particles_.clear();
    setDirty();
}

void ParticleBurst::emit(int n) {
    if (n <= 0) return;
    finishedReported_ = false;
    for (int i = 0; i < n; ++i) spawnOne();
    setDirty();
}

void ParticleBurst::spawnOne() {
    Random& rnd = gameObject() ? engine().random() : Random::shared();
    const ParticleSettings& s = settings_;
    Particle p;
    // The floor keeps the age / lifetime division in populate() away from zero.
    p.lifetime = std::max(rnd.range(s.lifetimeMin, s.lifetimeMax), 0.001f);
    // Spread is the full cone: direction 90 with spread 60 gives 60 to 120 degrees.
    const float angle = (s.direction + rnd.range(-0.5f, 0.5f) * s.spread) * kDeg2Rad;
    const float speed = rnd.range(s.speedMin, s.speedMax);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.rotation = rnd.range(s.startRotationMin, s.startRotationMax);
    p.rotationSpeed = rnd.range(s.rotationSpeedMin, s.rotationSpeedMax);
    particles_.push_back(p);
}

void ParticleBurst::simulate(float dt) {
    if (dt < 0) dt = 0;
    const ParticleSettings& s = settings_;
    // Age and move what is flying, then let the emitter add this step's share.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += s.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
    }
    // Done before emission, so new particles are neither aged nor moved in the step that creates
    // them.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        burstTime_ += dt;
        if (s.emitDuration > 0) {
            const float f = std::min(burstTime_ / s.emitDuration, 1.0f);
            // Emission follows the share of time passed: count 10 over 1 s has 3 due at 0.25 s,
            // from 2.5 rounded up. The small subtraction stops rounding noise just above a whole
            // number from adding a particle early.
            const int due = std::min(s.count, int(std::ceil(f * float(s.count) - 1e-4f)));
            if (due > burstEmitted_) {
                emit(due - burstEmitted_);
                burstEmitted_ = due;
            }
        }
        const bool burstDone = burstEmitted_ >= s.count && burstTime_ >= s.emitDuration;
        if (burstDone) {
            if (s.repeatInterval > 0) {
                if (burstTime_ >= s.repeatInterval) {
                    // The overshoot is kept so repeats don't drift: at 1.03 s with an interval of
                    // 1, the next burst starts at 0.03. It must be saved before play() zeroes the
                    // time.
                    const float carry = burstTime_ - s.repeatInterval;
                    play();
                    burstTime_ = carry;
                }
            } else {
                emitting_ = false;
            }
        }
    }
    setDirty();

    if (!isAlive() && !finishedReported_) {
        // Set before the callback, so a play() made inside it can clear the flag and have its own
        // end reported.
        finishedReported_ = true;
        if (onFinished_) onFinished_();
        if (destroyWhenDone_ && gameObject()) engine().destroy(gameObject());
    }
}

// Playing waits for the next update() instead of starting here.
void ParticleBurst::onEnable() { pendingPlay_ = playOnEnable_; }

void ParticleBurst::update() {
    if (pendingPlay_) play();
    const Time& t = engine().time();
    simulate(unscaledTime_ ? t.unscaledDeltaTime() : t.deltaTime());
}

void ParticleBurst::populate(DrawContext& ctx, const DrawParams& p) {
    clearDirty();
    if (particles_.empty()) return;
    const Color tint = vertexColor(p);
    if (tint.a <= 0) return;
    const ParticleSettings& s = settings_;
    std::optional<SpriteTexture> st;
    Vec2 size = s.size;
    if (!s.sprite.empty()) {
        if (who_.empty()) who_ = "ParticleBurst on " + gameObject()->path();
        st = sprites_.find(ctx, s.sprite, who_);
        if (!st) return;
        // A size with either side at 0 or less is replaced as a whole, not per side.
        if (size.x <= 0 || size.y <= 0) size = spriteNativeSize(*st->info);
    } else if (size.x <= 0 || size.y <= 0) {
        size = {16, 16};
    }
    for (const Particle& q : particles_) {
        const float t = clamp01(q.age / q.lifetime);
        const float k = lerpf(s.startScale, s.endScale, t);
        const Color c = tint * Color::lerp(s.startColor, s.endColor, t);
        if (c.a <= 0 || k == 0) continue;
        const Affine2 local = Affine2::trs(q.position, q.rotation, {k, k});
        if (st)
            appendSpriteQuad(ctx, p, *st, local, size, c);
        else
            appendSolidQuad(ctx, p, local, size, c);
    }
}

}  // namespace engine
