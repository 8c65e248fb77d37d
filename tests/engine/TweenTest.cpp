// Tweens on a simulated clock: timing, delay, loops, time scale, killing, target lifetime,
// callbacks that change the tween list while it runs, and each kind of property.
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/RotateLoop.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Stands in for a UI image: a component that fades and fills.
class FakeImage : public Component, public Fadeable, public Fillable {
    PD_COMPONENT(FakeImage)
public:
    float alpha() const override { return alpha_; }
    void setAlpha(float a) override { alpha_ = a; }
    float fillAmount() const override { return fill_; }
    void setFillAmount(float f) override { fill_ = f; }

private:
    float alpha_ = 1, fill_ = 0;
};

// Starts a fade-in from its own update(), the way game code does.
struct Spawner : Component {
    PD_COMPONENT_NOCLONE(Spawner)
public:
    FakeImage* image = nullptr;
    TweenHandle made;
    void update() override {
        // The valid() check keeps later updates from starting another fade over the running one.
        // With from(), 0 becomes the start value and the alpha held at that moment becomes the
        // end.
        if (!made.valid()) made = tween::fade(engine(), *image, 0.0f, 1.0f).from().setEase(Ease::Linear);
    }
};

// Plays a move and waits for it.
struct Director : Component {
    PD_COMPONENT_NOCLONE(Director)
public:
    GameObject* target = nullptr;
    int stage = 0;
    Routine play() {
        stage = 1;
        // The coroutine hands the tween to waitFor and stops here; stage stays 1 until a frame
        // after the move has ended resumes it.
        co_await tween::waitFor(tween::move(engine(), target, Vec3{100, 0, 0}, 0.5f));
        stage = 2;
    }
};

class TweenTest : public ::testing::Test {
protected:
    // Quarter-second frames keep the expected values exact.
    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>(0.25);
    // Members are built in declaration order: the clock must exist before the engine takes it, and
    // the engine before card is created. The fixture keeps its own pointer to the clock so that a
    // test can change the step later.
    Engine engine{clock};
    GameObject* card = engine.createObject("Card");

    float x() const { return card->transform().position().x; }
    // Samples x after each frame, so element i holds the position after i + 1 frames, or (i + 1) *
    // 0.25 s at the default step.
    std::vector<float> xsOver(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            engine.frame();
            out.push_back(x());
        }
        return out;
    }
};

}  // namespace

TEST_F(TweenTest, ReachesItsValueExactlyWhenTheDurationIsUp) {
    // 1/60 has no exact binary form, so sixty added steps need not make exactly 1. The tween must
    // still end on frame 60, neither on 59 nor on 61, and land on the target itself.
    clock->setStep(1.0 / 60.0);
    card->transform().setPosition({3, 7, 0});
    int completed = 0;
    auto h = tween::move(engine, card, Vec3{100.3f, -20.7f, 0}, 1.0f).setEase(Ease::InOutSine).onComplete([&] {
        ++completed;
    });
    engine.runFrames(59);
    EXPECT_TRUE(h.isActive());
    EXPECT_NE(card->transform().position(), (Vec3{100.3f, -20.7f, 0}));
    engine.frame();  // 60 frames of 1/60 s
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(card->transform().position(), (Vec3{100.3f, -20.7f, 0}));
    EXPECT_EQ(completed, 1);
    engine.runFrames(10);
    EXPECT_EQ(completed, 1);  // onComplete runs once
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    tween::move(engine, card, Vec3{100, 0, 0}, 1.0f);
    engine.runFrames(2);
    // Half of the duration has passed: out-quad gives 1 - (1 - 0.5)^2 = 0.75, which is 75 of the
    // 100 units.
    EXPECT_FLOAT_EQ(x(), 75.0f);
}

