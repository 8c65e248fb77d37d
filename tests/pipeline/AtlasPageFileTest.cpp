// The quick-loading page format: pixels come back exactly, whichever encoding the writer picked,
// and damaged files are refused with the file named instead of giving garbage pixels.
#include "PipelineSupport.h"

#include "engine/render/AtlasPageFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>

using engine::AtlasPageFile;
using engine::Bitmap;
using namespace pipeline_test;

namespace {

// Puts four bytes together lowest first, so 40, 0, 0, 0 reads as 40. The buffer must hold at least
// four bytes from the given offset.
uint32_t u32At(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 3]) << 24);
}

struct PageCase {
    const char* name;
    int w, h;
    std::function<void(Bitmap&)> paint;
    uint32_t encoding;  // what the writer should pick
};

}  // namespace

TEST(AtlasPageFile, PixelsRoundTripExactlyInEitherEncoding) {
    // In this table 1 is the run encoding and 0 the plain one. 2048 equal clear pixels shrink to
    // runs, while noise and a single pixel gain nothing from them.
    const PageCase cases[] = {
        {"all transparent", 64, 32, [](Bitmap&) {}, 1},
        {"1x1 opaque", 1, 1, [](Bitmap& b) { b.setPixel(0, 0, 0x12345678u); }, 0},
        {"noise", 33, 17,
         [](Bitmap& b) {
             // The fixed seed repeats the same noise on each run, which keeps the expected
             // encoding stable.
             std::mt19937 rng(7);
             for (auto& v : b.rgba) v = uint8_t(rng());
         },
         0},
        // Repeats of 3 stay literal, 4 and more become runs; runs of a colour other than clear.
        {"sprite on clear page", 40, 40,
         [](Bitmap& b) {
             for (int y = 5; y < 20; ++y)
                 for (int x = 3; x < 30; ++x) b.setPixel(x, y, 0xE0457BFFu);
             // Three equal pixels and then four lie on the two sides of the run threshold, and the
             // single white pixel in the last corner makes the page end on something other than a
             // clear run.
             for (int x = 0; x < 3; ++x) b.setPixel(x, 30, 0x0000FFFFu);
             for (int x = 10; x < 14; ++x) b.setPixel(x, 31, 0x00FF00FFu);
             b.setPixel(39, 39, 0xFFFFFFFFu);
         },
         1},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap page(c.w, c.h, 0);
        c.paint(page);
        const std::vector<uint8_t> bytes = AtlasPageFile::encode(page);
        // The size is checked first because u32At needs bytes 16 to 19 to be there when it reads
        // the encoding field.
        ASSERT_GE(bytes.size(), AtlasPageFile::kHeaderBytes);
        EXPECT_EQ(u32At(bytes, 16), c.encoding);
        const auto r = AtlasPageFile::decode(bytes.data(), bytes.size(), c.name);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.image.width, c.w);
        EXPECT_EQ(r.image.height, c.h);
        EXPECT_TRUE(r.image.rgba == page.rgba);
    }
}

TEST(AtlasPageFile, FileReadsReuseTheBitmapAndRefuseDamage) {
    ScratchDir dir("pdpage");
    Bitmap page(16, 16, 0);
    for (int x = 0; x < 16; ++x) page.setPixel(x, 3, 0x336699FFu);
    page.setPixel(5, 9, 0x01020304u);
    std::string err;
    ASSERT_TRUE(AtlasPageFile::writeFile(dir.path / "good.pdpage", page.width, page.height, page.rgba.data(), &err))
        << err;

    // Reading page after page into one bitmap gives each page exactly.
    Bitmap into(16, 16, 0xFFFFFFFFu);
    // The bitmap starts opaque white, so a pixel the reader failed to write would differ from the
    // page.
    ASSERT_TRUE(AtlasPageFile::readFile(dir.path / "good.pdpage", into, err)) << err;
    EXPECT_TRUE(into.rgba == page.rgba);

    const std::vector<uint8_t> good = AtlasPageFile::encode(page);
    struct Damage {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> apply;
        const char* reason;
    };
    // The edits hit known header bytes: 0 is in the magic, 4 in the version, 8 in the width and 16
    // in the encoding. Width 17 claims 17 x 16 = 272 pixels while the runs still hold 256, so the
    // complaint is about the runs.
    const Damage damages[] = {
        {"bad magic", [](auto& b) { b[0] = 'X'; }, "bad magic"},
        {"newer version", [](auto& b) { b[4] = 9; }, "version"},
        {"cut in the runs", [](auto& b) { b.resize(b.size() - 6); }, "cut off"},
        {"trailing bytes", [](auto& b) { b.push_back(0); }, "after the pixels"},
        {"header too short", [](auto& b) { b.resize(10); }, "too short"},
        {"page claims to be wider", [](auto& b) { b[8] = 17; }, "runs"},
        {"unknown encoding", [](auto& b) { b[16] = 7; }, "encoding"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        std::vector<uint8_t> bytes = good;
        d.apply(bytes);
        const fs::path file = dir.path / "damaged.pdpage";
        {
            // The stream lives in its own block so that it is closed and its bytes are in the file
            // before readFile opens it.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        const auto r = AtlasPageFile::readFile(file);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(file.string()), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(d.reason), std::string::npos) << r.error;
    }
    const auto missing = AtlasPageFile::readFile(dir.path / "none.pdpage");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("cannot open"), std::string::npos);
}
