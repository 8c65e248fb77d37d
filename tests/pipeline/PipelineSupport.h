// Helpers for the art pipeline tests: running the baker on a scratch folder and reading its pages.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pipeline_test {

namespace fs = std::filesystem;

// A fresh, empty folder under the system temp dir, removed when the object goes.
struct ScratchDir {
    explicit ScratchDir(const std::string& tag);
    ~ScratchDir();
    fs::path path;
};

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

fs::path svgbakeBinary();
fs::path fixtureArt();
RunResult runSvgbake(const std::vector<std::string>& args);

void writeFile(const fs::path& path, const std::string& text);
// An SVG canvas w x h units holding one opaque rectangle.
std::string rectSvg(int w, int h, int rx, int ry, int rw, int rh, const char* fill = "#3366cc");

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};
Pixels loadPng(const fs::path& path);

}  // namespace pipeline_test
