// Particle bursts on the engine clock: how many come out and when, how long they live, the
// same seed giving the same burst, drawing, clocks and destroying the emitter when done.
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/Random.h"
#include "engine/effects/ParticleBurst.h"

using namespace engine;

namespace {

class Particles : public animtest::AnimFixture {
protected:
    ParticleBurst* burst(ParticleSettings s, bool playNow = true) {
        auto* go = holder(canvasRoot(), "Burst");
        auto* p = go->addComponent<ParticleBurst>();
        p->setPlayOnEnable(false);
        p->setSettings(std::move(s));
        if (playNow) p->play();
        return p;
    }
    static ParticleSettings fixedLife(float life) {
        ParticleSettings s;
        s.lifetimeMin = s.lifetimeMax = life;
        return s;
    }
};

std::vector<Vec2> positionsAfter(uint32_t seed, int frames) {
    Engine e(std::make_shared<SimulatedClock>(1.0 / 60));
    e.random().seed(seed);
    auto* p = e.createObject("Sparks")->addComponent<ParticleBurst>();
    p->settings().count = 8;
    e.runFrames(frames);
    std::vector<Vec2> out;
    for (const Particle& q : p->particles()) out.push_back(q.position);
    return out;
}

}  // namespace

TEST_F(Particles, BurstAtOnceOrSpreadOverTime) {
    ParticleSettings s = fixedLife(5);
    s.count = 20;
    ParticleBurst* all = burst(s);
    EXPECT_EQ(all->particleCount(), 20u);
    EXPECT_FALSE(all->isEmitting());

    s.count = 10;
    s.emitDuration = 1;
    auto* go = holder(all->gameObject()->parent(), "Trickle");
    auto* trickle = go->addComponent<ParticleBurst>(s);  // plays when enabled
    EXPECT_EQ(trickle->particleCount(), 0u);
    eng.runSeconds(0.5);
    EXPECT_NEAR(double(trickle->particleCount()), 5, 1);
    EXPECT_TRUE(trickle->isEmitting());
    eng.runSeconds(0.6);
    EXPECT_EQ(trickle->particleCount(), 10u);
    EXPECT_FALSE(trickle->isEmitting());

    // Repeating: a new burst every interval until stopped.
    ParticleSettings r = fixedLife(0.2f);
    r.count = 3;
    r.repeatInterval = 0.5f;
    ParticleBurst* stars = burst(r);
    int peak = 0;
    for (int f = 0; f < 70; ++f) {  // ~1.17 s: bursts at 0, 0.5 and 1.0
        eng.runFrames(1);
        peak = std::max(peak, int(stars->particleCount()));
    }
    EXPECT_EQ(peak, 3);
    EXPECT_EQ(stars->particleCount(), 3u);
    stars->stop();
    eng.runSeconds(0.6);
    EXPECT_EQ(stars->particleCount(), 0u);
    EXPECT_FALSE(stars->isAlive());
}

TEST_F(Particles, LifetimeRangeAndMotion) {
    ParticleSettings s = fixedLife(0.5f);
    s.count = 6;
    s.speedMin = s.speedMax = 100;
    s.direction = 0;
    s.spread = 0;
    s.gravity = {0, 0};
    s.startScale = 2;
    s.endScale = 0;
    s.startColor = {1, 0, 0, 1};
    s.endColor = {0, 0, 1, 0};
    ParticleBurst* p = burst(s);
    p->simulate(0.25f);
    ASSERT_EQ(p->particleCount(), 6u);
    EXPECT_NEAR(p->particles()[0].position.x, 25, 1e-3f);
    EXPECT_NEAR(p->particles()[0].position.y, 0, 1e-3f);
    p->simulate(0.249f);
    EXPECT_EQ(p->particleCount(), 6u);
    p->simulate(0.002f);
    EXPECT_EQ(p->particleCount(), 0u);

    // Lifetimes are drawn inside the range.
    s.lifetimeMin = 0.2f;
    s.lifetimeMax = 0.4f;
    s.count = 50;
    p->setSettings(s);
    p->play();
    for (const Particle& q : p->particles()) {
        EXPECT_GE(q.lifetime, 0.2f);
        EXPECT_LE(q.lifetime, 0.4f);
    }
    p->simulate(0.41f);
    EXPECT_EQ(p->particleCount(), 0u);

    // Halfway through its life a particle is drawn at half scale and half way between colours.
    s = fixedLife(1);
    s.count = 1;
    s.speedMin = s.speedMax = 0;
    s.gravity = {0, 0};
    s.size = {10, 10};
    s.startScale = 2;
    s.endScale = 0;
    s.startColor = {1, 0, 0, 1};
    s.endColor = {0, 0, 1, 0};
    p->setSettings(s);
    p->play();
    p->simulate(0.5f);
    renderer->buildFrame();
    const DrawList& list = renderer->lastDrawList();
    ASSERT_EQ(list.quadCount(), 1u);
    const Vertex* v = list.quad(0);
    EXPECT_NEAR(std::fabs(v[2].pos.x - v[0].pos.x), 10, 1e-3f);  // 10 x scale 1
    EXPECT_NEAR(v[0].color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(v[0].color.a, 0.5f, 1e-3f);
    EXPECT_EQ(list.batches()[0].texture, 0u);  // no sprite: a solid square
}

TEST_F(Particles, SameSeedSameBurst) {
    const auto a = positionsAfter(42, 10), b = positionsAfter(42, 10), c = positionsAfter(43, 10);
    ASSERT_EQ(a.size(), 8u);
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(Particles, ClocksAndSprites) {
    ParticleSettings s = fixedLife(0.5f);
    s.count = 4;
    s.sprite = "green";
    ParticleBurst* scaled = burst(s);
    auto* go = holder(scaled->gameObject()->parent(), "Unscaled");
    auto* unscaled = go->addComponent<ParticleBurst>(s);
    unscaled->setUnscaledTime(true);
    eng.time().setTimeScale(0);
    eng.runSeconds(0.3);
    EXPECT_EQ(scaled->particles()[0].age, 0);
    EXPECT_NEAR(unscaled->particles()[0].age, 0.3f, 0.02f);
    // Both draw the sprite at its native 8x8 (times the start scale 1, slightly shrunk later).
    EXPECT_EQ(renderer->lastDrawList().quadCount(), 8u);
    EXPECT_NE(renderer->lastDrawList().batches()[0].texture, 0u);

    // A missing sprite: nothing drawn, one log line.
    s.sprite = "ui/never";
    scaled->setSettings(s);
    unscaled->clear();
    eng.runFrames(3);
    EXPECT_EQ(renderer->lastDrawList().quadCount(), 0u);
    EXPECT_EQ(log->count("ui/never"), 1u);
}

TEST_F(Particles, DestroysItsObjectWhenDone) {
    ParticleSettings s = fixedLife(0.3f);
    s.count = 5;
    ParticleBurst* p = burst(s);
    p->setDestroyWhenDone(true);
    int finished = 0;
    p->setOnFinished([&finished] { ++finished; });
    Handle<GameObject> obj(p->gameObject());
    eng.runSeconds(0.2);
    EXPECT_TRUE(obj);
    eng.runSeconds(0.2);
    EXPECT_FALSE(obj);
    EXPECT_EQ(finished, 1);

    // Without the option the object stays, and the callback still comes once.
    ParticleBurst* q = burst(s);
    int done = 0;
    q->setOnFinished([&done] { ++done; });
    Handle<GameObject> keep(q->gameObject());
    eng.runSeconds(1);
    EXPECT_TRUE(keep);
    EXPECT_EQ(done, 1);
}
