// Baker: walks the art folder, rasterises every SVG on all cores, trims and packs the sprites
// into atlas pages and writes atlas_N.png + atlas.json. Bad SVGs are reported and skipped.
#pragma once

#include <string>

namespace svgbake {

struct BakeOptions {
    std::string artDir;        // assets/art
    std::string outDir;        // e.g. build/baked
    double globalScale = 1.0;  // multiplies every sprite's scale (e.g. 2 for a high-density build)
    int jobs = 0;              // worker threads; 0 = one per core, at most 8
    bool force = false;        // bake even when the outputs look up to date
};

// Returns the process exit code: 0 when the manifest was written (bad SVGs only warn), 1 on fatal errors.
int bake(const BakeOptions& opts);

}  // namespace svgbake
