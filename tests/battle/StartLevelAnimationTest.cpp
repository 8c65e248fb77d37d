// The versus intro's timeline on the simulated clock: what shows at 0.1, 0.2, 0.4, 1.2 and
// 2.4 s, the battle screen loading behind the loading overlay, the opponent's avatar, and a
// second start refused while one runs.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/BattleMatch.h"
#include "battle/StartLevelAnimation.h"
#include "core/UserData.h"
#include "engine/Time.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/effects/ParticleBurst.h"
#include "engine/render/Image.h"

namespace {
// Runs the versus intro on simulated time and compares what is active at chosen moments with its
// expected timeline. home() brings up the scene that owns the intro, the test stores the clock in
// t0 right after starting it, and at() then steps frames until that much time has passed since t0.
// Checkpoints must therefore be visited in increasing order, since the clock only moves forward.
class IntroTest : public BattleFixture {
protected:
    // Steps at most 600 frames while waiting for scene 3, so a stalled load ends the loop instead
    // of hanging; callers must check the pointer for null.
    StartLevelAnimation* home() {
        eng->loadSceneNow(0);
        for (int i = 0; i < 600 && eng->activeSceneIndex() != 3; ++i) eng->runFrames(1);
        return StartLevelAnimation::Get(*eng);
    }
    // The 1e-6 slack stops accumulated rounding from costing an extra frame when the clock lands
    // just short of t.
    void at(double t) {
        while (eng->time().time() - t0 < t - 1e-6) eng->runFrames(1);
    }
    // A null component counts as off, and so does one under an inactive parent.
    static bool on(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    double t0 = 0;
};
}  // namespace

TEST_F(IntroTest, TimelineAndTheBattleLoadBehindTheOverlay) {
    UserData::setSelectedAvatar(3);
    auto* intro = home();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(intro->ShowStartLevelAnimation("Battle", "Zed"));
    t0 = eng->time().time();
    // The refused call must also leave the first opponent in place, so the name is checked again
    // below.
    EXPECT_FALSE(intro->ShowStartLevelAnimation("Battle", "Other")) << "cannot be entered twice";
    EXPECT_EQ(intro->textEnemyUsername->text(), "Zed");
    EXPECT_EQ(eng->service<BattleMatch>()->enemyName, "Zed");
    EXPECT_NE(eng->service<BattleMatch>()->enemyAvatar.icon, "ui/avatar/avatar_03") << "never the player's icon";
    EXPECT_FALSE(on(intro->skeleton.get()));
    EXPECT_FALSE(on(intro->textMyUsername.get()));
    at(0.1);
    EXPECT_TRUE(on(intro->skeleton.get()));
    EXPECT_FALSE(on(intro->imageMyAvatar.get()));
    at(0.2);
    EXPECT_TRUE(on(intro->imageMyAvatar.get()));
    EXPECT_FALSE(intro->starEffect->isEmitting());
    at(0.4);
    EXPECT_TRUE(intro->starEffect->isEmitting());
    EXPECT_FALSE(on(intro->textTopic.get()));
    at(1.2);
    EXPECT_TRUE(on(intro->textTopic.get()));
    EXPECT_TRUE(on(intro->textEnemyUsername.get()));
    // 2.35 and 2.45 bracket the 2.4 s step: scene 3 still shows without the overlay before it, and
    // the overlay is up after it.
    at(2.35);
    EXPECT_EQ(eng->activeSceneIndex(), 3);
    EXPECT_FALSE(GameManagerData::instance()->loadingOverlay().visible());
    at(2.45);
    EXPECT_FALSE(intro->starEffect->isEmitting());
    EXPECT_TRUE(GameManagerData::instance()->loadingOverlay().visible()) << "the battle loads behind the overlay";
    at(4.5);
    EXPECT_EQ(eng->activeSceneIndex(), 4);
    EXPECT_FALSE(intro->isRunning());
    EXPECT_FALSE(on(intro->skeleton.get()));
    // The battle screen shows the opponent the intro drew.
    auto* b = BattleController::instance();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->textEnemyUsername->text(), "Zed");
    EXPECT_EQ(b->imageEnemyAvatar->sprite(), eng->service<BattleMatch>()->enemyAvatar.icon);
}
