// The renderer's walk: colour and alpha down the tree, sibling order as drawing order, canvas
// sorting, masks, batching into few draw calls, the missing-sprite placeholder, label caching.
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "engine/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectMask.h"
#include "engine/render/TextRasterizer.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {

// Fixture for tests that read draw lists in screen pixels: the canvas and the recording device are
// both 100 x 100, so one canvas unit is one pixel. Rects passed to the helpers measure y down from
// the top, while vertices and clips measure it up from the bottom: a rect at y 10, height 30,
// covers screen y 60 to 90.
class RendererWalk : public RenderFixture {
protected:
    // The base SetUp has to run first, because the canvas and the renderer are then built on what
    // it prepares. The device is kept as a member so that tests can compare what the renderer
    // reports with what really reached the device.
    void SetUp() override {
        RenderFixture::SetUp();
        canvas = pixelCanvas(100, 100);
        device = std::make_shared<RecordingRenderDevice>(100, 100);
        renderer = eng.addSystem<Renderer>(eng, device);
    }
    // An empty sprite name gives a solid quad that uses a whole texture (uv 0 to 1) rather than a
    // piece of the atlas page. Tests use this to tell panels from sprites and to force a second
    // texture.
    Image* image(GameObject* parent, const char* name, const char* sprite, Rect r) {
        return rectAt(parent, name, r)->addComponent<Image>(sprite);
    }
    GameObject* root() { return canvas->gameObject(); }

    Canvas* canvas = nullptr;
    std::shared_ptr<RecordingRenderDevice> device;
    Renderer* renderer = nullptr;
};

// Compares with a tolerance because the colours are products of several floats and need not match
// bit for bit.
void expectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
}

TEST_F(RendererWalk, GroupTintAndAlphaMultiplyDownButAGraphicsColourStaysItsOwn) {
    auto* panel = image(root(), "Panel", "", {0, 0, 100, 100});
    panel->setColor({0.2f, 0.2f, 0.2f, 0.5f});  // a dark, half-clear panel
    auto* group = panel->gameObject()->addComponent<CanvasGroup>();
    group->setAlpha(0.5f);
    auto* inner = rectAt(panel->gameObject(), "Inner", {0, 0, 50, 50});
    auto* innerGroup = inner->addComponent<CanvasGroup>();
    // Tint and alpha take separate routes into the icon: red tint (1, 0, 0) times its own (0.5, 1,
    // 1) gives (0.5, 0, 0), and alpha is 0.5 * 0.8 * 0.5 = 0.2. Had the panel's 0.2 grey leaked
    // down, red would be 0.1.
    innerGroup->setTint({1, 0, 0, 1});
    innerGroup->setAlpha(0.8f);
    auto* icon = image(inner, "Icon", "red", {0, 0, 8, 8});
    icon->setColor({0.5f, 1, 1, 0.5f});

    const DrawList& l = renderer->buildFrame();
    ASSERT_EQ(l.quadCount(), 2u);
    expectColor(l.quad(0)[0].color, {0.2f, 0.2f, 0.2f, 0.25f});      // own colour * its group
    expectColor(l.quad(1)[0].color, {0.5f, 0, 0, 0.5f * 0.8f * 0.5f});  // groups, not the panel

    // The outer group's 0.5 drops out, which leaves 0.8 * 0.5 = 0.4. The inner group's own tint
    // and alpha still apply.
    innerGroup->setIgnoreParentGroups(true);
    expectColor(renderer->buildFrame().quad(1)[0].color, {0.5f, 0, 0, 0.8f * 0.5f});
    // effectiveAlpha covers the groups alone: the icon's own alpha of 0.5 is left out, so this
    // reads 0.8 and not 0.4.
    EXPECT_NEAR(CanvasGroup::effectiveAlpha(*icon->gameObject()), 0.8f, 1e-5f);

    // A fully transparent group draws nothing below it.
    innerGroup->setIgnoreParentGroups(false);
    // The count is zero and not one because the group sits on the panel's own object, so the panel
    // vanishes together with everything under it.
    group->setAlpha(0);
    EXPECT_EQ(renderer->buildFrame().quadCount(), 0u);
}

