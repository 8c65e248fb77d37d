// Layout files: a tree with every kind of bound field, handlers reached by buttons, includes,
// two independent instances, save and load again, errors that name the file and the object
// path, and every layout shipped under assets/layouts loading cleanly.
#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineTypes.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "game/GameModule.h"
#include "ui/PopupManifest.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// A component with one field for each kind of value that a layout file can bind, and handlers that
// log their calls. The tests compare these fields and the log with what the fixture files say.
class PanelController : public Component {
    PD_COMPONENT(PanelController)
public:
    enum class Mode { A, B, C };
    PanelController() = default;

    // A component pointer and an object handle are both written in a file as an object path; the
    // pointer ends up on the Label of the object at that path.
    Label* txtTitle = nullptr;
    Handle<GameObject> content;
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string title;
    Color tint;
    Vec2 offset;
    SpriteName icon;
    std::vector<Handle<GameObject>> items;
    std::vector<int> numbers;
    Mode mode = Mode::A;

    bool sawTitleInAwake = false;
    // -1 is neither the default count (0) nor a count from the fixtures (3 or 9), so a missing
    // awake() can be told from one that ran too early.
    int countInAwake = -1;
    std::vector<std::string> calls;

    // Copies what is bound at this moment. A check after the load could not tell whether the
    // fields were set before or after awake().
    void awake() override {
        sawTitleInAwake = txtTitle != nullptr;
        countInAwake = count;
    }
    void OnSave() { calls.push_back("save"); }
    // The number comes from the layout file's call entry, while OnNameDone and OnMusic get the
    // current value of the widget that calls them.
    void OnPick(int i) { calls.push_back("pick " + std::to_string(i)); }
    void OnClose() { calls.push_back("close"); }
    void OnNameDone(const std::string& name) { calls.push_back("name " + name); }
    void OnMusic(bool on) { calls.push_back(on ? "music on" : "music off"); }

protected:
    PanelController(const PanelController&) = default;
};

// Layout files name the modes ("B"); the numbers stay accepted.
PD_ENUM_NAMES(PanelController::Mode, {"A", PanelController::Mode::A}, {"B", PanelController::Mode::B},
              {"C", PanelController::Mode::C})

void registerPanel(ComponentRegistry& r) {
    // The strings are the keys used in layout files, so renaming one breaks the fixtures even when
    // the C++ member keeps its name.
    r.type<PanelController>()
        .field("txtTitle", &PanelController::txtTitle)
        .field("content", &PanelController::content)
        .field("count", &PanelController::count)
        .field("speed", &PanelController::speed)
        .field("flag", &PanelController::flag)
        .field("title", &PanelController::title)
        .field("tint", &PanelController::tint)
        .field("offset", &PanelController::offset)
        .field("icon", &PanelController::icon)
        .field("items", &PanelController::items)
        .field("numbers", &PanelController::numbers)
        .field("mode", &PanelController::mode)
        .handler("OnSave", &PanelController::OnSave)
        .handler("OnPick", &PanelController::OnPick);
    // These three are registered through the registry itself instead of the chain above, so both
    // ways are exercised; OnClose is then called through the close button, the other two through a
    // text field and a toggle.
    r.handler<PanelController>("OnClose", &PanelController::OnClose);
    r.handler<PanelController>("OnNameDone", &PanelController::OnNameDone);
    r.handler<PanelController>("OnMusic", &PanelController::OnMusic);
}

// Only the sprite names matter here. The atlas is loaded with a folder that does not exist, so the
// page image is not needed, and a name outside these two is reported as an unknown sprite.
const char* kAtlas = R"({"version":1,"pages":["page0.png"],"sprites":{
  "ui/icon/star": {"page":0,"x":0,"y":0,"w":8,"h":8},
  "ui/icon/close": {"page":0,"x":8,"y":0,"w":8,"h":8}}})";

class LayoutFile : public UiFixture {
protected:
    // The loader is given only the engine, so the registry, the atlas and the resources must be in
    // place before a test loads anything. The registry is also kept as a member because
    // saveLayout() takes it directly.
    void SetUp() override {
        UiFixture::SetUp();
        registry = std::make_shared<ComponentRegistry>();
        registerEngineTypes(*registry);
        registerPanel(*registry);
        eng.setService(registry);
        auto atlas = std::make_shared<SpriteAtlas>();
        ASSERT_TRUE(atlas->loadFromText(kAtlas, "/nonexistent", "test atlas"));
        eng.setService(atlas);
        // A layout name is a path below this folder without its extension, such as "Good/Panel".
        eng.setResources(std::make_shared<Resources>(
            std::vector<std::filesystem::path>{std::filesystem::path(PD_SOURCE_DIR) / "tests/ui/fixtures/layouts"}));
    }
    std::shared_ptr<ComponentRegistry> registry;
};

