#include "Baker.h"

#include "AtlasPacker.h"
#include "BakeConfig.h"
#include "Image.h"
#include "SvgRaster.h"
#include "engine/render/AtlasPageFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace svgbake {
namespace {

constexpr int kMaxPage = 2048;
constexpr int kDollPageWidth = 512;
constexpr int kExtrude = 1;  // edge pixels repeated around each sprite
constexpr int kPadding = 1;  // transparent pixels beyond the extrusion
constexpr int kMargin = kExtrude + kPadding;

struct Source {
    std::string name;  // path under the art folder without ".svg", '/'-separated
    fs::path path;
};

struct Baked {
    bool ok = false;
    Image pixels;                   // trimmed content
    int ox = 0, oy = 0, ow = 0, oh = 0;
    double downscale = 1.0;         // < 1 when shrunk to fit a page
    SpriteSettings settings;
    double scale = 1.0;             // pixels per SVG unit actually used
};

void runParallel(int count, int jobs, const std::function<void(int)>& work) {
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    const int n = std::max(1, std::min(jobs, count));
    for (int t = 0; t < n; ++t)
        pool.emplace_back([&] {
            for (int i = next++; i < count; i = next++) work(i);
        });
    for (auto& th : pool) th.join();
}

std::vector<Source> findSources(const fs::path& artDir) {
    std::vector<Source> out;
    for (const auto& entry : fs::recursive_directory_iterator(artDir, fs::directory_options::follow_directory_symlink)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        std::string rel = fs::relative(entry.path(), artDir).generic_string();
        rel.resize(rel.size() - 4);
        out.push_back({rel, entry.path()});
    }
    std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.name < b.name; });
    return out;
}

std::string groupOf(const std::string& name) {
    auto slash = name.find('/');
    return slash == std::string::npos ? std::string("misc") : name.substr(0, slash);
}

// Which sprites share pages: a screen decodes every page it draws a sprite from, so sprites that
// show together are packed together. "group:set"; the manifest records the group alone.
//   doll:skin   the skin tones (one is always worn)
//   doll:base   the bare arm and item 00 of every category (the default look)
//   doll        every other doll layer
//   icon:<cat>  a catalogue tab's icons (one tab shows at a time)
//   deco:<kind> backgrounds, stickers, furniture... (one catalogue at a time)
//   ui:loading  the loading backdrops; ui:avatar avatars and frames; ui:battle the battle's
//               countdown, dance and result pictures; ui everything else
std::string packSetOf(const std::string& name) {
    const std::string group = groupOf(name);
    const auto first = name.find('/');
    const auto second = first == std::string::npos ? std::string::npos : name.find('/', first + 1);
    if (second == std::string::npos) return group;
    const std::string sub = name.substr(first + 1, second - first - 1);
    const std::string leaf = name.substr(second + 1);
    auto endsWith = [&](const char* tail) {
        const std::string t(tail);
        return leaf.size() >= t.size() && leaf.compare(leaf.size() - t.size(), t.size(), t) == 0;
    };
    if (group == "doll") {
        if (sub == "skin") return "doll:skin";
        if (endsWith("_00") || leaf == "arm_default") return "doll:base";
        return "doll";
    }
    if (group == "icon" || group == "deco") return group + ":" + sub;
    if (group == "ui") {
        if (sub == "loading") return "ui:loading";
        if (sub == "avatar" || sub == "frame") return "ui:avatar";
        if (sub == "dance" || sub == "countdown" || sub == "result") return "ui:battle";
    }
    return group;
}

// Everything that decides the output besides file contents: options and the list of sprites.
std::string inputSignature(const BakeOptions& opts, const std::vector<Source>& sources) {
    std::ostringstream s;
    s << "svgbake 3 scale=" << opts.globalScale << "\n";
    for (const Source& src : sources) s << src.name << "\n";
    return s.str();
}

bool upToDate(const BakeOptions& opts, const std::vector<Source>& sources, const fs::path& configPath,
              const std::string& signature) {
    std::error_code ec;
    const fs::path manifest = fs::path(opts.outDir) / "atlas.json";
    const auto outTime = fs::last_write_time(manifest, ec);
    if (ec) return false;
    std::ifstream sig(fs::path(opts.outDir) / ".svgbake-inputs");
    std::stringstream old;
    old << sig.rdbuf();
    if (old.str() != signature) return false;
    auto newer = [&](const fs::path& p) {
        std::error_code e;
        auto t = fs::last_write_time(p, e);
        return !e && t > outTime;
    };
    if (newer(configPath) || newer(fs::read_symlink("/proc/self/exe", ec))) return false;
    return std::none_of(sources.begin(), sources.end(), [&](const Source& s) { return newer(s.path); });
}