TEST_F(RendererWalk, SiblingOrderIsDrawingOrder) {
    // Each image's quad has its own size on screen, which names it.
    auto* a = image(root(), "A", "red", {0, 0, 10, 10});     // 10x10
    auto* b = image(root(), "B", "", {0, 0, 11, 11});        // 11x11
    auto* c = image(root(), "C", "body", {0, 0, 40, 40});    // 10x20
    image(a->gameObject(), "AChild", "shirt", {0, 0, 40, 40});  // 20x10
    // Rebuilds the frame and turns each quad back into a letter by its size. Vertices 0 and 2 are
    // opposite corners, so their distance is width and height; fabs makes the corner order
    // irrelevant and lround absorbs float error.
    auto order = [&] {
        std::string names;
        const DrawList& l = renderer->buildFrame();
        for (size_t q = 0; q < l.quadCount(); ++q) {
            const Vertex* v = l.quad(q);
            const int w = int(std::lround(std::fabs(v[2].pos.x - v[0].pos.x)));
            const int h = int(std::lround(std::fabs(v[2].pos.y - v[0].pos.y)));
            // A and C are both 10 wide, so height has to separate them. A size that matches no
            // other test falls through to "a ", the child.
            names += w == 10 && h == 10 ? "A " : w == 11 ? "B " : h == 20 ? "C " : "a ";
        }
        return names;
    };
    EXPECT_EQ(order(), "A a B C ");
    // The child travels with its parent: moving C to the front turns "A a B C" into "C A a B",
    // with "a" still straight after A.
    c->gameObject()->setAsFirstSibling();
    EXPECT_EQ(order(), "C A a B ");
    b->gameObject()->setSiblingIndex(1);
    EXPECT_EQ(order(), "C B A a ");
    // Two ways of hiding: deactivating A's object takes its child away as well, while B is
    // switched off through its image component alone.
    a->gameObject()->setActive(false);
    b->setEnabled(false);
    EXPECT_EQ(order(), "C ");
}

TEST_F(RendererWalk, CanvasesDrawBySortingOrderAndNestedOverridesFormTheirOwnLayer) {
    image(root(), "Back", "red", {0, 0, 10, 10});
    auto* overlayGo = eng.createObject("Overlay");
    auto* overlay = overlayGo->addComponent<Canvas>();
    overlay->setScaleMode(ScaleMode::ConstantPixelSize);
    overlay->setSortingOrder(-1);  // under the first canvas despite coming later
    image(overlayGo, "Under", "", {0, 0, 10, 10});
    auto* popup = rectAt(root(), "Popup", {0, 0, 50, 50});
    auto* popupCanvas = popup->addComponent<Canvas>();
    // With its own sorting order of 10 the popup leaves its parent's sequence, so "After", a later
    // sibling, is drawn before the popup's content and not over it.
    popupCanvas->setOverrideSorting(true);
    popupCanvas->setSortingOrder(10);
    image(popup, "OnTop", "body", {0, 0, 40, 40});
    image(root(), "After", "panel", {0, 0, 16, 16});

    const DrawList& l = renderer->buildFrame();
    ASSERT_EQ(l.quadCount(), 4u);
    // The uv corners identify each quad, as all four are known pieces: a solid spans 0 to 1, while
    // sprites cover part of a 64 pixel wide page. Quads 2 and 3 both read 16/64, but one is the
    // right edge of "panel" (vertex 2) and the other the left edge of "body" (vertex 0).
    EXPECT_EQ(l.quad(0)[0].uv.x, 0.0f);        // solid "Under" from the -1 canvas
    EXPECT_EQ(l.quad(0)[2].uv.x, 1.0f);
    EXPECT_NEAR(l.quad(1)[2].uv.x, 8.0f / 64, 1e-6f);   // "Back" (red)
    EXPECT_NEAR(l.quad(2)[2].uv.x, 16.0f / 64, 1e-6f);  // "After" (panel), before the popup layer
    EXPECT_NEAR(l.quad(3)[0].uv.x, 16.0f / 64, 1e-6f);  // "OnTop" (body) last
    // The nested popup counts as a canvas of its own beside the root and the overlay.
    EXPECT_EQ(renderer->stats().canvases, 3);
}

