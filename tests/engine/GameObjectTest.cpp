// The object tree: handles after destruction, paths, component queries and inactive objects,
// re-parenting with and without keeping the world placement, sibling order, instantiate.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;

namespace {

// Exercises game objects, their transforms and their components through an Engine that the tests
// step by hand. Marker carries a value that shows whether a copied component is independent, and
// Linker holds handles that instantiate must redirect into the copy. Destroying only marks an
// object, so the tests run engine.frame() before they expect it to be gone. Raw pointers serve
// while an object lives, and handles are what may still be asked afterwards.
class Marker : public Component {
    PD_COMPONENT(Marker)
public:
    int value = 0;
};

// Holds references into its own tree and one outside it, like a prefab's script would.
class Linker : public Component {
    PD_COMPONENT(Linker)
public:
    Handle<GameObject> part;       // a child of the same prefab
    Handle<Marker> marker;         // a component inside the prefab
    Handle<GameObject> outside;    // something in the scene
    int awakes = 0;
    void awake() override { ++awakes; }
    // Runs on the copy with a function from old ids to new ones. Each handle field needs its own
    // remap line here; a field left out would keep pointing at the prefab's object instead of the
    // copy's.
    void remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) override {
        remap(part, map);
        remap(marker, map);
        remap(outside, map);
    }

private:
    template <class T>
    static void remap(Handle<T>& h, const std::function<HandleTable::Id(HandleTable::Id)>& map) {
        const HandleTable::Id to = map(h.id());
        // An id that maps to itself belongs to something outside the copied tree, like the scene
        // object in the instantiate test, so the handle stays as it is.
        if (to == h.id()) return;
        // static_cast checks nothing at run time. T is right only because an object is mapped to
        // its copied object and a component to its copy of the same type.
        h = Handle<T>(static_cast<T*>(HandleTable::resolve(to)));
    }
};

void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Brings an angle into one turn so that equal directions compare equal. fmod keeps the sign, so
// -60 stays -60 and needs the extra 360 to become 300, while 390 becomes 30.
float wrapDeg(float d) {
    d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

class GameObjectTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each has its own engine and object names can be
    // reused between tests.
    Engine engine{std::make_shared<SimulatedClock>(0.25)};
};

}  // namespace

TEST_F(GameObjectTest, HandlesReadNullOnceTheObjectIsGone) {
    GameObject* room = engine.createObject("Room");
    GameObject* lamp = engine.createObject("Lamp", room);
    Handle<GameObject> hRoom(room), hLamp(lamp);
    Handle<Marker> hMarker(lamp->addComponent<Marker>());
    Handle<GameObject> empty;
    EXPECT_FALSE(empty);

    // Only the room is named, but the lamp and its marker go with it as part of its tree. After
    // the frame below the raw pointers dangle, so the checks there go through the handles.
    engine.destroy(room);
    EXPECT_TRUE(hRoom && hLamp && hMarker);  // destroy waits for the end of the frame
    EXPECT_TRUE(room->isPendingDestroy());
    engine.frame();
    EXPECT_FALSE(hRoom);
    EXPECT_FALSE(hLamp);
    EXPECT_FALSE(hMarker);
    EXPECT_EQ(hMarker.get(), nullptr);

    // A new object reusing the slot does not revive old handles.
    GameObject* fresh = engine.createObject("Fresh");
    EXPECT_FALSE(hRoom);
    EXPECT_EQ(Handle<GameObject>(fresh).get(), fresh);
}

TEST_F(GameObjectTest, FindByPathIncludesInactiveButNotDestroyed) {
    GameObject* canvas = engine.createObject("Canvas");
    GameObject* panel = engine.createObject("Panel", canvas);
    GameObject* button = engine.createObject("Button", panel);
    GameObject* label = engine.createObject("Label", button);
    panel->setActive(false);

    EXPECT_EQ(button->path(), "Canvas/Panel/Button");
    // An object's find takes a path relative to that object, without its own name, while
    // engine.find starts with the name of a root object.
    EXPECT_EQ(canvas->find("Panel/Button/Label"), label);
    EXPECT_EQ(panel->find("Button"), button);
    EXPECT_EQ(engine.find("Canvas/Panel/Button"), button);
    EXPECT_EQ(engine.find("Canvas"), canvas);
    EXPECT_EQ(canvas->find("Panel/Nope"), nullptr);
    // An empty segment matches nothing instead of being skipped, and an empty path does not mean
    // the object itself.
    EXPECT_EQ(canvas->find("Panel//Button"), nullptr);
    EXPECT_EQ(canvas->find(""), nullptr);
    EXPECT_EQ(engine.find("Nope/Panel"), nullptr);

    engine.destroy(button);
    // Lookup already passes over the button while its destroy is pending. The child count is read
    // after the frame, when the button has really left the panel.
    EXPECT_EQ(engine.find("Canvas/Panel/Button"), nullptr);
    engine.frame();
    EXPECT_EQ(panel->childCount(), 0u);
}

