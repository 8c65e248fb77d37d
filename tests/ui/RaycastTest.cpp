// What a tap hits: drawing order reversed across canvases and inside one, and everything that
// lets a tap through (inactive, raycastTarget off, canvas groups, canvases without taps, masks,
// rotated and scaled rects).
#include <functional>

#include "UiFixture.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectMask.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// Each case sets up overlapping boxes, changes one thing about them and asks the event system what
// lies under a point. The table test rebuilds the same two boxes for every row, applies that row's
// setup and compares the name of the hit object. Points are written in canvas units and go through
// screen() before the raycast. A last test asks for the full list of hits instead of the topmost
// one.
class Raycast : public UiFixture {};

// setup receives the fixture as well as both boxes, so a case can add canvases, masks or children
// of its own.
struct HitCase {
    const char* name;
    std::function<void(Raycast&, GameObject* back, GameObject* front)> setup;
    Vec2 point;             // canvas units
    const char* expected;   // object name, or nullptr for nothing
};

TEST_F(Raycast, TopmostTargetWinsUnlessSomethingLetsTheTapThrough) {
    // Back covers 0 to 500 and Front 100 to 300 on both axes, so (150, 150) lies in both, (50, 50)
    // only in Back and (700, 700) in neither. Scaled by 1.5, Front grows from its lower left
    // corner to 100 to 400 and so contains (380, 380).
    const HitCase cases[] = {
        {"front covers back", [](Raycast&, GameObject*, GameObject*) {}, {150, 150}, "Front"},
        {"outside front", [](Raycast&, GameObject*, GameObject*) {}, {50, 50}, "Back"},
        {"outside everything", [](Raycast&, GameObject*, GameObject*) {}, {700, 700}, nullptr},
        {"front inactive", [](Raycast&, GameObject*, GameObject* f) { f->setActive(false); }, {150, 150}, "Back"},
        {"front image disabled",
         [](Raycast&, GameObject*, GameObject* f) { f->getComponent<Image>()->setEnabled(false); }, {150, 150}, "Back"},
        {"front raycastTarget off",
         [](Raycast&, GameObject*, GameObject* f) { f->getComponent<Image>()->setRaycastTarget(false); }, {150, 150},
         "Back"},
        {"group on front blocks nothing",
         [](Raycast&, GameObject*, GameObject* f) { f->addComponent<CanvasGroup>()->setBlocksRaycasts(false); },
         {150, 150}, "Back"},
        {"group on back lets taps through it",
         [](Raycast&, GameObject* b, GameObject*) { b->addComponent<CanvasGroup>()->setBlocksRaycasts(false); },
         {50, 50}, nullptr},
        {"group on back leaves its sibling alone",
         [](Raycast&, GameObject* b, GameObject*) { b->addComponent<CanvasGroup>()->setBlocksRaycasts(false); },
         {150, 150}, "Front"},
        {"group on a parent covers its children",
         [](Raycast&, GameObject* b, GameObject* f) {
             f->setParent(b, true);
             // The group now sits above both boxes, so neither stops the tap and nothing is hit.
             b->addComponent<CanvasGroup>()->setBlocksRaycasts(false);
         },
         {150, 150}, nullptr},
        {"a group ignoring its parents blocks again below a pass-through group",
         [](Raycast&, GameObject* b, GameObject* f) {
             f->setParent(b, true);
             b->addComponent<CanvasGroup>()->setBlocksRaycasts(false);
             // Front's own group cuts it off from Back's setting and blocks by itself, while Back
             // still lets taps through.
             f->addComponent<CanvasGroup>()->setIgnoreParentGroups(true);
         },
         {150, 150}, "Front"},
        {"non-interactable group still blocks taps",
         [](Raycast&, GameObject*, GameObject* f) { f->addComponent<CanvasGroup>()->setInteractable(false); },
         {150, 150}, "Front"},
        {"canvas does not receive taps",
         [](Raycast& t, GameObject*, GameObject*) { t.canvas->setReceivesTaps(false); }, {150, 150}, nullptr},
        {"front masked out where it overflows the mask",
         [](Raycast& t, GameObject* b, GameObject* f) {
             // The mask ends at 160. (250, 250) is inside Front but outside the mask, so Front is
             // skipped there; Back is the mask's parent and is not clipped by it.
             auto* mask = t.rectAt(b, "Mask", {0, 0, 160, 160});
             mask->addComponent<RectMask>();
             f->setParent(mask, true);
         },
         {250, 250}, "Back"},
        {"front inside the mask",
         [](Raycast& t, GameObject* b, GameObject* f) {
             auto* mask = t.rectAt(b, "Mask", {0, 0, 160, 160});
             mask->addComponent<RectMask>();
             f->setParent(mask, true);
         },
         {150, 150}, "Front"},
        {"child draws above its parent",
         [](Raycast& t, GameObject* b, GameObject*) {
             // (50, 50) is inside Child and Back but outside Front, so the result depends on the
             // child being drawn after its parent.
             auto* child = t.box(b, "Child", {0, 0, 80, 80});
             b->setAsLastSibling();  // back over front now, but its child is over both
             (void)child;
         },
         {50, 50}, "Child"},
        {"last sibling on top",
         [](Raycast&, GameObject* b, GameObject*) { b->setAsLastSibling(); }, {150, 150}, "Back"},
        {"higher sorting order canvas first, even when made earlier",
         [](Raycast& t, GameObject*, GameObject*) {
             auto* top = t.makeCanvas("TopCanvas", 10);
             t.box(top->gameObject(), "Popup", {120, 120, 50, 50});
             // The order numbers decide: 10 stays above 5, although this canvas is changed last.
             t.canvas->setSortingOrder(5);
         },
         {150, 150}, "Popup"},
        {"lower sorting order canvas stays below",
         [](Raycast& t, GameObject*, GameObject*) {
             // This canvas is made later than the main one, but its lower order keeps Under behind
             // Front.
             auto* below = t.makeCanvas("BelowCanvas", -1);
             t.box(below->gameObject(), "Under", {120, 120, 50, 50});
         },
         {150, 150}, "Front"},
        {"rotated rect: corner of its bounds misses",
         [](Raycast&, GameObject*, GameObject* f) {
             // Front's centre is already (200, 200), so moving the pivot there makes it turn in
             // place. Its tips then reach 141.4 from the centre along each axis. (110, 110) is
             // within those bounds, but 90 + 90 = 180 is more than 141.4, so it lies outside the
             // diamond.
             f->transform().setPivot({0.5f, 0.5f});
             f->transform().setAnchoredPosition({200, 200});
             f->transform().setLocalRotation(45);
         },
         {110, 110}, "Back"},
        {"rotated rect: tip of the diamond hits",
         [](Raycast&, GameObject*, GameObject* f) {
             // The point is 130 straight above the centre: past the unrotated edge at 300, yet
             // short of the tip at about 341.
             f->transform().setPivot({0.5f, 0.5f});
             f->transform().setAnchoredPosition({200, 200});
             f->transform().setLocalRotation(45);
         },
         {200, 330}, "Front"},
        {"scaled rect hits outside its unscaled size",
         [](Raycast&, GameObject*, GameObject* f) { f->transform().setLocalScale({1.5f, 1.5f, 1}); }, {380, 380},
         "Front"},
    };
    eng.registerScene(0, "Empty", [](Engine&, Scene&) {});
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh world per case.
        eng.loadSceneNow(0);
        // The fixture's pointer has to be replaced after the scene load, because setups reach the
        // current canvas through t.canvas.
        canvas = makeCanvas("Canvas");
        auto* back = box(root(), "Back", {0, 0, 500, 500});
        // Front is made after Back, which makes it the later sibling and so the one drawn on top.
        auto* front = box(root(), "Front", {100, 100, 200, 200});
        k.setup(*this, back, front);
        // No frame runs between the setup and the raycast, so the hit test has to see the changes
        // at once.
        const RaycastHit hit = events->raycast(screen(k.point));
        if (k.expected) {
            // ASSERT leaves the whole test on a miss, so the name is not read through a null
            // object; the remaining cases are then not run.
            ASSERT_TRUE(hit.object);
            EXPECT_EQ(hit.object->name(), k.expected);
        } else {
            // The message is only evaluated when the check fails, which is when there is an object
            // to name.
            EXPECT_FALSE(hit.object) << hit.object->name();
        }
    }
}

// The point lies in all three boxes. They are drawn A, B, then B's child C, and the hits come back
// in the reverse order.
TEST_F(Raycast, AllHitsComeTopmostFirst) {
    box(root(), "A", {0, 0, 400, 400});
    auto* b = box(root(), "B", {0, 0, 300, 300});
    box(b, "C", {0, 0, 100, 100});
    const auto hits = events->raycastAll(screen({50, 50}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object->name(), "C");
    EXPECT_EQ(hits[1].object->name(), "B");
    EXPECT_EQ(hits[2].object->name(), "A");
}

}  // namespace