TEST_F(RendererWalk, RectMaskClipsChildrenNotItselfAndNests) {
    auto* view = image(root(), "View", "", {10, 10, 30, 30});  // screen x 10..40, y 60..90
    view->gameObject()->addComponent<RectMask>();
    // Larger than the mask on every side: it covers screen x -10 to 70 and y 30 to 110, so what
    // limits it is the clip and not its own rect.
    auto* content = image(view->gameObject(), "Content", "red", {-20, -20, 80, 80});
    auto* inner = rectAt(view->gameObject(), "Inner", {20, 0, 30, 10});  // x 30..60, y 80..90
    inner->addComponent<RectMask>();
    auto* deep = image(inner, "Deep", "red", {0, 0, 100, 100});

    const DrawList& l = renderer->buildFrame();
    // Content and Deep use the same sprite, yet they need separate batches because their clips
    // differ.
    ASSERT_EQ(l.batches().size(), 3u);
    EXPECT_FALSE(l.batches()[0].clip.active());                        // the mask's own image
    EXPECT_EQ(l.batches()[1].clip, (ClipRect{10, 60, 30, 30}));       // content
    // The nested clip is the intersection: x 10..40 with 30..60 leaves 30..40, and y 60..90 with
    // 80..90 leaves 80..90.
    EXPECT_EQ(l.batches()[2].clip, (ClipRect{30, 80, 10, 10}));       // both masks
    // Taps follow the clip too.
    EXPECT_TRUE(content->containsScreenPoint({15, 65}));
    EXPECT_FALSE(content->containsScreenPoint({5, 65}));  // inside the content, outside the mask
    EXPECT_TRUE(deep->containsScreenPoint({35, 85}));
    // The point (45, 85) lies inside Deep and inside the inner mask, but the outer mask ends at x
    // 40. Testing the nearest mask alone would wrongly accept it.
    EXPECT_FALSE(deep->containsScreenPoint({45, 85}));
}

TEST_F(RendererWalk, OnePageGoesOutInOneDrawCall) {
    // Neighbours overlap and alternate between two sprites, which shows that sharing the atlas
    // page is enough to merge them.
    for (int i = 0; i < 50; ++i) image(root(), "Item", i % 2 ? "red" : "body", {float(i), 0, 10, 10});
    eng.runFrames(1);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(device->drawCallsThisFrame(), 1);
    EXPECT_EQ(device->calls()[0].quads, 50u);
    // Solid panels in between that the sprites do not touch leave the page in one call...
    std::vector<GameObject*> solids;
    for (int i = 0; i < 3; ++i) {
        solids.push_back(image(root(), "Solid", "", {0, 50, 5, 5})->gameObject());
        solids.back()->setSiblingIndex(i * 10 + 5);
    }
    eng.runFrames(1);
    // One call for the 50 sprites and one for the three solids. Merging across siblings is allowed
    // here because the solids cover no sprite, so the changed order cannot be seen.
    EXPECT_EQ(renderer->stats().drawCalls, 2);
    // ...panels over the sprites break the runs: what is drawn after them must stay on top.
    for (GameObject* s : solids) s->transform().setAnchoredPosition({0, 0});
    for (GameObject* s : solids) s->transform().setSizeDelta({80, 10});
    eng.runFrames(1);
    // The solids sit at sibling indices 5, 15 and 25, which cuts the sprites into runs of 5, 9, 9
    // and 27. Four runs plus three solids make seven calls.
    EXPECT_EQ(renderer->stats().drawCalls, 7);
}

TEST_F(RendererWalk, MissingSpriteDrawsAPlaceholderAndLogsOnce) {
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    image(root(), "Lost", "doll/dress/never_baked", {0, 0, 20, 20});
    image(root(), "Lost2", "doll/dress/never_baked", {20, 0, 20, 20});
    eng.runFrames(3);
    // Removed before the assertions, so an ASSERT that returns early cannot leave this sink
    // registered for later tests.
    Log::removeSink(sink);
    // Two images over three frames ask for the sprite six times, yet the log names it once.
    EXPECT_EQ(sink->count("never_baked"), 1u);
    const DrawList& l = renderer->lastDrawList();
    ASSERT_EQ(l.quadCount(), 2u);
    // Checked first so that the next comparison cannot pass merely because both ids are 0.
    EXPECT_NE(l.batches()[0].texture, 0u);
    EXPECT_EQ(l.batches()[0].texture, renderer->textures().placeholder());
}

TEST_F(RendererWalk, AtlasPageIsDecodedOnceAndGameTexturesAreReleased) {
    image(root(), "A", "red", {0, 0, 8, 8});
    image(root(), "B", "body", {0, 0, 40, 40});
    eng.runFrames(2);
    EXPECT_EQ(renderer->textures().pagesLoaded(), 1u);
    EXPECT_EQ(device->liveTextures(), 1u);
    // One 64 x 64 page at four bytes a pixel, 16384 bytes, shared by both sprites.
    EXPECT_EQ(device->textureBytes(), 64u * 64 * 4);

    auto* raw = rectAt(root(), "Photo", {0, 0, 20, 30})->addComponent<RawImage>();
    raw->setTexture(std::make_shared<Texture>(Bitmap(20, 30, 0x336699FF)));
    eng.runFrames(1);
    EXPECT_EQ(device->liveTextures(), 2u);
    // The test keeps no reference to the texture. The count is read after another frame, which
    // gives the renderer its chance to release the device copy.
    raw->setTexture(nullptr);
    eng.runFrames(1);
    EXPECT_EQ(device->liveTextures(), 1u);
}

