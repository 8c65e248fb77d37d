// Skeleton data and posing: world transforms down a bone chain, key interpolation, skins
// and their combination, and the reader's messages for broken documents.
#include <gtest/gtest.h>

#include <cmath>

#include "AnimFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonJson.h"

using namespace engine;
using animtest::parseOrDie;

namespace {

// Poses skeletons directly, without an engine or a renderer. A document is parsed into shared
// data, a Skeleton is built on it, and an animation is applied at a chosen time or bones are set
// by hand. Applying or setting changes local values only, so updateWorldTransform has to run
// before world positions or rotations are read. The skin tests look attachments up by slot index,
// and the last test compares the reader's error texts for broken documents.
void expectNear(Vec2 got, Vec2 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

// Each call builds its own skeleton from the shared data, so no pose carries over between calls or
// into the caller's skeleton. The animation name must exist, as the result of the lookup is used
// without a check.
Vec2 lowerAt(const std::shared_ptr<SkeletonData>& data, const char* anim, float t) {
    Skeleton sk(data);
    data->findAnimation(anim)->apply(sk, t);
    sk.updateWorldTransform();
    return sk.findBone("lower")->worldPosition();
}

}  // namespace

TEST(SkeletonPose, ChildFollowsParentRotationAndScale) {
    auto data = parseOrDie(animtest::kArm);
    ASSERT_TRUE(data);
    Skeleton sk(data);
    // No updateWorldTransform is needed here: a newly built skeleton already has the world
    // positions of its setup pose.
    expectNear(sk.findBone("lower")->worldPosition(), {140, 50});  // setup: 40 to the right of the root

    // A turn of 90 degrees carries the offset (40, 0) to (0, 40), so the child ends at (100, 50 +
    // 40).
    expectNear(lowerAt(data, "raise", 1.0f), {100, 90});  // upper arm turned straight up
    // At half time the arm stands at 45 degrees, and each component of the 40-unit offset is 40 *
    // 0.7071 = 28.28, which gives about (128.28, 78.28).
    const float h = 40 * std::sqrt(0.5f);
    expectNear(lowerAt(data, "raise", 0.5f), {100 + h, 50 + h});
    // This skeleton is still in its setup pose, because lowerAt posed skeletons of its own.
    EXPECT_NEAR(sk.findBone("lower")->worldRotation(), 0, 1e-3f);

    // Hand-posed: a scaled parent stretches the child's offset; rotations add up.
    sk.findBone("upper")->scaleX = 2;
    sk.findBone("upper")->scaleY = 2;
    sk.findBone("upper")->rotation = 90;
    sk.findBone("lower")->rotation = 45;
    sk.updateWorldTransform();
    // The offset (40, 0) is doubled to (80, 0) and turned by 90 degrees to (0, 80), giving (100,
    // 50 + 80). The world rotation is the parent's 90 plus the child's own 45.
    expectNear(sk.findBone("lower")->worldPosition(), {100, 130});
    EXPECT_NEAR(sk.findBone("lower")->worldRotation(), 135, 1e-3f);

    // The reset has to undo scale as well as rotation, or the child would still lie 80 units away.
    sk.setToSetupPose();
    sk.updateWorldTransform();
    expectNear(sk.findBone("lower")->worldPosition(), {140, 50});
}

TEST(SkeletonPose, KeysInterpolateByTheirCurve) {
    // One bone; its rotate keys go 10 -> 110 between t = 1 and t = 3 with the curve under test;
    // setup rotation 5 is added; before the first key the setup pose stays.
    auto doc = [](const std::string& curve) {
        // The curve text is spliced into the first rotate key, because a key's curve shapes the
        // stretch from that key to the next one.
        return std::string(R"({"version":1,"bones":[{"name":"b","rotation":5,"scaleX":2}],"animations":{"a":{"bones":{"b":{
          "rotate":[{"time":1,"angle":10)") + curve + R"(},{"time":3,"angle":110}],
          "translate":[{"time":0,"x":10,"y":0},{"time":2,"x":30,"y":-20}],
          "scale":[{"time":0,"x":1,"y":1},{"time":2,"x":3,"y":1}]}}}}})";
    };
    struct Case {
        const char* name;
        // JSON text that brings its own leading comma. Without any, the key is linear.
        std::string curve;
        float t;
        // The bone's whole local rotation, with the setup's 5 degrees included.
        float rotation;
    };
    // Halfway in time the linear case gives 5 + 10 + 100 * 0.5 = 65. The symmetric bezier gives
    // the same, as its control points mirror each other about (0.5, 0.5). The ease-in case takes
    // its expected value from Curve itself, so it only proves that the timeline uses the curve;
    // the curve's shape is checked separately after the loop.
    const Case cases[] = {
        {"before first key", "", 0.5f, 5},
        {"linear at first key", "", 1.0f, 15},
        {"linear halfway", "", 2.0f, 65},
        {"linear at last key", "", 3.0f, 115},
        {"past the end holds", "", 9.0f, 115},
        {"stepped holds", R"(,"curve":"stepped")", 2.9f, 15},
        {"stepped at next key", R"(,"curve":"stepped")", 3.0f, 115},
        {"symmetric bezier halfway", R"(,"curve":[0.25,0.1,0.75,0.9])", 2.0f, 65},
        {"ease-in bezier lags", R"(,"curve":[0.6,0,1,1])", 2.0f, 5 + 10 + 100 * Curve{Curve::Type::Bezier, 0.6f, 0, 1, 1}.apply(0.5f)},
        {"bezier at last key", R"(,"curve":[0.6,0,1,1])", 3.0f, 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = parseOrDie(doc(c.curve));
        ASSERT_TRUE(data);
        Skeleton sk(data);
        // Only local values are read afterwards, so the world transforms need no update here.
        data->findAnimation("a")->apply(sk, c.t);
        EXPECT_NEAR(sk.bones()[0].rotation, c.rotation, 0.05f);
    }
    // Checks the ease-in without the timeline: at half the time less than 0.3 of the way is done,
    // which keeps the bone below 5 + 10 + 30 = 45 degrees, where linear gives 65.
    EXPECT_LT(Curve({Curve::Type::Bezier, 0.6f, 0, 1, 1}).apply(0.5f), 0.3f);

    // Translation adds to the setup position, scale multiplies the setup scale.
    auto data = parseOrDie(doc(""));
    Skeleton sk(data);
    // At t = 1 both timelines are halfway between their keys at 0 and 2. The translation is (20,
    // -10) on a setup position of 0, and the x scale is 2 times the setup's 2, which makes 4.
    data->findAnimation("a")->apply(sk, 1.0f);
    EXPECT_NEAR(sk.bones()[0].x, 20, 1e-4f);
    EXPECT_NEAR(sk.bones()[0].y, -10, 1e-4f);
    EXPECT_NEAR(sk.bones()[0].scaleX, 4, 1e-4f);
    // The longest timeline sets the duration: the rotate keys end at 3 while the other two end at
    // 2.
    EXPECT_FLOAT_EQ(data->findAnimation("a")->duration, 3.0f);
}

