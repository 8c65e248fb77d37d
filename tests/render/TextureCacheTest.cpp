// TextureCache page loading: the quick page copy is preferred and a damaged one falls back to the
// PNG (logged with its path), idle pages leave the device and come back on the next draw, and a
// parallel preload uploads each page once.
#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixture.h"
#include "engine/Log.h"
#include "engine/render/AtlasPageFile.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {

// Remembers the first pixel of every texture it is given.
class PixelDevice : public RecordingRenderDevice {
public:
    TextureId createTexture(int w, int h, const uint8_t* rgba) override {
        firstPixels.push_back((uint32_t(rgba[0]) << 24) | (uint32_t(rgba[1]) << 16) | (uint32_t(rgba[2]) << 8) | rgba[3]);
        return RecordingRenderDevice::createTexture(w, h, rgba);
    }
    std::vector<uint32_t> firstPixels;
};

class TextureCacheTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Log::addSink(sink);
    }
    void TearDown() override {
        Log::removeSink(sink);
        RenderFixture::TearDown();
    }
    // page0.png is the fixture page (red at 0,0); each quick page is solid `rgba`.
    void writeQuickPage(const std::string& file, uint32_t rgba, int size = 64) {
        Bitmap b(size, size, rgba);
        std::string err;
        ASSERT_TRUE(AtlasPageFile::writeFile(dir / file, b.width, b.height, b.rgba.data(), &err)) << err;
    }
    void useManifest(const std::string& fastPages, int pageCount = 1) {
        std::string pages = "[";
        for (int i = 0; i < pageCount; ++i) pages += std::string(i ? "," : "") + "\"page0.png\"";
        pages += "]";
        std::string sprites;
        for (int i = 0; i < pageCount; ++i)
            sprites += std::string(i ? "," : "") + "\"s" + std::to_string(i) + "\":{\"page\":" + std::to_string(i) +
                       ",\"x\":0,\"y\":0,\"w\":8,\"h\":8}";
        const std::string text = "{\"version\":1,\"pages\":" + pages + ",\"fastPages\":" + fastPages +
                                 ",\"sprites\":{" + sprites + "}}";
        ASSERT_TRUE(atlas->loadFromText(text, dir, "cache test atlas"));
        cache.setAtlas(nullptr);
        cache.setAtlas(atlas.get());
    }

    std::shared_ptr<MemorySink> sink = std::make_shared<MemorySink>();
    PixelDevice device;
    TextureCache cache{&device};
};

}  // namespace

TEST_F(TextureCacheTest, QuickPageIsPreferredAndADamagedOneFallsBackToThePng) {
    writeQuickPage("good.pdpage", 0x11223344u);
    writeQuickPage("cut.pdpage", 0x55667788u);
    std::filesystem::resize_file(dir / "cut.pdpage", 30);
    struct Case {
        const char* fastPage;
        uint32_t pixel;      // first pixel uploaded
        const char* logged;  // nullptr: nothing logged
    };
    const Case cases[] = {
        {"good.pdpage", 0x11223344u, nullptr},
        {"cut.pdpage", 0xFF0000FFu, "cut.pdpage"},        // the PNG's red corner
        {"missing.pdpage", 0xFF0000FFu, "missing.pdpage"},
        {"", 0xFF0000FFu, nullptr},                        // no quick copy named: the PNG, quietly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fastPage);
        sink->clear();
        device.firstPixels.clear();
        useManifest(std::string("[\"") + c.fastPage + "\"]");
        const SpriteTexture t = cache.sprite("s0");
        EXPECT_FALSE(t.placeholder());
        EXPECT_EQ(t.pageWidth, 64);
        ASSERT_EQ(device.firstPixels.size(), 1u);
        EXPECT_EQ(device.firstPixels[0], c.pixel);
        if (c.logged) {
            EXPECT_TRUE(sink->contains(c.logged)) << "the broken quick page is named";
            EXPECT_TRUE(sink->contains("reading the PNG instead"));
        } else {
            EXPECT_TRUE(sink->lines.empty());
        }
        cache.sprite("s0");
        EXPECT_EQ(device.firstPixels.size(), 1u) << "decoded once";
    }
}

TEST_F(TextureCacheTest, IdlePagesLeaveTheDeviceAndComeBackWhenDrawnAgain) {
    writeQuickPage("q.pdpage", 0x11223344u);
    useManifest("[\"q.pdpage\",\"q.pdpage\"]", 2);
    cache.setPageIdleFrames(3);
    cache.sprite("s0");
    cache.sprite("s1");
    for (int f = 0; f < 10; ++f) {  // s0 drawn every frame, s1 never again
        cache.sprite("s0");
        cache.collectUnused();
    }
    EXPECT_EQ(cache.loadedPages(), std::vector<int>{0});
    EXPECT_EQ(device.liveTextures(), 1u);
    EXPECT_EQ(cache.pageBytes(), 64u * 64 * 4);
    EXPECT_FALSE(cache.sprite("s1").placeholder());
    EXPECT_EQ(cache.loadedPages(), (std::vector<int>{0, 1}));
    EXPECT_EQ(device.firstPixels.size(), 3u);

    // 0 keeps pages however long they go undrawn.
    cache.setPageIdleFrames(0);
    for (int f = 0; f < 50; ++f) cache.collectUnused();
    EXPECT_EQ(device.liveTextures(), 2u);
}

TEST_F(TextureCacheTest, ParallelPreloadUploadsEveryPageOnce) {
    writeQuickPage("q.pdpage", 0x11223344u);
    // Six quick pages and one PNG-only page (the last): both kinds in one preload.
    useManifest("[\"q.pdpage\",\"q.pdpage\",\"q.pdpage\",\"q.pdpage\",\"q.pdpage\",\"q.pdpage\",\"\"]", 7);
    for (int threads : {4, 0, 1}) {
        SCOPED_TRACE(threads);
        cache.setAtlas(nullptr);
        cache.setAtlas(atlas.get());
        device.firstPixels.clear();
        EXPECT_EQ(cache.preloadPages({0, 1, 2, 3, 4, 5, 6, 2, 42}, threads), 7);
        EXPECT_EQ(device.firstPixels.size(), 7u);
        EXPECT_EQ(std::count(device.firstPixels.begin(), device.firstPixels.end(), 0xFF0000FFu), 1);
        EXPECT_EQ(cache.pagesLoaded(), 7u);
        EXPECT_EQ(device.liveTextures(), 7u);
        for (int i = 0; i < 7; ++i) EXPECT_FALSE(cache.sprite("s" + std::to_string(i)).placeholder());
        EXPECT_EQ(device.firstPixels.size(), 7u) << "drawing after a preload decodes nothing";
    }
    EXPECT_TRUE(sink->lines.empty());
}