// Rasterises one sprite, trims it (unless it is a nine-slice) and shrinks it to fit a page.
Baked bakeOne(const Source& src, const SpriteSettings& settings, double globalScale) {
    Baked b;
    b.settings = settings;
    b.scale = settings.scale * globalScale;
    const int limit = kMaxPage - 2 * kMargin;
    for (int attempt = 0; attempt < 4; ++attempt) {
        RasterResult r = rasterSvgFile(src.path.string(), b.scale * b.downscale);
        if (!r.ok()) {
            std::fprintf(stderr, "svgbake: %s: %s\n", src.path.string().c_str(), r.error.c_str());
            return b;
        }
        Rect keep{0, 0, r.image.width, r.image.height};
        if (!settings.hasBorder()) {
            keep = opaqueBounds(r.image);
            if (keep.w == 0) keep = {0, 0, 1, 1};  // nothing visible: a single transparent pixel
        }
        if (keep.w > limit || keep.h > limit) {
            b.downscale *= std::min(double(limit) / keep.w, double(limit) / keep.h) * 0.995;
            continue;
        }
        b.ox = keep.x;
        b.oy = keep.y;
        b.ow = r.image.width;
        b.oh = r.image.height;
        b.pixels = crop(r.image, keep);
        bleedColours(b.pixels, 2);
        b.ok = true;
        if (b.downscale < 1.0)
            std::fprintf(stderr, "svgbake: %s: larger than a %d page, baked at %.3f of its size\n",
                         src.path.string().c_str(), kMaxPage, b.downscale);
        return b;
    }
    std::fprintf(stderr, "svgbake: %s: could not shrink it to fit a page\n", src.path.string().c_str());
    return b;
}

nlohmann::json spriteJson(const Baked& b, const Placement& p) {
    nlohmann::json j;
    j["page"] = p.page;
    j["x"] = p.x;
    j["y"] = p.y;
    j["w"] = b.pixels.width;
    j["h"] = b.pixels.height;
    j["ox"] = b.ox;
    j["oy"] = b.oy;
    j["ow"] = b.ow;
    j["oh"] = b.oh;
    j["pivot"] = {b.settings.pivot[0], b.settings.pivot[1]};
    const double px = b.scale * b.downscale;
    // Pixels per SVG unit: the reader draws the sprite at 1/scale (and 1/downscale) of its pixels,
    // so a background baked at half density still covers the whole screen.
    if (b.scale != 1.0) j["scale"] = b.scale;
    j["border"] = nlohmann::json::array();
    for (double v : b.settings.border) j["border"].push_back(static_cast<int>(std::lround(v * px)));
    if (b.downscale < 1.0) j["downscale"] = b.downscale;
    return j;
}

bool writeText(const fs::path& path, const std::string& text) {
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        if (!(out << text)) return false;
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    return !ec;
}

}  // namespace

