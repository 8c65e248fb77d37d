// PNG encode/decode: exact round trip of RGBA pixels, and errors (not crashes) for bad input.
#include <gtest/gtest.h>

#include <filesystem>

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
