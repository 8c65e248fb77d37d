// The SkeletonAnimation graphic in an engine: loading by resource name, quads in slot order at
// the bones, the engine clock driving tracks and completions, and how faults show.
#include <gtest/gtest.h>

#include <fstream>

#include "AnimFixture.h"
#include "engine/Resources.h"
#include "engine/anim/SkeletonAnimation.h"

using namespace engine;

namespace {

// Runs skeleton graphics inside a whole engine and checks what reaches the renderer's last draw
// list. The fixture writes small JSON documents into its folder and points the engine's resources
// there, so a component finds them by name without the extension. A document has to be written
// before the component that names it is created, because loading has already succeeded or failed
// when addComponent returns. Tests change a component, run frames, and only then read quads, since
// the draw list belongs to the last frame run.
class SkeletonGraphic : public animtest::AnimFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the folder and the engine used below are inherited
        // from it.
        AnimFixture::SetUp();
        std::filesystem::create_directories(dir / "anim");
        write("anim/arm.json", animtest::kArm);
        eng.setResources(std::make_shared<Resources>(std::vector<std::filesystem::path>{dir}));
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    SkeletonAnimation* arm(const char* resource = "anim/arm") {
        return holder(canvasRoot())->addComponent<SkeletonAnimation>(resource);
    }
    // Centre of quad i of the last frame, in target pixels (y-down).
    Vec2 quadCentre(size_t i) const {
        // Vertices 0 and 2 are opposite corners, so their midpoint is the centre even when the
        // quad is rotated. The index must be below quadCount(); tests that could see fewer quads
        // assert the count first.
        const Vertex* v = renderer->lastDrawList().quad(i);
        return {(v[0].pos.x + v[2].pos.x) * 0.5f, (v[0].pos.y + v[2].pos.y) * 0.5f};
    }
};

}  // namespace

TEST_F(SkeletonGraphic, DrawsSlotsInOrderAtTheirBones) {
    SkeletonAnimation* sa = arm();
    ASSERT_TRUE(sa->valid()) << sa->loadError();
    eng.runFrames(1);
    const DrawList& list = renderer->lastDrawList();
    ASSERT_EQ(list.quadCount(), 2u);
    // Canvas units are pixels with y flipped: the root (100, 50) lands at (100, 150).
    EXPECT_NEAR(quadCentre(0).x, 100, 1e-3f);
    EXPECT_NEAR(quadCentre(0).y, 150, 1e-3f);
    // The second bone sits 40 units to the right of the root in the setup pose: 100 + 40 = 140.
    EXPECT_NEAR(quadCentre(1).x, 140, 1e-3f);  // drawn second: on top
    EXPECT_NEAR(std::fabs(list.quad(0)[2].pos.x - list.quad(0)[0].pos.x), 8, 1e-3f);

    // The engine clock drives the track: after a second of "raise" the hand is straight above.
    int done = 0;
    // The callback captures a local counter by reference, so it may only fire while this test body
    // is running.
    ASSERT_TRUE(sa->setAnimation(0, "raise", false, [&done](int track, const std::string& name) {
        EXPECT_EQ(track, 0);
        EXPECT_EQ(name, "raise");
        ++done;
    }));
    // 1.1 s runs just past the one-second end of "raise". The track does not loop, so its
    // completion must fire exactly once.
    eng.runSeconds(1.1);
    EXPECT_EQ(done, 1);
    // One more frame after the completion shows that the last pose is held and does not fall back
    // to the setup pose.
    eng.runFrames(1);
    EXPECT_NEAR(quadCentre(1).x, 100, 0.01f);
    // The hand is now 40 units above the root: 50 + 40 = 90 units up, which is row 200 - 90 = 110
    // in y-down pixels.
    EXPECT_NEAR(quadCentre(1).y, 110, 0.01f);

    // Back to the setup pose once the tracks are cleared; a hidden slot draws nothing.
    sa->clearTracks();
    // The tracks are cleared before the pose is reset, because a track left in place could pose
    // the bones again on the next frame.
    sa->setToSetupPose();
    sa->skeleton().setAttachment("upper", "");
    eng.runFrames(1);
    ASSERT_EQ(renderer->lastDrawList().quadCount(), 1u);
    // With the first slot hidden, the hand's quad moves from index 1 to index 0, so its setup
    // position is read there.
    EXPECT_NEAR(quadCentre(0).x, 140, 1e-3f);
}

