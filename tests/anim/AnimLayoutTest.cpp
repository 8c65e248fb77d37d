// Animation and effect components named in a layout file get their settings bound.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/effects/ParticleBurst.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineTypes.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/tween/RotateLoop.h"

// Loads a small inline layout and checks that the values written in it reach the burst, spinner
// and skeleton components. The registry is filled and set as a service before loading, because the
// loader looks up each "type" name there. The components are then found by object name and read
// back, without a frame being run.
TEST(AnimLayout, BurstsSkeletonsAndSpinnersComeFromLayoutFiles) {
    engine::Engine e;
    auto registry = std::make_shared<engine::ComponentRegistry>();
    engine::registerEngineTypes(*registry);
    e.setService(registry);
    const auto doc = nlohmann::json::parse(R"({"version": 1, "root": {"name": "Fx", "children": [
        {"name": "Sparks", "components": [{"type": "ParticleBurst", "sprite": "ui/icon/star_on", "count": 30,
                                           "speedMin": 50, "endColor": "#ffcc0000"}]},
        {"name": "Wheel", "components": [{"type": "RotateLoop", "degreesPerSecond": -45, "unscaledTime": true}]},
        {"name": "Star", "components": [{"type": "SkeletonAnimation", "skeleton": "anim/missing", "animation": "idle"}]}]}})");
    engine::LayoutResult r = engine::LayoutLoader(e).loadJson(doc, "Inline/Fx");
    // Stops here on a null root, since the lookups below dereference it.
    ASSERT_TRUE(r.root) << r.message();
    EXPECT_TRUE(r.ok()) << r.message();
    auto* burst = r.root->find("Sparks")->getComponent<engine::ParticleBurst>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->settings().sprite, "ui/icon/star_on");
    EXPECT_EQ(burst->settings().count, 30);
    EXPECT_FLOAT_EQ(burst->settings().speedMin, 50);
    // The colour's last two digits are its alpha: "#ffcc0000" ends in 00, giving 0, whereas
    // alpha-first reading would give 1.
    EXPECT_FLOAT_EQ(burst->settings().endColor.a, 0);
    auto* spin = r.root->find("Wheel")->getComponent<engine::RotateLoop>();
    ASSERT_NE(spin, nullptr);
    EXPECT_FLOAT_EQ(spin->degreesPerSecond, -45);
    // The layout's boolean unscaledTime ends up as an enum value on the component.
    EXPECT_EQ(spin->mode, engine::TimeMode::Unscaled);
    auto* star = r.root->find("Star")->getComponent<engine::SkeletonAnimation>();
    ASSERT_NE(star, nullptr);
    // Only the stored name is checked; the load counts as ok although no resources were set up to
    // supply this skeleton.
    EXPECT_EQ(star->skeletonName(), "anim/missing");
}
