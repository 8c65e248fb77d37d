// PNG encode/decode: exact round trip of RGBA pixels, and errors (not crashes) for bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/PngCodec.h"

using namespace engine;

namespace {

TEST(PngCodec, RoundTripKeepsEveryPixelAndAlpha) {
    Bitmap b(37, 23);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            b.setPixel(x, y, (uint32_t(x * 7) << 24) | (uint32_t(y * 11) << 16) | (uint32_t(x ^ y) << 8) | uint32_t((x + y) * 5));
    for (int level : {1, 9}) {
        const auto bytes = PngCodec::encode(b, level);
        ASSERT_GT(bytes.size(), 8u);
        EXPECT_EQ(bytes[1], 'P');
        const PngResult r = PngCodec::decode(bytes);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.image.width, 37);
        EXPECT_EQ(r.image.height, 23);
        EXPECT_EQ(r.image.rgba, b.rgba);
    }
    const auto path = std::filesystem::temp_directory_path() / "pd_png_roundtrip.png";
    std::string err;
    ASSERT_TRUE(PngCodec::writeFile(path, b, &err)) << err;
    const PngResult f = PngCodec::readFile(path);
    ASSERT_TRUE(f.ok) << f.error;
    EXPECT_EQ(f.image.rgba, b.rgba);
    std::filesystem::remove(path);
}

// A photo-sized picture is compressed in bands on several threads: the joined stream must still
// decode to the same pixels and carry the checksum of the whole picture (viewers reject a PNG
// whose zlib checksum is wrong even when their own decoder would not notice).
TEST(PngCodec, BandedFastEncodingKeepsPixelsAndTheWholeChecksum) {
    Bitmap b(301, 777);
    uint32_t seed = 12345;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Flat runs (which become matches) mixed with noise (literals).
            b.setPixel(x, y, (x / 40 + y / 50) % 3 == 0 ? 0x336699FFu : (seed | 0xFFu));
        }
    const auto bytes = PngCodec::encode(b, 1);
    const PngResult r = PngCodec::decode(bytes);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.image.rgba, b.rgba);

    // The last four bytes of the IDAT data are the Adler-32 of the filtered rows (Sub filter).
    size_t at = 8, idatEnd = 0;
    while (at + 8 <= bytes.size()) {
        const uint32_t len = uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
        if (std::string(bytes.begin() + long(at) + 4, bytes.begin() + long(at) + 8) == "IDAT") idatEnd = at + 8 + len;
        at += 12 + len;
    }
    ASSERT_GT(idatEnd, 4u);
    const uint32_t stored = uint32_t(bytes[idatEnd - 4]) << 24 | uint32_t(bytes[idatEnd - 3]) << 16 |
                            uint32_t(bytes[idatEnd - 2]) << 8 | bytes[idatEnd - 1];
    uint32_t a = 1, s2 = 0;
    const size_t stride = size_t(b.width) * 4;
    for (int y = 0; y < b.height; ++y) {
        const uint8_t* row = &b.rgba[size_t(y) * stride];
        a = (a + 1) % 65521;  // the filter byte
        s2 = (s2 + a) % 65521;
        for (size_t i = 0; i < stride; ++i) {
            a = (a + uint8_t(row[i] - (i >= 4 ? row[i - 4] : 0))) % 65521;
            s2 = (s2 + a) % 65521;
        }
    }
    EXPECT_EQ(stored, (s2 << 16) | a);
}

TEST(PngCodec, BadInputGivesAnErrorNamingTheSource) {
    const std::vector<uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    PngResult r = PngCodec::decode(garbage, "photo_3.png");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("photo_3.png"), std::string::npos);
    EXPECT_TRUE(r.image.empty());

    // A real PNG cut in half.
    auto bytes = PngCodec::encode(Bitmap(64, 64, 0x123456FF));
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(PngCodec::decode(bytes, "cut").ok);

    EXPECT_FALSE(PngCodec::decode(nullptr, 0, "nothing").ok);
    const PngResult missing = PngCodec::readFile("/nonexistent/dir/x.png");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("/nonexistent/dir/x.png"), std::string::npos);

    std::string err;
    EXPECT_FALSE(PngCodec::writeFile("/nonexistent/dir/y.png", Bitmap(2, 2), &err));
    EXPECT_NE(err.find("y.png"), std::string::npos);
    EXPECT_FALSE(PngCodec::writeFile("/tmp/empty.png", Bitmap(), &err));
}

}  // namespace