TEST_F(SkeletonGraphic, ScaledAndUnscaledClocks) {
    SkeletonAnimation* scaled = arm();
    // The second component goes under the first one's parent, so both are driven by the same
    // engine on the same canvas.
    auto* unscaledObj = holder(scaled->gameObject()->parent(), "Other");
    auto* unscaled = unscaledObj->addComponent<SkeletonAnimation>("anim/arm");
    unscaled->setUnscaledTime(true);
    scaled->setAnimation(0, "raise", false);
    unscaled->setAnimation(0, "raise", false);
    // A time scale of 0 freezes the engine's scaled time, so only the component switched to
    // unscaled time may advance.
    eng.time().setTimeScale(0);
    eng.runSeconds(0.5);
    EXPECT_NEAR(scaled->state().trackTime(0), 0, 1e-6);
    EXPECT_NEAR(unscaled->state().trackTime(0), 0.5, 0.02);
    // "raise" turns the upper bone from 0 to 90 degrees in one second, so half a second gives 45.
    EXPECT_NEAR(unscaled->skeleton().findBone("upper")->rotation, 45, 2);

    eng.time().setTimeScale(1);
    // The component's own scale multiplies the engine's: 0.25 s * 1 * 2 = 0.5 s of track time,
    // counted from 0 because the track stood still until now.
    scaled->setTimeScale(2);
    eng.runSeconds(0.25);
    EXPECT_NEAR(scaled->state().trackTime(0), 0.5, 0.04);
}

TEST_F(SkeletonGraphic, MissingSpriteDrawsNothingAndLogsOnce) {
    write("anim/odd.json", R"({"version":1,"bones":[{"name":"b"}],
      "slots":[{"name":"gone","bone":"b","attachment":"x"},{"name":"here","bone":"b","attachment":"y"}],
      "skins":{"default":{"gone":{"x":{"sprite":"ui/nowhere"}},"here":{"y":{"sprite":"green"}}}}})");
    SkeletonAnimation* sa = arm("anim/odd");
    ASSERT_TRUE(sa->valid()) << sa->loadError();
    // Three frames are run so that a warning repeated on each frame would show up as a count above
    // 1.
    eng.runFrames(3);
    ASSERT_EQ(renderer->lastDrawList().quadCount(), 1u);  // only the green one, no placeholder
    EXPECT_NE(renderer->lastDrawList().batches()[0].texture, renderer->textures().placeholder());
    EXPECT_EQ(log->count("ui/nowhere"), 1u);
    EXPECT_EQ(log->count("SkeletonAnimation \"anim/odd\""), 1u);
}

