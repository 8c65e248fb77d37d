// svgbake command line:
//   svgbake --render in.svg out.png [--scale s]      preview one SVG as a PNG
//   svgbake --bake <art dir> <out dir> [--scale s] [--jobs n] [--force]
//                                                    bake every SVG into atlas pages + atlas.json
#include "Baker.h"
#include "SvgRaster.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage:\n"
                 "  svgbake --render in.svg out.png [--scale s]\n"
                 "  svgbake --bake <art dir> <out dir> [--scale s] [--jobs n] [--force]\n");
    return 2;
}

int render(const std::string& in, const std::string& out, double scale) {
    // Failures go to stderr with the path they concern, input here and output below, and exit with
    // 1; usage errors exit with 2.
    svgbake::RasterResult r = svgbake::rasterSvgFile(in, scale);
    if (!r.ok()) {
        std::fprintf(stderr, "svgbake: %s: %s\n", in.c_str(), r.error.c_str());
        return 1;
    }
    std::string err;
    if (!svgbake::writePng(out, r.image, err)) {
        std::fprintf(stderr, "svgbake: %s: %s\n", out.c_str(), err.c_str());
        return 1;
    }
    std::printf("svgbake: %s -> %s (%dx%d px, %g x %g units)\n", in.c_str(), out.c_str(), r.image.width,
                r.image.height, r.unitsW, r.unitsH);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    svgbake::configurePngWriter();
    std::vector<std::string> positional;
    std::string mode;
    svgbake::BakeOptions opts;
    bool scaleGiven = false;
    double scale = 1.0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--render" || a == "--bake") {
            mode = a;
        } else if (a == "--scale" && i + 1 < argc) {
            // Taking the value here lets "--scale -1" reach the range check below instead of being
            // read as an option. A trailing "--scale" without a value falls through to the usage
            // text.
            scale = std::atof(argv[++i]);
            scaleGiven = true;
        } else if (a == "--jobs" && i + 1 < argc) {
            opts.jobs = std::atoi(argv[++i]);
        } else if (a == "--force") {
            opts.force = true;
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else {
            positional.push_back(a);
        }
    }
    // atof gives 0 for text that is no number, so that is rejected here too. The negated form also
    // catches NaN, which "scale <= 0" would let through.
    if (!(scale > 0)) {
        std::fprintf(stderr, "svgbake: --scale must be positive\n");
        return 2;
    }
    // The mode is checked only after all arguments are read, so options and paths may come in any
    // order. If both modes are given, the last one wins.
    if (mode == "--render" && positional.size() == 2) return render(positional[0], positional[1], scale);
    if (mode == "--bake" && positional.size() == 2) {
        opts.artDir = positional[0];
        opts.outDir = positional[1];
        if (scaleGiven) opts.globalScale = scale;
        return svgbake::bake(opts);
    }
    return usage();
}