TEST_F(LayoutFile, BuildsTheTreeAndBindsEveryFieldKindBeforeAwake) {
    LayoutResult r = LayoutLoader(eng).load("Good/Panel", root());
    ASSERT_TRUE(r.ok()) << r.message();
    GameObject* panel = r.root;
    EXPECT_EQ(panel->parent(), root());
    auto* pc = panel->getComponent<PanelController>();
    ASSERT_TRUE(pc);
    EXPECT_TRUE(pc->sawTitleInAwake);
    // The file's count of 3 was already there when awake() ran; the default would have given 0.
    EXPECT_EQ(pc->countInAwake, 3);
    // Bound paths start at the root of the layout, so the same path given to find() on the root
    // must lead to the same object.
    EXPECT_EQ(pc->txtTitle, panel->find("Box/Title")->getComponent<Label>());
    EXPECT_EQ(pc->content.get(), panel->find("Box"));
    EXPECT_FLOAT_EQ(pc->speed, 1.5f);
    EXPECT_TRUE(pc->flag);
    EXPECT_EQ(pc->title, "Hello");
    // Colour bytes become fractions of 255, so 128 is about 0.502; the comparison allows for
    // rounding.
    EXPECT_NEAR(pc->tint.g, 128 / 255.0f, 1e-4f);
    EXPECT_NEAR(pc->tint.a, 128 / 255.0f, 1e-4f);
    EXPECT_EQ(pc->offset, (Vec2{4, -2}));
    EXPECT_EQ(pc->icon.name, "ui/icon/star");
    ASSERT_EQ(pc->items.size(), 2u);
    EXPECT_EQ(pc->items[1].get(), panel->find("Box/Title"));
    EXPECT_EQ(pc->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pc->mode, PanelController::Mode::C);

    const Transform& box = panel->find("Box")->transform();
    EXPECT_EQ(box.anchoredPosition(), (Vec2{10, 20}));
    EXPECT_EQ(box.sizeDelta(), (Vec2{300, 200}));
    EXPECT_FLOAT_EQ(box.localRotation(), 15);
    EXPECT_FLOAT_EQ(box.localScale().x, 2);
    auto* title = pc->txtTitle;
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
    EXPECT_TRUE(title->bestFit());
    EXPECT_EQ(title->bestFitMin(), 12);
    EXPECT_EQ(panel->find("Box")->getComponent<Image>()->type(), ImageType::Sliced);
    // The include keeps its own content and takes the overrides.
    GameObject* close = panel->find("Close");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->getComponent<Image>()->sprite(), "ui/icon/close");
    EXPECT_EQ(close->transform().anchoredPosition(), (Vec2{700, 500}));
}

TEST_F(LayoutFile, ButtonsFoundByHandlerCallTheirOwnInstance) {
    LayoutResult a = LayoutLoader(eng).load("Good/Panel", root());
    LayoutResult b = LayoutLoader(eng).load("Good/Panel", root());
    ASSERT_TRUE(a.ok() && b.ok()) << a.message() << b.message();
    a.root->setActive(false);  // a's Save sits under b's; only b's is tappable now
    Button* save = nullptr;
    // The loop keeps the last match, and the check below then requires that it belongs to b, the
    // active copy.
    for (Button* btn : eng.findObjectsOfType<Button>())
        if (btn->hasHandler("PanelController.OnSave")) save = btn;
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->gameObject()->isChildOf(b.root));
    tap({550, 550});
    // One tap runs both calls listed on the button, in file order: OnSave first, then OnPick with
    // its fixed argument 7.
    EXPECT_EQ(b.root->getComponent<PanelController>()->calls, (std::vector<std::string>{"save", "pick 7"}));
    EXPECT_TRUE(a.root->getComponent<PanelController>()->calls.empty());
    // Independent trees: changing one leaves the other alone.
    a.root->find("Box/Title")->getComponent<Label>()->setText("Changed");
    EXPECT_EQ(b.root->find("Box/Title")->getComponent<Label>()->text(), "Title");
    // The included close button reaches the controller of its own tree.
    b.root->find("Close")->getComponent<Button>()->press();
    EXPECT_EQ(b.root->getComponent<PanelController>()->calls.back(), "close");
}

