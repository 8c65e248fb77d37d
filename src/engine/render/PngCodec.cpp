/*
 * Converts between RGBA bitmaps and PNG bytes, in memory or through files. Encoding takes the fast
 * writer for levels up to 3 and stb's deflate above that. The file functions wrap the in-memory
 * ones: readFile loads the whole file and decodes it, writeFile encodes first and then writes. stb
 * is compiled in here as static functions without its stdio part, so file access goes through
 * streams.
 */
#include "engine/render/PngCodec.h"

#include "engine/render/FastPngWriter.h"

#include <fstream>
#include <iterator>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

namespace {
// Write callback for stb; ctx is the output vector that encode() passes in.
void appendBytes(void* ctx, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(ctx);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<uint8_t> PngCodec::encode(const Bitmap& image, int compressionLevel) {
    std::vector<uint8_t> out;
    // Both encoders work from width * height * 4 bytes, so a shorter buffer is refused; 2x2 needs
    // 16. The cast makes the product size_t rather than int. An empty result is how failure is
    // reported.
    if (image.empty() || image.rgba.size() < size_t(image.width) * image.height * 4) return out;
    if (compressionLevel <= 3) return encodePngFast(image);
    // stb's write level is a process-wide setting; we only ever write from the main thread.
    stbi_write_png_compression_level = std::clamp(compressionLevel, 1, 9);
    // The last argument is the row stride: rows are packed with no padding.
    stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4);
    return out;
}

PngResult PngCodec::decode(const uint8_t* data, size_t size, const std::string& source) {
    PngResult r;
    if (!data || size == 0) {
        r.error = source + ": empty data";
        return r;
    }
    int w = 0, h = 0, comp = 0;
    // The 4 makes stb deliver RGBA whatever the file holds; comp receives the file's own channel
    // count and isn't needed.
    stbi_uc* px = stbi_load_from_memory(data, int(size), &w, &h, &comp, 4);
    if (!px) {
        const char* why = stbi_failure_reason();
        r.error = source + ": not a readable PNG (" + (why ? why : "unknown") + ")";
        return r;
    }
    r.image.width = w;
    r.image.height = h;
    // The pixels are copied into the bitmap before stb's buffer is freed.
    r.image.rgba.assign(px, px + size_t(w) * h * 4);
    stbi_image_free(px);
    r.ok = true;
    return r;
}

PngResult PngCodec::readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        PngResult r;
        r.error = path.string() + ": cannot open";
        return r;
    }
    // The extra parentheses around the first iterator stop this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes, path.string());
}

bool PngCodec::writeFile(const std::filesystem::path& path, const Bitmap& image, std::string* error,
                         int compressionLevel) {
    // Encoding comes before the file is opened, so an empty image doesn't truncate an existing
    // file.
    const auto bytes = encode(image, compressionLevel);
    if (bytes.empty()) {
        if (error) *error = path.string() + ": nothing to encode (empty image)";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()))) {
        if (error) *error = path.string() + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace engine