TEST_F(TweenTest, StartsFromTheValueAtTheEndOfItsDelay) {
    tween::move(engine, card, Vec3{150, 0, 0}, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
    engine.frame();
    EXPECT_EQ(x(), 0.0f);  // still waiting
    card->transform().setPosition({50, 0, 0});  // moved by something else during the delay
    // The delay ends on the first of these frames with no time left over, so the card shows 50.
    // From there 100 units remain, 25 a frame: 75, 100, 125, 150. Had the start been read at
    // creation, the card would jump back towards 0.
    EXPECT_EQ(xsOver(5), (std::vector<float>{50, 75, 100, 125, 150}));
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> xs;
    };
    // Each run lasts four frames, and a frame that falls on the seam between runs already belongs
    // to the next one: restart gives 0 there, not 100, while yoyo turns round at 100. After an
    // even number of yoyo runs the card rests at its start, hence the final 0, 0.
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, {25, 50, 75, 0, 25, 50, 75, 100, 100}},
        {"yoyo twice", 2, LoopType::Yoyo, {25, 50, 75, 100, 75, 50, 25, 0, 0}},
        {"yoyo three times", 3, LoopType::Yoyo, {25, 50, 75, 100, 75, 50, 25, 0, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the last case, which may leave the card at 100, where a move to 100 would have no
        // distance to cover.
        card->transform().setPosition({0, 0, 0});
        int completed = 0;
        auto h = tween::move(engine, card, Vec3{100, 0, 0}, 1.0f)
                     .setEase(Ease::Linear)
                     .setLoops(c.loops, c.type)
                     .onComplete([&] { ++completed; });
        EXPECT_EQ(xsOver(static_cast<int>(c.xs.size())), c.xs);
        // Three runs take twelve frames and nine were sampled; four more finish the longest case
        // and show that onComplete does not run again for the shorter ones.
        engine.runFrames(4);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(h.isActive());
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingUntilKilled) {
    bool completed = false;
    auto h = tween::move(engine, card, Vec3{100, 0, 0}, 1.0f)
                 .setEase(Ease::Linear)
                 .setLoops(-1, LoopType::Yoyo)
                 .onComplete([&] { completed = true; });
    engine.runFrames(4 * 25 + 2);  // 25 full runs and a half
    EXPECT_TRUE(h.isActive());
    // Frame 102 is halfway through run 26, so x is 50 in either direction.
    EXPECT_FLOAT_EQ(x(), 50.0f);
    h.kill();
    engine.runFrames(3);
    EXPECT_FLOAT_EQ(x(), 50.0f);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnes) {
    GameObject* menu = engine.createObject("PauseMenu");
    tween::move(engine, card, Vec3{100, 0, 0}, 1.0f).setEase(Ease::Linear);
    auto unscaled = tween::move(engine, menu, Vec3{100, 0, 0}, 1.0f).setEase(Ease::Linear).setUnscaled().setDelay(0.25f);
    engine.frame();
    engine.time().setTimeScale(0);
    // The unscaled move used frame 1 for its delay and needs four more, so it ends while the game
    // is paused. The card's move stays at the 25 it had reached.
    engine.runFrames(5);
    EXPECT_FLOAT_EQ(x(), 25.0f);
    EXPECT_FLOAT_EQ(menu->transform().position().x, 100.0f);
    EXPECT_FALSE(unscaled.isActive());
    engine.time().setTimeScale(0.5f);
    // At half scale each frame gives 0.125 s, so two frames add 25 units to the held 25.
    engine.runFrames(2);
    EXPECT_FLOAT_EQ(x(), 50.0f);
}

TEST_F(TweenTest, KillStopsInPlaceAndCompleteJumpsToTheEnd) {
    int completed = 0;
    auto h = tween::move(engine, card, Vec3{100, 0, 0}, 1.0f).setEase(Ease::Linear).onComplete([&] { ++completed; });
    engine.frame();
    h.kill();
    EXPECT_FALSE(h.isActive());
    engine.runFrames(8);
    EXPECT_FLOAT_EQ(x(), 25.0f);
    EXPECT_EQ(completed, 0);

    // complete() works even before the tween has started: it reads the start value then and lands at the end.
    auto waiting = tween::move(engine, card, Vec3{10, 0, 0}, 1.0f).setRelative().setDelay(5).onComplete([&] {
        ++completed;
    });
    // Relative to the 25 left by the killed tween: 25 + 10 = 35, with none of the five-second
    // delay waited out.
    waiting.complete();
    EXPECT_FLOAT_EQ(x(), 35.0f);
    EXPECT_EQ(completed, 1);
    waiting.complete();
    waiting.kill(true);
    EXPECT_EQ(completed, 1);

    // Handles to nothing are harmless.
    TweenHandle none;
    none.kill(true);
    // Setters on an empty handle return a handle that can still be chained, so callers need no
    // check after each one.
    EXPECT_FALSE(none.setEase(Ease::OutBack).isActive());
}

TEST_F(TweenTest, KillTargetStopsOnlyThatTargetsTweens) {
    GameObject* other = engine.createObject("Other");
    auto a = tween::move(engine, card, Vec3{100, 0, 0}, 1.0f);
    auto b = tween::rotate(engine, card, 90, 1.0f);
    auto c = tween::move(engine, other, Vec3{100, 0, 0}, 1.0f);
    EXPECT_TRUE(engine.tweens().hasTweens(card));
    engine.tweens().killTarget(card);
    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(b.isActive());
    EXPECT_TRUE(c.isActive());
    EXPECT_FALSE(engine.tweens().hasTweens(card));

    int completed = 0;
    tween::scale(engine, other, 2.0f, 1.0f).onComplete([&] { ++completed; });
    // Passing true completes instead of stopping in place. No frame has run, so the move from
    // above and the new scale both jump their whole way; the single number 2 has become a scale on
    // all three axes.
    engine.tweens().killTarget(other, true);
    EXPECT_EQ(other->transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(other->transform().position(), (Vec3{100, 0, 0}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
    auto* image = card->addComponent<FakeImage>();
    GameObject* badge = engine.createObject("Badge");
    int completedOnCard = 0;
    bool badgeCompleted = false;
    auto move = tween::move(engine, card, Vec3{100, 0, 0}, 1.0f).onComplete([&] { ++completedOnCard; });
    // This tween's target is the component, not the object. Destroying the card must still end it,
    // because the component goes with its object.
    auto fadeOut = tween::fade(engine, *image, 0.0f, 1.0f).onComplete([&] { ++completedOnCard; });
    auto onBadge = tween::scale(engine, badge, 3.0f, 1.0f).onComplete([&] { badgeCompleted = true; });
    engine.frame();
    engine.destroy(card);
    engine.destroy(badge->addComponent<FakeImage>());  // a component of another object: unrelated tween lives
    // Three frames were left, so six would have completed the tweens on the card had they
    // survived; the badge's tween does complete.
    engine.runFrames(6);
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(fadeOut.isActive());
    EXPECT_EQ(completedOnCard, 0);
    EXPECT_FALSE(onBadge.isActive());
    EXPECT_TRUE(badgeCompleted);  // a destroyed component on the badge does not touch the badge's own tween
    EXPECT_EQ(badge->transform().localScale(), (Vec3{3, 3, 3}));
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensWhileTweensRun) {
    GameObject* other = engine.createObject("Other");
    std::vector<TweenHandle> spawned;
    TweenHandle victim = tween::move(engine, other, Vec3{100, 0, 0}, 10.0f);  // later in the list than the killer
    int updates = 0;
    // A value tween may have no target: it then works through its getter and setter alone, where a
    // move without an object gives an empty handle.
    auto killer = tween::value(engine, nullptr, [] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).onUpdate([&] {
        if (++updates != 2) return;
        victim.kill();
        // Enough new tweens to move the storage around mid-pass.
        for (int i = 0; i < 200; ++i)
            spawned.push_back(tween::moveLocal(engine, engine.createObject("Spark"), Vec3{1, 0, 0}, 0.5f));
    });
    // A finished tween chains the next one from inside its onComplete; the next starts where it ended.
    tween::move(engine, card, Vec3{40, 0, 0}, 0.5f)
        .setEase(Ease::Linear)
        .onComplete([&] { tween::move(engine, card, Vec3{40, 0, 0}, 0.5f).setRelative().setEase(Ease::Linear); });
    // A tween that kills itself from its own onUpdate never completes.
    bool selfCompleted = false;
    TweenHandle self;
    // The lambda refers to self, so the handle is declared before it is assigned. onUpdate first
    // runs in a later frame, when self already holds this tween.
    self = tween::rotate(engine, card, 90, 1.0f).onUpdate([&] { self.kill(); }).onComplete([&] { selfCompleted = true; });

    engine.runFrames(2);
    EXPECT_FALSE(victim.isActive());
    ASSERT_EQ(spawned.size(), 200u);
    EXPECT_TRUE(spawned.front().isActive() && spawned.back().isActive());
    EXPECT_FLOAT_EQ(x(), 40.0f);
    // The chained move began in frame 2 but made no progress in that pass, so x was still 40. Its
    // first quarter second counts now: 40 + 20 = 60.
    engine.frame();
    EXPECT_FLOAT_EQ(x(), 60.0f);
    engine.runFrames(4);
    EXPECT_FLOAT_EQ(x(), 80.0f);
    EXPECT_FALSE(killer.isActive());
    EXPECT_FALSE(selfCompleted);
    for (auto& h : spawned) EXPECT_FALSE(h.isActive());
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOtherTweensCarryOn) {
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    // Ends in frame 1, while the move created after it still needs frame 2, so an exception that
    // broke the pass would show in the move's result.
    tween::scale(engine, card, 2.0f, 0.25f).onComplete([] { throw std::runtime_error("sticker ran out"); });
    auto fine = tween::move(engine, card, Vec3{100, 0, 0}, 0.5f);
    engine.runFrames(2);
    Log::removeSink(sink);
    EXPECT_TRUE(sink->contains("sticker ran out"));
    EXPECT_FALSE(fine.isActive());
    EXPECT_FLOAT_EQ(x(), 100.0f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    card->transform().setPosition({5, 0, 0});
    tween::move(engine, card, Vec3{10, 0, 0}, 0.5f).setRelative();
    engine.runFrames(2);
    EXPECT_FLOAT_EQ(x(), 15.0f);

    // from: a panel fades in from 0 to the alpha it has now, and shows 0 on the frame it starts.
    auto* image = card->addComponent<FakeImage>();
    image->setAlpha(0.8f);
    auto* spawner = card->addComponent<Spawner>();
    spawner->image = image;
    engine.frame();
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);  // rendered at the from value at once
    // The frame that created the fade counted no time towards it. These two make 0.5 s, half of
    // the way to 0.8.
    engine.runFrames(2);
    EXPECT_FLOAT_EQ(image->alpha(), 0.4f);
    engine.runFrames(2);
    EXPECT_FLOAT_EQ(image->alpha(), 0.8f);
    EXPECT_FALSE(spawner->made.isActive());
}

TEST_F(TweenTest, EachKindDrivesItsProperty) {
    GameObject* parent = engine.createObject("Panel");
    parent->transform().setPosition({100, 100, 0});
    parent->transform().setLocalScale({2, 2, 1});
    GameObject* child = engine.createObject("Sticker", parent);
    GameObject* button = engine.createObject("Button", parent);
    button->transform().setRect(true);
    auto* image = child->addComponent<FakeImage>();
    int coins = 0;
    float glow = 0;

    tween::moveLocal(engine, child, Vec3{10, 0, 0}, 1.0f);
    tween::rotate(engine, child, 360, 1.0f);
    tween::scale(engine, child, Vec3{0.5f, 1.5f, 1}, 1.0f);
    tween::moveAnchored(engine, button, Vec2{-30, 12}, 1.0f);
    tween::fade(engine, *image, 0.25f, 1.0f);
    tween::fill(engine, *image, 1.0f, 1.0f);
    tween::valueInt(engine, nullptr, [&] { return coins; }, [&](int v) { coins = v; }, 250, 1.0f);
    tween::value(engine, child, [&] { return glow; }, [&](float v) { glow = v; }, 0.75f, 1.0f);
    engine.runFrames(2);
    EXPECT_GT(coins, 0);
    EXPECT_LT(coins, 250);
    engine.runFrames(2);

    EXPECT_EQ(child->transform().localPosition(), (Vec3{10, 0, 0}));
    // The parent's offset and scale apply to the local move: 100 + 2 * 10 = 120.
    EXPECT_EQ(child->transform().position(), (Vec3{120, 100, 0}));
    EXPECT_EQ(child->transform().localRotation(), 360.0f);
    EXPECT_EQ(child->transform().localScale(), (Vec3{0.5f, 1.5f, 1}));
    EXPECT_EQ(button->transform().anchoredPosition(), (Vec2{-30, 12}));
    EXPECT_EQ(image->alpha(), 0.25f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(coins, 250);
    EXPECT_EQ(glow, 0.75f);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, NullTargetGivesAnInvalidHandle) {
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    auto h = tween::move(engine, nullptr, Vec3{1, 0, 0}, 1.0f).setEase(Ease::OutBack);
    Log::removeSink(sink);
    EXPECT_FALSE(h.valid());
    EXPECT_FALSE(h.isActive());
    EXPECT_TRUE(sink->contains("no object"));
}

TEST_F(TweenTest, PathMovePassesThroughEveryPointInOrder) {
    clock->setStep(1.0 / 240.0);
    card->transform().setPosition({0, 0, 4});
    const std::vector<Vec2> points = {{100, 0}, {100, 100}, {0, 100}};
    // The path starts at the card's own place, before the first listed point, and leaves z alone.
    // At 1/240 s a step, 2 s take 480 frames.
    auto h = tween::movePath(engine, card, points, 2.0f).setEase(Ease::Linear);
    // nearest and when hold, for each point, the closest distance so far and the frame it was
    // reached in; comparing those frames afterwards proves the order.
    std::vector<float> nearest(points.size(), 1e9f);
    std::vector<int> when(points.size(), -1);
    float maxStep = 0;
    Vec2 prev{0, 0};
    bool offTheStraightLine = false;
    // The cap ends the loop if the tween never finishes; the isActive() check after it then fails
    // the test.
    for (int f = 0; h.isActive() && f < 1000; ++f) {
        engine.frame();
        const Vec3 p = card->transform().position();
        EXPECT_EQ(p.z, 4.0f);
        maxStep = std::max(maxStep, Vec2::distance(prev, p.xy()));
        prev = p.xy();
        if (p.x > 101 || p.y < -1) offTheStraightLine = true;  // a curve swings wide of the corners
        for (size_t i = 0; i < points.size(); ++i) {
            const float d = Vec2::distance(p.xy(), points[i]);
            if (d < nearest[i]) {
                nearest[i] = d;
                when[i] = f;
            }
        }
    }
    EXPECT_FALSE(h.isActive());
    // The straight legs add up to 300, so a frame covers a little over 0.6 on average, and some
    // frame should come within 1 of each point the curve passes through.
    for (size_t i = 0; i < points.size(); ++i) EXPECT_LT(nearest[i], 1.0f) << "point " << i;
    EXPECT_LT(when[0], when[1]);
    EXPECT_LT(when[1], when[2]);
    EXPECT_EQ(card->transform().position(), (Vec3{0, 100, 4}));
    EXPECT_TRUE(offTheStraightLine);
    // Even speed: no frame jumps much further than the average (length / frames).
    const CatmullRomPath path({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    EXPECT_LT(maxStep, 1.5f * path.length() / 480.0f);
}

TEST(CatmullRomPath, HitsItsPointsAndHandlesDegenerateInput) {
    const CatmullRomPath path({{0, 0}, {10, 0}, {10, 10}});
    EXPECT_EQ(path.pointAt(0), (Vec2{0, 0}));
    EXPECT_EQ(path.pointAt(1), (Vec2{10, 10}));
    // Segments count from 0, so segment 1 runs from the second point to the third and starts at
    // the corner itself.
    EXPECT_EQ(path.segmentPoint(1, 0), (Vec2{10, 0}));
    EXPECT_GT(path.length(), 20.0f);
    // An empty path answers with the origin; a path without length, from one point or two equal
    // ones, answers with that point.
    EXPECT_EQ(CatmullRomPath(std::vector<Vec2>{}).pointAt(0.5f), (Vec2{0, 0}));
    EXPECT_EQ(CatmullRomPath({{3, 4}}).pointAt(0.5f), (Vec2{3, 4}));
    EXPECT_EQ(CatmullRomPath({{3, 4}, {3, 4}}).pointAt(0.5f), (Vec2{3, 4}));
}

TEST_F(TweenTest, RoutineWaitsForATween) {
    auto* d = engine.createObject("Director")->addComponent<Director>();
    d->target = card;
    d->startCoroutine(d->play());
    engine.runFrames(2);
    EXPECT_FLOAT_EQ(x(), 100.0f);
    EXPECT_EQ(d->stage, 1);  // routines run before tweens in a frame: it resumes on the next one
    engine.frame();
    EXPECT_EQ(d->stage, 2);
}

TEST_F(TweenTest, RotateLoopSpinsInScaledOrUnscaledTime) {
    GameObject* spinner = engine.createObject("Spinner");
    auto* scaled = card->addComponent<RotateLoop>(90.0f);
    spinner->addComponent<RotateLoop>(-90.0f, TimeMode::Unscaled);
    engine.runFrames(3);
    EXPECT_FLOAT_EQ(card->transform().localRotation(), 67.5f);
    EXPECT_FLOAT_EQ(spinner->transform().localRotation(), -67.5f);
    engine.time().setTimeScale(0);
    engine.runFrames(2);
    EXPECT_FLOAT_EQ(card->transform().localRotation(), 67.5f);
    // Two paused frames still turn it by 45 degrees: -67.5 - 45 = -112.5, and the angle keeps its
    // sign.
    EXPECT_FLOAT_EQ(spinner->transform().localRotation(), -112.5f);
    engine.time().setTimeScale(1);
    // The new speed applies from the next frame: 720 * 0.5 s = 360, a full turn that brings the
    // angle back to 67.5.
    scaled->degreesPerSecond = 720;
    engine.runFrames(2);  // wraps instead of growing without end
    EXPECT_FLOAT_EQ(card->transform().localRotation(), 67.5f);
}