// "Dress" and "Plain" include the same file, but only Dress changes values through a set. Checking
// both shows that the changes are applied to one copy and not to the shared source.
TEST_F(LayoutFile, IncludeSetsValuesByPathInsideTheIncludedFile) {
    LayoutResult r = LayoutLoader(eng).load("Good/Tabs", root());
    ASSERT_TRUE(r.ok()) << r.message();
    GameObject* dress = r.root->find("Dress");
    GameObject* plain = r.root->find("Plain");
    ASSERT_TRUE(dress && plain);
    auto* pc = dress->getComponent<PanelController>();
    EXPECT_EQ(pc->count, 9);
    EXPECT_EQ(pc->countInAwake, 9) << "set values are bound before awake, like the file's own";
    EXPECT_EQ(pc->content.get(), dress->find("Box/Title")) << "paths resolve inside the included file";
    EXPECT_EQ(pc->mode, PanelController::Mode::B) << "an enumeration by its name";
    EXPECT_EQ(pc->title, "Hello") << "fields the set does not name keep the file's values";
    EXPECT_EQ(dress->find("Box")->transform().anchoredPosition(), (Vec2{1, 2}));
    // The set gives only the position of Box, so its size must still be the one from the included
    // file.
    EXPECT_EQ(dress->find("Box")->transform().sizeDelta(), (Vec2{300, 200}));
    EXPECT_EQ(dress->find("Box/Title")->getComponent<Label>()->text(), "Dress");
    EXPECT_FALSE(dress->find("Save")->activeSelf());
    // A set reaches into an include of the included file, over that file's own override.
    EXPECT_EQ(dress->find("Close")->transform().anchoredPosition(), (Vec2{5, 6}));
    EXPECT_EQ(dress->find("Close")->getComponent<Image>()->sprite(), "ui/icon/star");
    // The other copy of the same file is untouched.
    auto* other = plain->getComponent<PanelController>();
    // 3 is the file's own count, against 9 in Dress.
    EXPECT_EQ(other->count, 3);
    EXPECT_EQ(other->content.get(), plain->find("Box"));
    EXPECT_EQ(plain->find("Box/Title")->getComponent<Label>()->text(), "Title");
    EXPECT_TRUE(plain->find("Save")->activeSelf());
    EXPECT_EQ(plain->find("Close")->transform().anchoredPosition(), (Vec2{700, 500}));
}

TEST_F(LayoutFile, SavedTreeLoadsBackTheSame) {
    LayoutResult r = LayoutLoader(eng).load("Good/Panel", root());
    ASSERT_TRUE(r.ok()) << r.message();
    // Saving, loading and saving again must give equal JSON. That comparison alone would miss a
    // value that saving leaves out, so the live objects are checked as well.
    const nlohmann::json saved = saveLayout(*r.root, *registry);
    LayoutResult again = LayoutLoader(eng).loadJson(saved, "Saved/Panel", root());
    ASSERT_TRUE(again.ok()) << again.message();
    EXPECT_EQ(saveLayout(*again.root, *registry), saved);
    // Components are saved in a list, and this index expects PanelController to be the first one
    // on the root.
    EXPECT_EQ(saved["root"]["components"][0]["mode"], "C") << "a named enumeration is saved by name";
    auto* pc = again.root->getComponent<PanelController>();
    EXPECT_EQ(pc->mode, PanelController::Mode::C);
    EXPECT_EQ(pc->txtTitle, again.root->find("Box/Title")->getComponent<Label>());  // still a path inside the copy
    EXPECT_TRUE(again.root->find("Save")->getComponent<Button>()->hasHandler("PanelController.OnPick"));
}

