/*
 * Runs the svgbake program as a child process and gives tests what they need around it: scratch
 * folders, small SVG inputs and decoded PNG pixels. A baking test can create a ScratchDir, fill it
 * with writeFile and rectSvg, bake it through runSvgbake and read the pages with loadPng. Failures
 * come back in the result, as a non-zero exit code or as Pixels without data, so callers must
 * check.
 */
#include "PipelineSupport.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace pipeline_test {

ScratchDir::ScratchDir(const std::string& tag) {
    std::random_device rd;
    path = fs::temp_directory_path() / ("pd_pipeline_" + tag + "_" + std::to_string(rd()));
    fs::remove_all(path);
    fs::create_directories(path);
}

ScratchDir::~ScratchDir() {
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(path, ec);
}

fs::path svgbakeBinary() { return fs::path(PD_BAKED_ASSETS).parent_path() / "tools" / "svgbake" / "svgbake"; }

fs::path fixtureArt() { return fs::path(PD_SOURCE_DIR) / "tests" / "pipeline" / "fixtures" / "art"; }

RunResult runSvgbake(const std::vector<std::string>& args) {
    // Process id plus counter give each call its own log file, even when test programs run at
    // once.
    static int counter = 0;
    const fs::path log = fs::temp_directory_path() / ("pd_svgbake_" + std::to_string(::getpid()) + "_" +
                                                      std::to_string(counter++) + ".log");
    std::string cmd = "'" + svgbakeBinary().string() + "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " > '" + log.string() + "' 2>&1";
    RunResult r;
    const int status = std::system(cmd.c_str());
    // A child ended by a signal gives -1, which no normal exit code equals.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream ss;
    ss << in.rdbuf();
    r.output = ss.str();
    fs::remove(log);
    return r;
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::string rectSvg(int w, int h, int rx, int ry, int rw, int rh, const char* fill) {
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << w << ' ' << h << "\">"
      << "<rect x=\"" << rx << "\" y=\"" << ry << "\" width=\"" << rw << "\" height=\"" << rh << "\" fill=\"" << fill
      << "\"/></svg>";
    return s.str();
}

Pixels loadPng(const fs::path& path) {
    Pixels p;
    int comp = 0;
    // The 4 asks for RGBA whatever the file holds, matching the four bytes per pixel in
    // Pixels::at.
    unsigned char* data = stbi_load(path.string().c_str(), &p.width, &p.height, &comp, 4);
    if (!data) return p;
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
}

}  // namespace pipeline_test