TEST(SkeletonPose, SlotTimelinesSwitchAttachmentAndColour) {
    auto data = parseOrDie(R"({"version":1,"bones":[{"name":"b"}],
      "slots":[{"name":"s","bone":"b","attachment":"open","color":"ff000080"}],
      "animations":{"blink":{"slots":{"s":{
        "attachment":[{"time":0.2,"name":"shut"},{"time":0.4,"name":null}],
        "color":[{"time":0,"color":"ffffff"},{"time":1,"color":"00000000"}]}}}}})");
    ASSERT_TRUE(data);
    Skeleton sk(data);
    EXPECT_EQ(sk.slots()[0].attachment, "open");
    // The last two hex digits are the alpha: 80 is 128 out of 255.
    EXPECT_NEAR(sk.slots()[0].color.a, 128 / 255.0f, 1e-4f);
    const Animation& a = *data->findAnimation("blink");
    a.apply(sk, 0.1f);
    EXPECT_EQ(sk.slots()[0].attachment, "open");  // before the first attachment key
    a.apply(sk, 0.3f);
    EXPECT_EQ(sk.slots()[0].attachment, "shut");
    // The key at 0.4 has a null name, which leaves the slot with no attachment.
    a.apply(sk, 0.5f);
    EXPECT_EQ(sk.slots()[0].attachment, "");
    EXPECT_NEAR(sk.slots()[0].color.r, 0.5f, 1e-4f);
    // The colour runs from opaque white to 00000000, so at t = 0.5 each channel is 0.5. The key
    // colour replaces the setup colour: multiplied by the setup alpha of about 0.5 the result
    // would be near 0.25.
    EXPECT_NEAR(sk.slots()[0].color.a, 0.5f, 1e-4f);
    sk.setSlotsToSetupPose();
    EXPECT_EQ(sk.slots()[0].attachment, "open");
}