// Drives a text field and a toggle with real input to show that their current values are passed on
// to handlers taking a string or a bool.
TEST_F(LayoutFile, WidgetValuesReachOneArgumentHandlers) {
    // Zero anchors and pivots make each position the widget's lower left corner in canvas units.
    // The field covers x 0 to 300 and the toggle x 500 to 580, both 80 high, so the taps at {50,
    // 40} and {540, 40} hit one each.
    const auto doc = nlohmann::json::parse(R"({"version": 1, "root": {"name": "Form", "rect": {"fill": true},
      "components": [{"type": "PanelController"}],
      "children": [
        {"name": "Name", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "size": [300, 80]},
         "components": [{"type": "Image"}, {"type": "TextField", "textComponent": "Name/Text", "characterLimit": 12,
                         "onEndEdit": ["PanelController.OnNameDone"]}],
         "children": [{"name": "Text", "components": [{"type": "Label", "raycastTarget": false}]}]},
        {"name": "Music", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "pos": [500, 0], "size": [80, 80]},
         "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "onValueChanged": ["PanelController.OnMusic"]}]}
      ]}})");
    LayoutResult r = LayoutLoader(eng).loadJson(doc, "Inline/Form", root());
    ASSERT_TRUE(r.ok()) << r.message();
    auto* pc = r.root->getComponent<PanelController>();
    tap({50, 40});
    text("Lulu");
    // Return ends the edit, and that sends the text to OnNameDone; typing alone adds no call.
    key(Key::Return);
    eng.frame();
    tap({540, 40});
    // The toggle starts on, so its tap reports off. The exact list also shows that loading with
    // isOn true did not call OnMusic.
    EXPECT_EQ(pc->calls, (std::vector<std::string>{"name Lulu", "music off"}));
}

// One expected error. `builds` separates files that give no tree at all, such as one with an
// unsupported version, from those that report the error and still return what could be built.
struct BadCase {
    const char* file;
    const char* objectPath;  // "" for the file itself
    const char* message;     // part of the message
    bool builds;             // something is still returned
};

TEST_F(LayoutFile, ErrorsNameTheFileAndTheObjectPath) {
    // A file listed more than once must report all of those errors in a single build, so loading
    // has to go on after the first. An error inside a set adds the set's key to the include node's
    // path: node A with key 'Nope' gives "A set 'Nope'".
    const BadCase cases[] = {
        {"Bad/Malformed", "", "parse error", false},
        {"Bad/NoVersion", "", "missing \"version\"", true},
        {"Bad/FutureVersion", "", "unsupported version 7", false},
        {"Bad/UnknownType", "Panel/Thing", "unknown component type 'NoSuchThing'", true},
        {"Bad/MissingPath", "Root (root)", "no object at path 'Panel/Nope'", true},
        {"Bad/MissingSprite", "Icon", "unknown sprite 'ui/icon/nothing_here'", true},
        {"Bad/UnknownHandler", "Buttons/Ok", "unknown handler 'PanelController.NoSuchMethod'", true},
        {"Bad/UnknownHandler", "Buttons/Ok", "unknown handler type in 'Nobody.OnOk'", true},
        {"Bad/WrongFieldType", "Root (root)", "field 'count': expected a whole number", true},
        {"Bad/WrongFieldType", "Root (root)", "unknown field 'nosuchfield' on PanelController", true},
        {"Bad/WrongFieldType", "Root (root)", "field 'mode': expected one of A, B, C", true},
        {"Bad/IncludeLoop", "", "includes itself", true},
        {"Bad/MissingInclude", "Slot", "include 'Bad/NotThere' could not be built", true},
        {"Bad/NotThere", "", "no layout file", false},
        {"Bad/SetErrors", "A set 'Nope'", "no object at path 'Nope' in the included layout", true},
        {"Bad/SetErrors", "A set ''", "no Label component on that object", true},
        {"Bad/SetErrors", "A set ''", "unknown key or component type 'Blur'", true},
        {"Bad/SetErrors", "B", "\"set\" belongs on an include node", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.file) + " / " + k.message);
        std::vector<LayoutError> errors;
        auto tree = LayoutLoader(eng).build(k.file, errors);
        EXPECT_EQ(tree != nullptr, k.builds);
        bool found = false;
        // Other errors may be present, but each one whose message matches must carry the expected
        // object path.
        for (auto& e : errors)
            if (e.message.find(k.message) != std::string::npos) {
                found = true;
                EXPECT_EQ(e.objectPath, k.objectPath);
                // The one-line text carries both, for logs and test failures.
                EXPECT_NE(e.text().find(e.file), std::string::npos);
            }
        // The lambda runs only when the check fails, and then lists the errors that were reported
        // instead.
        EXPECT_TRUE(found) << [&] {
            std::string all;
            for (auto& e : errors) all += e.text() + "\n";
            return all;
        }();
    }
    // The handler that does exist still works on the partly bound button.
    std::vector<LayoutError> errors;
    auto tree = LayoutLoader(eng).build("Bad/UnknownHandler", errors);
    ASSERT_TRUE(tree);
    auto* ok = tree->find("Buttons/Ok")->getComponent<Button>();
    // The button in the file names unknown handlers next to a good one. Only the good call is
    // kept, so one bad entry does not cost the button its other calls.
    ASSERT_EQ(ok->persistentCalls.size(), 1u);
    EXPECT_EQ(ok->persistentCalls[0].handler, "PanelController.OnSave");
}