// Lays text out as fixed-width cells: each byte 0.5 x size wide, lines one size tall.
class FakeRasterizer : public TextRasterizer {
public:
    // Ten bytes at size 10 measure 50 x 10. With a wrap width of 40 that becomes ceil(50 / 40) = 2
    // lines, so 40 x 20. Wrapped text reports the full wrap width, and empty wrapped text still
    // counts as one line high.
    Vec2 measure(const std::vector<TextSpan>& spans, const TextLayout& l) override {
        size_t n = 0;
        for (const auto& s : spans) n += s.text.size();
        const float w = n * l.pixelSize * 0.5f;
        if (l.wrapWidth > 0) {
            const float lines = std::ceil(w / l.wrapWidth);
            return {float(l.wrapWidth), std::max(1.0f, lines) * l.pixelSize};
        }
        return {w, float(l.pixelSize)};
    }
    // Each call is counted, so a test can tell a fresh raster from a reused one. The bitmap takes
    // its size from measure, which keeps layout and pixels in agreement.
    bool render(const std::vector<TextSpan>& spans, const TextLayout& l, Bitmap& out) override {
        ++renders;
        lastSize = l.pixelSize;
        lastSpans = spans;
        const Vec2 m = measure(spans, l);
        out = Bitmap(int(m.x), int(m.y), 0xFFFFFFFF);
        return true;
    }
    int renders = 0;
    int lastSize = 0;
    std::vector<TextSpan> lastSpans;
};

TEST_F(RendererWalk, LabelRasterisesOnlyWhenItsLookChanges) {
    auto fake = std::make_shared<FakeRasterizer>();
    eng.setService<TextRasterizer>(fake);
    auto* label = rectAt(root(), "Title", {0, 0, 100, 20})->addComponent<Label>("abcdefghij");
    // Wrapped text would measure as wide as its wrap width, and the centring check below needs the
    // natural 50 pixels.
    label->setWrap(false);
    label->setAlignment(TextAnchor::MiddleCenter);
    label->setFontSize(10);
    eng.runFrames(3);
    EXPECT_EQ(fake->renders, 1);
    EXPECT_EQ(label->rasterCount(), 1);
    // Centred: 50x10 bitmap in a 100x20 rect.
    const Vertex* v = renderer->lastDrawList().quad(0);
    // Horizontally (100 - 50) / 2 = 25. The rect covers screen y 80 to 100, so the vertical margin
    // of (20 - 10) / 2 = 5 puts the lower edge at 85.
    EXPECT_NEAR(std::min(v[0].pos.x, v[2].pos.x), 25, 1e-3f);
    EXPECT_NEAR(std::min(v[0].pos.y, v[2].pos.y), 85, 1e-3f);

    label->setAlpha(0.5f);  // alpha goes on the vertices, no new raster
    eng.runFrames(1);
    EXPECT_EQ(fake->renders, 1);
    EXPECT_NEAR(renderer->lastDrawList().quad(0)[0].color.a, 0.5f, 1e-5f);
    // Alpha stays at 0.5, so the new raster comes from the red, green and blue change alone.
    label->setColor({1, 0, 0, 0.5f});
    eng.runFrames(1);
    EXPECT_EQ(fake->renders, 2);
    label->setText("klmnopqrst");
    eng.runFrames(1);
    EXPECT_EQ(fake->renders, 3);
    // Setting equal text must not count as a change, or code that refreshes its labels every frame
    // would rasterise every frame.
    label->setText("klmnopqrst");
    eng.runFrames(1);
    EXPECT_EQ(fake->renders, 3);

    // Best fit: the largest size whose 10 characters fit 100 x 20.
    label->setBestFit(true, 5, 40);
    eng.runFrames(1);
    // At size 20 the text is 10 * 20 * 0.5 = 100 wide and 20 high, so it meets both limits
    // exactly.
    EXPECT_EQ(label->resolvedFontSize(), 20);
    label->gameObject()->transform().setSizeDelta({60, 20});
    eng.runFrames(1);
    // Now width decides: 10 * 12 * 0.5 = 60, although the height would still allow 20.
    EXPECT_EQ(label->resolvedFontSize(), 12);
}