TEST(SkeletonSkins, CombinedSkinLaterAddsWinAndDefaultFillsGaps) {
    auto data = parseOrDie(R"({"version":1,"bones":[{"name":"b"}],
      "slots":[{"name":"body","bone":"b","attachment":"body"},{"name":"hat","bone":"b","attachment":"hat"},
               {"name":"bag","bone":"b","attachment":"bag"}],
      "skins":{"default":{"bag":{"bag":{"sprite":"green"}}},
               "Skin01":{"body":{"body":{"sprite":"red"}},"hat":{"hat":{"sprite":"blue"}}},
               "Skin02":{"hat":{"hat":{"sprite":"green","x":3}}}}})");
    ASSERT_TRUE(data);
    auto spriteOf = [](const Skeleton& sk, int slot) {
        // attachmentFor gives null when neither the current skin nor the default one fills the
        // slot; "-" stands for that case.
        const RegionAttachment* a = sk.attachmentFor(slot);
        return a ? a->sprite : std::string("-");
    };
    Skeleton sk(data);
    EXPECT_EQ(spriteOf(sk, 0), "-");  // no skin: only the default skin draws
    EXPECT_EQ(spriteOf(sk, 2), "green");

    Skin mine("my doll skin");
    mine.addSkin(*data->findSkin("Skin01"));
    // Both skins have an entry for "hat" under the same slot and name, so the order of these two
    // calls decides which one is kept.
    mine.addSkin(*data->findSkin("Skin02"));
    sk.setSkin(mine);
    EXPECT_EQ(sk.skin()->name(), "my doll skin");
    EXPECT_EQ(spriteOf(sk, 0), "red");
    EXPECT_EQ(spriteOf(sk, 1), "green");  // Skin02 added last
    // The x offset exists only in Skin02, so the whole attachment was replaced and not just its
    // sprite.
    EXPECT_EQ(sk.attachmentFor(1)->x, 3);
    EXPECT_EQ(spriteOf(sk, 2), "green");  // not in the skin: from the default skin

    Skin reversed("reversed");
    reversed.addSkin(*data->findSkin("Skin02"));
    reversed.addSkin(*data->findSkin("Skin01"));
    sk.setSkin(reversed);
    EXPECT_EQ(spriteOf(sk, 1), "blue");

    // Unknown name: an empty skin, the default still draws.
    EXPECT_FALSE(sk.setSkin("Skin09"));
    ASSERT_NE(sk.skin(), nullptr);
    EXPECT_TRUE(sk.skin()->empty());
    EXPECT_EQ(spriteOf(sk, 0), "-");
    EXPECT_EQ(spriteOf(sk, 2), "green");
}

TEST(SkeletonJsonErrors, MessageNamesTheResourceAndThePath) {
    struct Case {
        const char* doc;
        const char* expect;
    };
    // Paths join member names with dots and count array items from 0, so rotate[1] is the second
    // key. Some expected texts are only the tail of the message; the prefix is checked for each
    // case in the loop.
    const Case cases[] = {
        {R"({"version":1,"bones":[{"name":"a"})", "anim/broken: not valid JSON"},
        {R"([1,2])", "anim/broken: (top): expected an object"},
        {R"({"version":2,"bones":[{"name":"a"}]})", "anim/broken: version: expected 1"},
        {R"({"version":1,"bones":[]})", "anim/broken: bones: a skeleton needs at least one bone"},
        {R"({"version":1,"bones":[{"name":"a"},{"name":"b","parent":"c"}]})", "bones[1].parent: no bone \"c\""},
        {R"({"version":1,"bones":[{"name":"a","x":"far"}]})", "bones[0].x: expected a number"},
        {R"({"version":1,"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"z"}]})", "slots[0].bone: no bone \"z\""},
        {R"({"version":1,"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a","color":"red"}]})",
         "slots[0].color: expected a colour"},
        {R"({"version":1,"bones":[{"name":"a"}],"skins":{"default":{"nope":{}}}})", "skins.default.nope: no slot \"nope\""},
        {R"({"version":1,"bones":[{"name":"a"}],"animations":{"idle":{"bones":{"tip":{}}}}})",
         "animations.idle.bones.tip: no bone \"tip\""},
        {R"({"version":1,"bones":[{"name":"a"}],"animations":{"idle":{"bones":{"a":{"rotate":[{"time":1},{"time":0.5}]}}}}})",
         "animations.idle.bones.a.rotate[1].time: keys must be in time order"},
        {R"({"version":1,"bones":[{"name":"a"}],"animations":{"idle":{"bones":{"a":{"shear":[]}}}}})",
         "animations.idle.bones.a.shear: unknown bone timeline"},
        {R"({"version":1,"bones":[{"name":"a"}],"animations":{"idle":{"bones":{"a":{"rotate":[{"curve":"wobbly"}]}}}}})",
         "rotate[0].curve: expected \"linear\", \"stepped\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        const SkeletonLoadResult r = SkeletonJson::parseText(c.doc, "anim/broken");
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.expect), std::string::npos) << r.error;
        // rfind with a start of 0 can match only at the very beginning, so this asserts that the
        // message starts with the resource name.
        EXPECT_EQ(r.error.rfind("anim/broken: ", 0), 0u) << r.error;
    }
}