int bake(const BakeOptions& opts) {
    const auto start = std::chrono::steady_clock::now();
    const fs::path artDir(opts.artDir), outDir(opts.outDir);
    const bool haveArt = fs::is_directory(artDir);
    if (!haveArt)
        std::fprintf(stderr, "svgbake: %s: no art folder, writing an empty atlas\n", opts.artDir.c_str());
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "svgbake: %s: cannot create: %s\n", opts.outDir.c_str(), ec.message().c_str());
        return 1;
    }

    const std::vector<Source> sources = haveArt ? findSources(artDir) : std::vector<Source>{};
    const fs::path configPath = artDir / "bake.json";
    const std::string signature = inputSignature(opts, sources);
    if (!opts.force && upToDate(opts, sources, configPath, signature)) {
        std::printf("svgbake: %s is up to date (%zu SVGs)\n", opts.outDir.c_str(), sources.size());
        return 0;
    }

    BakeConfig config;
    std::string configError;
    if (!config.load(configPath.string(), configError))
        std::fprintf(stderr, "svgbake: %s: %s (baking with default settings)\n", configPath.string().c_str(),
                     configError.c_str());

    int jobs = opts.jobs > 0 ? opts.jobs : std::min(8, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<Baked> baked(sources.size());
    runParallel(static_cast<int>(sources.size()), jobs, [&](int i) {
        const Source& src = sources[static_cast<std::size_t>(i)];
        baked[static_cast<std::size_t>(i)] = bakeOne(src, config.settingsFor(src.name), opts.globalScale);
    });

    std::vector<int> kept;
    std::vector<PackItem> items;
    for (std::size_t i = 0; i < baked.size(); ++i) {
        if (!baked[i].ok) continue;
        kept.push_back(static_cast<int>(i));
        items.push_back({baked[i].pixels.width, baked[i].pixels.height, packSetOf(sources[i].name)});
    }
    // Doll layers go on narrow pages: a doll decodes only the pages of what it wears, so the
    // smaller each page, the less of the wardrobe a screen holds that it does not show.
    PackResult packed = packAtlas(items, kMargin, [](const std::string& set) {
        if (set == "doll") return std::make_pair(kDollPageWidth, kMaxPage);
        return std::make_pair(kMaxPage, kMaxPage);
    });
    if (!packed.error.empty()) {
        std::fprintf(stderr, "svgbake: packing failed: %s\n", packed.error.c_str());
        return 1;
    }

    // Compose and write every page on its own thread.
    std::atomic<bool> writeFailed{false};
    runParallel(static_cast<int>(packed.pages.size()), jobs, [&](int page) {
        const PageSize& size = packed.pages[static_cast<std::size_t>(page)];
        Image img(size.w, size.h);
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const Placement& p = packed.placements[k];
            if (p.page == page) blitExtruded(img, baked[static_cast<std::size_t>(kept[k])].pixels, p.x, p.y, kExtrude);
        }
        const fs::path file = outDir / ("atlas_" + std::to_string(page) + ".png");
        std::string err;
        if (!writePng(file.string(), img, err)) {
            std::fprintf(stderr, "svgbake: %s: %s\n", file.string().c_str(), err.c_str());
            writeFailed = true;
        }
        // The same pixels in the quick-loading form the game reads (the PNG is for people and tools).
        const fs::path quick = outDir / ("atlas_" + std::to_string(page) + ".pdpage");
        if (!engine::AtlasPageFile::writeFile(quick, img.width, img.height, img.pixels.data(), &err)) {
            std::fprintf(stderr, "svgbake: %s\n", err.c_str());
            writeFailed = true;
        }
    });
    if (writeFailed) return 1;

    nlohmann::json manifest;
    manifest["version"] = 1;
    manifest["pages"] = nlohmann::json::array();
    manifest["pageGroups"] = nlohmann::json::array();
    manifest["pageSizes"] = nlohmann::json::array();
    manifest["fastPages"] = nlohmann::json::array();
    for (std::size_t p = 0; p < packed.pages.size(); ++p) {
        manifest["pages"].push_back("atlas_" + std::to_string(p) + ".png");
        manifest["fastPages"].push_back("atlas_" + std::to_string(p) + ".pdpage");
        const std::string& set = packed.pages[p].group;
        manifest["pageGroups"].push_back(set.substr(0, set.find(':')));
        manifest["pageSizes"].push_back({packed.pages[p].w, packed.pages[p].h});
    }
    manifest["sprites"] = nlohmann::json::object();
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const std::size_t i = static_cast<std::size_t>(kept[k]);
        manifest["sprites"][sources[i].name] = spriteJson(baked[i], packed.placements[k]);
    }
    // Pages left over from an earlier, bigger bake would only confuse a reader.
    for (std::size_t p = packed.pages.size();; ++p) {
        const fs::path stale = outDir / ("atlas_" + std::to_string(p) + ".png");
        const bool hadPage = fs::remove(stale, ec);
        const bool hadQuick = fs::remove(outDir / ("atlas_" + std::to_string(p) + ".pdpage"), ec);
        if (!hadPage && !hadQuick) break;
    }
    if (!writeText(outDir / "atlas.json", manifest.dump()) || !writeText(outDir / ".svgbake-inputs", signature)) {
        std::fprintf(stderr, "svgbake: %s: cannot write the manifest\n", (outDir / "atlas.json").string().c_str());
        return 1;
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("svgbake: baked %zu sprites (%zu skipped) into %zu pages in %lld ms on %d threads\n", kept.size(),
                sources.size() - kept.size(), packed.pages.size(), static_cast<long long>(ms), jobs);
    return 0;
}

}  // namespace svgbake