TEST_F(SkeletonGraphic, BadResourceIsReportedByNameAndDrawsNothing) {
    write("anim/broken.json", R"({"version":1,"bones":[{"name":"a"},)");
    write("anim/wrong.json", R"({"version":1,"bones":[{"name":"a","parent":"ghost"}]})");
    struct Case {
        const char* name;
        const char* expect;
    };
    // The cases fail at three different stages: text that does not parse, JSON that parses but
    // names an unknown parent, and a resource for which no file was written.
    const Case cases[] = {
        {"anim/broken", "anim/broken: not valid JSON"},
        {"anim/wrong", "anim/wrong: bones[0].parent: no bone \"ghost\""},
        {"anim/absent", "anim/absent: skeleton not found"},
    };
    GameObject* root = canvasRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* sa = holder(root, c.name)->addComponent<SkeletonAnimation>(c.name);
        EXPECT_FALSE(sa->valid());
        EXPECT_NE(sa->loadError().find(c.expect), std::string::npos) << sa->loadError();
        EXPECT_EQ(log->count(c.expect), 1u);
        // A component without data must refuse an animation by returning false, so callers can go
        // on without checking valid() first.
        EXPECT_FALSE(sa->setAnimation(0, "idle", true));
        EXPECT_EQ(sa->skeletonData(), nullptr);
    }
    eng.runFrames(2);
    // Two frames with three failed components on the canvas must pass without drawing anything.
    EXPECT_EQ(renderer->lastDrawList().quadCount(), 0u);
}

TEST_F(SkeletonGraphic, CopiesKeepDataSkinAndStartingAnimation) {
    // There is no default skin here, so the slot has an attachment only once Skin01 or Skin02 is
    // chosen. "spin" turns 360 degrees in 2 s, which is 180 degrees per second.
    write("anim/skins.json", R"({"version":1,"bones":[{"name":"b"}],
      "slots":[{"name":"s","bone":"b","attachment":"body"}],
      "skins":{"Skin01":{"s":{"body":{"sprite":"red"}}},"Skin02":{"s":{"body":{"sprite":"blue"}}}},
      "animations":{"spin":{"bones":{"b":{"rotate":[{"time":0,"angle":0},{"time":2,"angle":360}]}}}}})");
    GameObject* root = canvasRoot();
    auto* go = holder(root, "Dancer");
    auto* sa = go->addComponent<SkeletonAnimation>();
    // Skin and animation are set while there is no skeleton yet. They have to be remembered and
    // applied when setSkeletonName loads the data.
    sa->setStartingSkin("Skin02");
    sa->setStartingAnimation("spin", true);
    sa->setSkeletonName("anim/skins");
    ASSERT_TRUE(sa->valid()) << sa->loadError();
    EXPECT_EQ(sa->state().currentAnimation(0), "spin");
    EXPECT_EQ(sa->skeleton().attachmentFor(0)->sprite, "blue");
    // Named after the skeleton, as a layout lists them: the skin applies at once.
    auto* late = holder(root, "Late")->addComponent<SkeletonAnimation>();
    late->setSkeletonName("anim/skins");
    late->setStartingSkin("Skin01");
    ASSERT_NE(late->skeleton().attachmentFor(0), nullptr) << "no skin: nothing would draw";
    EXPECT_EQ(late->skeleton().attachmentFor(0)->sprite, "red");

    // The dance intro's skin choice: a new skin holding the chosen one.
    Skin mine("my doll skin");
    if (const Skin* s = sa->findSkin("Skin01")) mine.addSkin(*s);
    // This replaces the skin at run time, while the starting skin remains "Skin02". The copy made
    // below must therefore take over the current skin and not choose again from the starting name.
    sa->setSkin(mine);
    sa->setSlotsToSetupPose();
    EXPECT_EQ(sa->skeleton().attachmentFor(0)->sprite, "red");

    GameObject* copy = eng.instantiate(*go, root);
    auto* sc = copy->getComponent<SkeletonAnimation>();
    ASSERT_NE(sc, nullptr);
    EXPECT_EQ(sc->skeleton().skin()->name(), "my doll skin");
    EXPECT_EQ(sc->state().currentAnimation(0), "spin");
    eng.runSeconds(0.5);
    // No frame has run before the copy is made, so both tracks start from 0 and must stay in step.
    // After 0.5 s the angle is about 90 degrees, well above the limit of 60.
    EXPECT_NEAR(sc->skeleton().findBone("b")->rotation, sa->skeleton().findBone("b")->rotation, 1e-3f);
    EXPECT_GT(sc->skeleton().findBone("b")->rotation, 60);
}
