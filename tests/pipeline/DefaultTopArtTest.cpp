// The default top (shirt item 0) is part of every new look and stays on under dresses and
// coats, so its art must hide under each of them: under a dress nothing of it shows at all;
// under a coat it shows only in the coat's open front (a coat row with the top between its two
// panels) and below a short coat's hem, never beside the coat, above its collar or at the arms.
#include "PipelineSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace pipeline_test;

namespace {

constexpr double kScale = 0.5;  // 300 x 600 pixels for the 600 x 1200 doll canvas
constexpr int kHemRows = 4;

Pixels renderLayer(const ScratchDir& dir, const std::string& category, int item) {
    char name[64];
    std::snprintf(name, sizeof name, "%s_%02d", category.c_str(), item);
    const fs::path svg = fs::path(PD_SOURCE_ASSETS) / "art" / "doll" / category / (std::string(name) + ".svg");
    const fs::path png = dir.path / (std::string(name) + ".png");
    const RunResult r = runSvgbake({"--render", svg.string(), png.string(), "--scale", std::to_string(kScale)});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return loadPng(png);
}

int itemCount(const std::string& category) {
    int n = 0;
    char name[64];
    for (;; ++n) {
        std::snprintf(name, sizeof name, "%s_%02d.svg", category.c_str(), n);
        if (!fs::exists(fs::path(PD_SOURCE_ASSETS) / "art" / "doll" / category / name)) return n;
    }
}

bool seen(const Pixels& p, int x, int y) { return p.at(x, y)[3] > 24; }
bool covers(const Pixels& p, int x, int y) { return p.at(x, y)[3] >= 250; }

}  // namespace

TEST(DefaultTopArt, HidesUnderEveryDressAndInsideEveryCoat) {
    ScratchDir dir("default_top");
    const Pixels top = renderLayer(dir, "insideshirt", 0);
    ASSERT_GT(top.width, 0);

    const int dresses = itemCount("dress"), coats = itemCount("outcoat");
    ASSERT_GT(dresses, 0);
    ASSERT_GT(coats, 0);
    for (int d = 0; d < dresses; ++d) {
        const Pixels dress = renderLayer(dir, "dress", d);
        ASSERT_EQ(dress.width, top.width);
        int shown = 0;
        for (int y = 0; y < top.height; ++y)
            for (int x = 0; x < top.width; ++x)
                if (seen(top, x, y) && !covers(dress, x, y)) ++shown;
        EXPECT_EQ(shown, 0) << "dress " << d << ": pixels of the default top show";
    }
    for (int c = 0; c < coats; ++c) {
        const Pixels coat = renderLayer(dir, "outcoat", c);
        ASSERT_EQ(coat.width, top.width);
        // The lowest rows of a coat round off into its hem; above them the coat spans the body.
        int hem = 0;
        for (int y = 0; y < coat.height; ++y)
            for (int x = 0; x < coat.width; ++x)
                if (covers(coat, x, y)) hem = y;
        int outside = 0;
        for (int y = 0; y <= hem - kHemRows; ++y)
            for (int x = 0; x < top.width; ++x) {
                if (!seen(top, x, y) || covers(coat, x, y)) continue;
                bool left = false, right = false;  // coat panels on both sides: the open front
                for (int i = 0; i < x && !left; ++i) left = covers(coat, i, y);
                for (int i = x + 1; i < coat.width && !right; ++i) right = covers(coat, i, y);
                if (!left || !right) ++outside;
            }
        EXPECT_EQ(outside, 0) << "coat " << c << ": the default top shows beside or above the coat";
    }
}