// Every layout the game ships loads without a single error, with the game's own types and the
// baked sprite names (when the art has been baked).
TEST(ShippedLayouts, EveryLayoutLoadsCleanly) {
    // Uses its own engine instead of the fixture, so the test controller and the two-sprite atlas
    // cannot hide a type or sprite that the game itself lacks.
    Engine eng(std::make_shared<SimulatedClock>(1.0 / 60));
    auto registry = std::make_shared<ComponentRegistry>();
    registerEngineTypes(*registry);
    eng.setService(registry);
    // Comes after setService(registry), because registerGame() gets only the engine and has to
    // find the registry there.
    game::registerGame(eng);
    auto atlas = std::make_shared<SpriteAtlas>();
    const auto manifest = std::filesystem::path(PD_BAKED_ASSETS) / "atlas.json";
    // Without baked art the atlas stays empty and the test still runs.
    if (std::filesystem::exists(manifest)) atlas->load(manifest);
    eng.setService(atlas);
    const auto rootDir = std::filesystem::path(PD_SOURCE_ASSETS) / "layouts";
    eng.setResources(std::make_shared<Resources>(std::vector<std::filesystem::path>{rootDir}));
    // Must come before the directory walk, since the iterator throws when the folder does not
    // exist.
    if (!std::filesystem::exists(rootDir)) GTEST_SKIP() << "no layouts yet";
    int count = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(rootDir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        if (entry.path().filename() == "manifest.json") continue;  // a list of popups, not a layout
        // Turns a file path into a layout name: "Popups/PopupStore.json" below the root becomes
        // "Popups/PopupStore", with forward slashes on any platform.
        std::string name = std::filesystem::relative(entry.path(), rootDir).replace_extension("").generic_string();
        std::vector<LayoutError> errors;
        auto tree = LayoutLoader(eng).build(name, errors);
        EXPECT_TRUE(tree) << name;
        // ADD_FAILURE does not stop the test, so one run lists the errors of all the layouts.
        for (auto& e : errors) ADD_FAILURE() << e.text();
        ++count;
    }
    // The number goes into the test report for information; no check depends on it.
    RecordProperty("layouts", count);
}

// The popup manifest: every line names a layout that exists and loads; the hub gets one slot per
// line, in order, and opens a popup by its name.
TEST(ShippedLayouts, PopupManifestNamesLoadableLayouts) {
    const auto rootDir = std::filesystem::path(PD_SOURCE_ASSETS) / "layouts";
    Resources resources({rootDir});
    const PopupManifest manifest = PopupManifest::load(resources);
    for (auto& e : manifest.errors) ADD_FAILURE() << e;
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(manifest.entries.empty());
    // This only looks for the file; building the layouts is left to the test above.
    for (auto& e : manifest.entries)
        EXPECT_TRUE(resources.resolve("Popups/" + e.layout, {".json"})) << e.name << " has no layout Popups/" << e.layout;
}

// Of the six lines, the first PopupStore and PopupBig are kept. The repeated name, the missing
// name, the name containing a path and the layout that is a number give one error each: two
// entries and four errors.
TEST(PopupManifestFile, BadLinesAreReportedAndSkipped) {
    const auto m = PopupManifest::parse(nlohmann::json::parse(R"({"version": 1, "popups": [
        {"name": "PopupStore"}, {"name": "PopupStore"}, {"layout": "X"}, {"name": "../Secret"},
        {"name": "PopupBig", "layout": "PopupBigV2"}, {"name": "PopupOdd", "layout": 3}]})"));
    ASSERT_EQ(m.entries.size(), 2u);
    // The slot name swaps the "Popup" prefix for "Slot".
    EXPECT_EQ(m.entries[0].slotName(), "SlotStore");
    // An explicit layout is used as given and need not match the popup's name.
    EXPECT_EQ(m.entries[1].layout, "PopupBigV2");
    EXPECT_EQ(m.errors.size(), 4u);
    // A version other than 1 and a missing "popups" list are reported as one error each, and
    // parse() still returns a manifest.
    EXPECT_EQ(PopupManifest::parse(nlohmann::json::parse(R"({"version": 2, "popups": []})")).errors.size(), 1u);
    EXPECT_EQ(PopupManifest::parse(nlohmann::json::parse(R"({"version": 1})")).errors.size(), 1u);
}

}  // namespace