TEST_F(GameObjectTest, ComponentQueriesRespectInactiveObjects) {
    GameObject* root = engine.createObject("Closet");
    GameObject* shelf = engine.createObject("Shelf", root);
    GameObject* hat = engine.createObject("Hat", shelf);
    GameObject* shoe = engine.createObject("Shoe", root);
    auto* hatMarker = hat->addComponent<Marker>();
    auto* shoeMarker = shoe->addComponent<Marker>();
    shelf->setActive(false);

    // The hat comes first in tree order but sits under the inactive shelf, so the default search
    // passes it by and finds the shoe. With true, inactive objects take part and the hat wins.
    EXPECT_EQ(root->getComponentInChildren<Marker>(), shoeMarker);
    EXPECT_EQ(root->getComponentInChildren<Marker>(true), hatMarker);
    EXPECT_EQ(root->getComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->getComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(hat->getComponentInChildren<Marker>(), nullptr);  // itself inactive in the hierarchy
    EXPECT_EQ(engine.findObjectOfType<Marker>(), shoeMarker);
    EXPECT_EQ(engine.findObjectsOfType<Marker>(true).size(), 2u);

    auto* rootMarker = root->addComponent<Marker>();
    // The search upwards begins at the object itself: the hat finds its own marker, while the
    // shelf has none and climbs to the root's. Starting from an inactive object does not stop it.
    EXPECT_EQ(hat->getComponentInParent<Marker>(), hatMarker);
    EXPECT_EQ(shelf->getComponentInParent<Marker>(), rootMarker);
    EXPECT_EQ(shelf->getComponent<Marker>(), nullptr);
    EXPECT_STREQ(rootMarker->typeName(), "Marker");
    EXPECT_EQ(root->getComponentByTypeName("Marker"), rootMarker);
}

TEST_F(GameObjectTest, SetParentKeepsWorldPlacementUnderARotatedScaledParent) {
    GameObject* frame = engine.createObject("Frame");
    frame->transform().setPosition({100, 50, 0});
    frame->transform().setLocalRotation(90);
    // Equal x and y scales let the photo's world scale survive exactly. Unequal ones under a
    // different rotation would shear it, which a position, an angle and a scale cannot express.
    frame->transform().setLocalScale({2, 2, 1});
    GameObject* photo = engine.createObject("Photo");
    photo->transform().setPosition({120, 80, 0});
    photo->transform().setLocalRotation(30);
    photo->transform().setLocalScale({3, 1, 1});

    photo->setParent(frame, true);
    EXPECT_EQ(photo->parent(), frame);
    expectNear(photo->transform().position(), {120, 80, 0});
    EXPECT_NEAR(wrapDeg(photo->transform().rotation()), 30.0f, 1e-3f);
    EXPECT_NEAR(photo->transform().lossyScale().x, 3.0f, 1e-4f);
    EXPECT_NEAR(photo->transform().lossyScale().y, 1.0f, 1e-4f);
    // Local values now: offset (20, 30) rotated by -90 and halved.
    expectNear(photo->transform().localPosition(), {15, -10, 0});
    // 30 - 90 = -60, which wrapDeg turns into 300.
    EXPECT_NEAR(wrapDeg(photo->transform().localRotation()), 300.0f, 1e-3f);
    // World scale 3 divided by the parent's 2.
    EXPECT_NEAR(photo->transform().localScale().x, 1.5f, 1e-4f);

    // Back to the root, keeping the world placement again.
    photo->setParent(nullptr, true);
    EXPECT_EQ(photo->parent(), nullptr);
    // Without a parent the photo is a root object again, so its bare name is a full path.
    EXPECT_EQ(engine.find("Photo"), photo);
    expectNear(photo->transform().position(), {120, 80, 0});
    EXPECT_NEAR(photo->transform().localScale().x, 3.0f, 1e-4f);
}

TEST_F(GameObjectTest, SetParentWithoutKeepingWorldKeepsLocalValues) {
    GameObject* frame = engine.createObject("Frame");
    frame->transform().setPosition({100, 50, 0});
    frame->transform().setLocalRotation(90);
    frame->transform().setLocalScale({2, 2, 1});
    GameObject* photo = engine.createObject("Photo");
    photo->transform().setLocalPosition({10, 0, 0});
    photo->transform().setLocalRotation(30);

    photo->setParent(frame, false);
    expectNear(photo->transform().localPosition(), {10, 0, 0});
    EXPECT_FLOAT_EQ(photo->transform().localRotation(), 30.0f);
    expectNear(photo->transform().position(), {100, 70, 0});  // (10, 0) turned 90 degrees, doubled
    // The kept local 30 degrees add to the parent's 90.
    EXPECT_NEAR(wrapDeg(photo->transform().rotation()), 120.0f, 1e-3f);
}

TEST_F(GameObjectTest, SetParentRefusesCyclesAndFollowsParentActivity) {
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    GameObject* a = engine.createObject("A");
    GameObject* b = engine.createObject("B", a);
    // B is already below A, so this would close a loop. The call is refused with a log line, and
    // both parent links stay as they were.
    a->setParent(b);
    Log::removeSink(sink);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_TRUE(sink->contains("descendant"));

    GameObject* hidden = engine.createObject("Hidden");
    hidden->setActive(false);
    // Moving under an inactive parent switches B off in the hierarchy but leaves its own flag set,
    // so the two queries below must differ.
    b->setParent(hidden);
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(a->childCount(), 0u);
}

TEST_F(GameObjectTest, SiblingOrder) {
    GameObject* layer = engine.createObject("Layer");
    GameObject* a = engine.createObject("A", layer);
    GameObject* b = engine.createObject("B", layer);
    GameObject* c = engine.createObject("C", layer);
    // The order goes from A, B, C to B, C, A here, then to C, B, A. The index 99 is cut to the
    // last place and leaves C, A, B.
    a->setAsLastSibling();
    EXPECT_EQ(layer->child(0), b);
    EXPECT_EQ(layer->child(2), a);
    c->setAsFirstSibling();
    EXPECT_EQ(c->siblingIndex(), 0);
    b->setSiblingIndex(99);  // clamped
    EXPECT_EQ(layer->child(0), c);
    EXPECT_EQ(layer->child(1), a);
    EXPECT_EQ(layer->child(2), b);
}

TEST_F(GameObjectTest, InstantiateMakesIndependentCopiesWithHandlesInsideTheCopy) {
    GameObject* scene = engine.createObject("Outside");
    GameObject* prefab = engine.createObject("Dress");
    prefab->transform().setPosition({5, 6, 0});
    prefab->tag = "clothes";
    GameObject* bow = engine.createObject("Bow", prefab);
    GameObject* hidden = engine.createObject("Hidden", prefab);
    hidden->setActive(false);
    auto* marker = bow->addComponent<Marker>();
    marker->value = 7;
    auto* linker = prefab->addComponent<Linker>();
    linker->part = bow;
    linker->marker = marker;
    linker->outside = scene;
    // Adding the linker to the active prefab has already run awake once. Without the reset the
    // copies would inherit that 1 and show 2 after their own awake.
    linker->awakes = 0;  // the copies start from the prefab's values

    GameObject* one = engine.instantiate(*prefab);
    GameObject* two = engine.instantiate(*prefab, scene);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, prefab);
    EXPECT_EQ(one->name(), "Dress");
    EXPECT_EQ(one->tag, "clothes");
    EXPECT_EQ(two->parent(), scene);
    expectNear(one->transform().position(), {5, 6, 0});
    ASSERT_EQ(one->childCount(), 2u);
    EXPECT_FALSE(one->find("Hidden")->activeSelf());

    for (GameObject* copy : {one, two}) {
        auto* l = copy->getComponent<Linker>();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->awakes, 1);
        EXPECT_EQ(l->part.get(), copy->find("Bow"));  // its own child, not the prefab's
        EXPECT_EQ(l->marker.get(), copy->find("Bow")->getComponent<Marker>());
        EXPECT_EQ(l->marker->value, 7);
        EXPECT_EQ(l->outside.get(), scene);  // references out of the tree stay
    }
    EXPECT_NE(one->find("Bow"), two->find("Bow"));

    // The copies are independent of each other and of the original.
    one->find("Bow")->getComponent<Marker>()->value = 1;
    one->find("Bow")->transform().setLocalPosition({9, 9, 0});
    EXPECT_EQ(marker->value, 7);
    EXPECT_EQ(two->find("Bow")->getComponent<Marker>()->value, 7);
    expectNear(bow->transform().localPosition(), {0, 0, 0});
    engine.destroy(one);
    engine.frame();
    EXPECT_TRUE(two->find("Bow") && prefab->find("Bow"));
    // Handles were redirected in the copies only, so the prefab's linker must still name its own
    // bow, even after one copy is destroyed.
    EXPECT_EQ(linker->part.get(), bow);
}