TEST_F(RendererWalk, AStillScreenIsPresentedOnceAndAnyChangeOrExposureDrawsAgain) {
    renderer->setSkipUnchangedFrames(true);
    auto* img = image(root(), "Red", "red", {10, 10, 20, 20});
    auto fake = std::make_shared<FakeRasterizer>();
    eng.setService<TextRasterizer>(fake);
    auto* label = rectAt(root(), "Title", {0, 50, 100, 20})->addComponent<Label>("one");
    eng.runFrames(1);
    // The first frame has to be drawn, so the baseline is taken after it.
    const int drawn = device->framesBegun();
    eng.runFrames(5);
    EXPECT_EQ(device->framesBegun(), drawn) << "a still screen must not be drawn again";
    EXPECT_EQ(renderer->stats().framesSkipped, 5u);

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps run in this order on the same scene and their effects add up, so a new step must
    // differ from the state the earlier ones leave. For example, changing the image after "hidden"
    // would alter nothing visible.
    const Step steps[] = {
        {"moved", [&] { img->gameObject()->transform().setAnchoredPosition({12, 10}); }},
        {"recoloured", [&] { img->setColor({0, 1, 0, 1}); }},
        {"new text of the same size (only the texture changes)", [&] { label->setText("two"); }},
        {"hidden", [&] { img->gameObject()->setActive(false); }},
        {"exposed", [&] { renderer->invalidate(); }},
        {"clear colour", [&] { renderer->setClearColor({0.2f, 0.2f, 0.2f, 1}); }},
    };
    for (const Step& s : steps) {
        const int before = device->framesBegun();
        s.change();
        eng.runFrames(3);
        // Exactly one more over three frames: the change is drawn once, then the next two frames
        // are skipped again.
        EXPECT_EQ(device->framesBegun(), before + 1) << s.what;
    }
    // Captures always draw, and do not disturb the still screen.
    Bitmap shot;
    const int before = device->framesBegun();
    EXPECT_TRUE(renderer->screenshot(shot));
    eng.runFrames(2);
    // The one extra frame is the capture itself. The two ordinary frames after it are still
    // skipped.
    EXPECT_EQ(device->framesBegun(), before + 1);
}

TEST(LabelRichText, ColourTagsBecomeSpans) {
    const Color base = Color::white();
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, uint32_t>> spans;  // text, 0xRRGGBB
    };
    // Closing a tag returns to the enclosing colour, not to the base: "c" is green again after the
    // blue "b". A tag with invalid hex digits stays in the text together with its closing tag, and
    // an unclosed tag colours everything to the end.
    const Case cases[] = {
        {"plain", {{"plain", 0xFFFFFF}}},
        {"Win <color=#FF8800>500</color> coins", {{"Win ", 0xFFFFFF}, {"500", 0xFF8800}, {" coins", 0xFFFFFF}}},
        {"<color=#00FF00>a<color=#0000FF>b</color>c</color>", {{"a", 0x00FF00}, {"b", 0x0000FF}, {"c", 0x00FF00}}},
        {"bad <color=#GG0000>x</color>", {{"bad <color=#GG0000>x</color>", 0xFFFFFF}}},
        {"open <color=#FF0000>never closed", {{"open ", 0xFFFFFF}, {"never closed", 0xFF0000}}},
        {"héllo <color=#112233>wörld</color>", {{"héllo ", 0xFFFFFF}, {"wörld", 0x112233}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        const auto spans = Label::parseRichText(k.text, base);
        // Stops the case here on a mismatch, because the loop indexes both lists with the same i.
        ASSERT_EQ(spans.size(), k.spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, k.spans[i].first);
            const uint32_t rgb = k.spans[i].second;
            // Each byte is moved down and scaled to 0..1: 0xFF8800 gives 255, 136 and 0, so green
            // is 136 / 255, about 0.533.
            EXPECT_NEAR(spans[i].color.r, ((rgb >> 16) & 0xFF) / 255.0f, 1e-4f);
            EXPECT_NEAR(spans[i].color.g, ((rgb >> 8) & 0xFF) / 255.0f, 1e-4f);
            EXPECT_NEAR(spans[i].color.b, (rgb & 0xFF) / 255.0f, 1e-4f);
        }
    }
    // With the last argument false, tags are not interpreted and the string comes back literally.
    EXPECT_EQ(Label::parseRichText("<color=#FF0000>x</color>", base, false)[0].text, "<color=#FF0000>x</color>");
}

}  // namespace
