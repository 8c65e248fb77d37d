// The sample skeleton in assets/anim drawn with the baked atlas by the SDL software device:
// every sprite it names exists, and the bouncing star shows up where its bones put it.
// The frames are kept as PNGs in the temp folder (pd_anim_star_*.png) to look at.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/effects/ParticleBurst.h"
#include "engine/render/Canvas.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "platform/render/SdlRenderDevice.h"

using namespace engine;

namespace {

// Yellow-to-gold pixels (star and coin) in a box; the lilac background and grey shadow are not.
int yellowPixels(const Bitmap& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = b.pixel(x, y);
            const int r = int(p >> 24), g = int((p >> 16) & 0xFF), bl = int((p >> 8) & 0xFF);
            if (r > 150 && g > 110 && r - bl > 60) ++n;
        }
    return n;
}

}  // namespace

TEST(SampleSkeleton, StarBounceRendersWithTheBakedAtlas) {
    auto atlas = std::make_shared<SpriteAtlas>();
    if (!atlas->load(std::filesystem::path(PD_BAKED_ASSETS) / "atlas.json")) GTEST_SKIP() << "no baked atlas";
    Screen::reset();
    Engine eng(std::make_shared<SimulatedClock>(1.0 / 60));
    eng.setService(atlas);
    eng.setResources(std::make_shared<Resources>(std::vector<std::filesystem::path>{PD_SOURCE_ASSETS}));
    auto dev = platform::createOffscreenDevice(320, 320);
    ASSERT_NE(dev, nullptr);
    Screen::setSize(320, 320);
    auto* canvasObj = eng.createObject("Canvas");
    auto* canvas = canvasObj->addComponent<Canvas>();
    canvas->setScaleMode(ScaleMode::ConstantPixelSize);
    canvas->refresh();
    auto* renderer = eng.addSystem<Renderer>(eng, std::shared_ptr<RenderDevice>(std::move(dev)));
    renderer->setClearColor({0.93f, 0.9f, 0.96f, 1});

    auto* go = eng.createObject("Star", canvasObj);
    go->transform().setRect(true);
    go->transform().setAnchors({0.5f, 0}, {0.5f, 0});
    go->transform().setPivot({0.5f, 0});
    go->transform().setAnchoredPosition({0, 40});
    go->transform().setSizeDelta({200, 200});
    auto* star = go->addComponent<SkeletonAnimation>("anim/star_bounce");
    ASSERT_TRUE(star->valid()) << star->loadError();
    for (const auto& [slot, named] : star->skeletonData()->defaultSkin()->entries())
        for (const auto& [name, a] : named) EXPECT_NE(atlas->find(a.sprite), nullptr) << a.sprite;
    ASSERT_TRUE(star->setAnimation(0, "idle", true));

    auto* sparks = eng.createObject("Sparks", canvasObj)->addComponent<ParticleBurst>();
    sparks->transform().setLocalPosition({250, 260, 0});
    sparks->settings().sprite = "ui/icon/star_on";
    sparks->settings().size = {24, 24};
    sparks->settings().gravity = {0, -200};

    auto shot = [&](const char* name) {
        Bitmap b;
        EXPECT_TRUE(renderer->screenshot(b));
        PngCodec::writeFile(std::filesystem::temp_directory_path() / (std::string("pd_anim_star_") + name + ".png"), b);
        return b;
    };
    eng.runFrames(1);  // t ~ 0: the star sits low, squashed
    const Bitmap low = shot("landing");
    eng.runSeconds(0.38);  // near the top of the hop
    const Bitmap high = shot("top");

    // Screen rows are y-down: the star's bone is 40 + 64 = 104 units up at landing (row 216),
    // about 90 more at the top of the hop (row ~126).
    EXPECT_GT(yellowPixels(low, 110, 170, 210, 260), 1500);
    EXPECT_GT(yellowPixels(high, 110, 80, 210, 170), 1500);
    EXPECT_LT(yellowPixels(high, 110, 230, 210, 260), 50);
    Screen::reset();
}
