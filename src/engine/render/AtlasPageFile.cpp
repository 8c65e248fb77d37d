/*
 * Packs RGBA pixels behind a fixed header and reads them back from memory or a file. The encoder
 * builds the runs first and falls back to raw bytes when they save nothing. Both readers share
 * readHeader, which limits the page size before a pixel buffer is allocated. Runs then go through
 * decodePayload, while raw pixels from a file land directly in the bitmap. A page is accepted only
 * if its payload fills it exactly, with no bytes left over.
 */
#include "engine/render/AtlasPageFile.h"

#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr uint32_t kMagic = 0x47504450u;  // "PDPG" read as a little-endian u32
constexpr uint32_t kVersion = 1;
constexpr uint32_t kRunFlag = 0x80000000u;
// The low 31 bits: both the largest count one token can hold and the mask that strips the run
// flag.
constexpr uint32_t kMaxCount = 0x7fffffffu;
// A run costs 8 bytes, plus 4 to reopen a literal span after it. Three pixels take 12 bytes either
// way, so four is the first length that gains.
constexpr size_t kMinRun = 4;  // shorter repeats stay inside literal spans

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    // Shifting writes the low byte first whatever the byte order of the host.
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
uint32_t getU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint32_t pixelAt(const uint8_t* rgba, size_t i) {
    uint32_t v;
    // Copied because rgba need not be aligned for a u32. The value is only compared for equality,
    // so host byte order does not matter.
    std::memcpy(&v, rgba + i * 4, 4);
    return v;
}

// Tokens: a u32 count; with the top bit set one pixel follows that repeats `count` times,
// otherwise `count` literal pixels follow.
std::vector<uint8_t> encodeRuns(const uint8_t* rgba, size_t pixels) {
    std::vector<uint8_t> out;
    out.reserve(pixels);
    size_t literalStart = 0, i = 0;
    // Writes the pixels still waiting, up to end. An empty range writes no token, which matters
    // because the decoder refuses a count of zero.
    auto flushLiterals = [&](size_t end) {
        while (literalStart < end) {
            const size_t n = std::min<size_t>(end - literalStart, kMaxCount);
            putU32(out, uint32_t(n));
            out.insert(out.end(), rgba + literalStart * 4, rgba + (literalStart + n) * 4);
            literalStart += n;
        }
    };
    // For the pixels A B C C C C C D, A and B wait as literals until the run of five is found. The
    // output is a literal token (4 + 8 bytes), a run (8) and a final literal for D (4 + 4): 28
    // bytes instead of 32.
    while (i < pixels) {
        const uint32_t v = pixelAt(rgba, i);
        size_t j = i + 1;
        while (j < pixels && j - i < kMaxCount && pixelAt(rgba, j) == v) ++j;
        if (j - i >= kMinRun) {
            flushLiterals(i);
            putU32(out, kRunFlag | uint32_t(j - i));
            out.insert(out.end(), rgba + i * 4, rgba + i * 4 + 4);
            literalStart = j;
        }
        // After a short repeat literalStart stays behind, so those pixels join the waiting span.
        i = j;
    }
    flushLiterals(pixels);
    return out;
}

bool decodeRuns(const uint8_t* p, size_t size, uint8_t* dst, size_t pixels, std::string& why) {
    const uint8_t* end = p + size;
    size_t done = 0;
    while (p < end) {
        if (end - p < 4) return why = "cut-off run header", false;
        const uint32_t token = getU32(p);
        p += 4;
        const size_t n = token & kMaxCount;
        // Keeps every write below inside dst. done never exceeds pixels, so the subtraction cannot
        // wrap.
        if (n == 0 || n > pixels - done) return why = "runs overflow the page", false;
        if (token & kRunFlag) {
            if (end - p < 4) return why = "cut-off run pixel", false;
            uint32_t v;
            std::memcpy(&v, p, 4);
            p += 4;
            uint8_t* d = dst + done * 4;
            if (v == 0) {
                std::memset(d, 0, n * 4);
            } else {
                for (size_t k = 0; k < n; ++k) std::memcpy(d + k * 4, &v, 4);
            }
        } else {
            // Compared with the bytes left before p moves, so p never passes end.
            if (size_t(end - p) < n * 4) return why = "cut-off literal pixels", false;
            std::memcpy(dst + done * 4, p, n * 4);
            p += n * 4;
        }
        done += n;
    }
    // An empty payload also ends here, since a valid header has at least one pixel.
    if (done != pixels) return why = "runs end before the page does", false;
    return true;
}

struct Header {
    uint32_t width = 0, height = 0, encoding = 0, payload = 0;
};

bool readHeader(const uint8_t* data, size_t size, Header& h, std::string& why) {
    if (size < AtlasPageFile::kHeaderBytes) return why = "too short for a page header", false;
    if (getU32(data) != kMagic) return why = "not an atlas page (bad magic)", false;
    if (getU32(data + 4) != kVersion) return why = "unsupported page version " + std::to_string(getU32(data + 4)), false;
    h = {getU32(data + 8), getU32(data + 12), getU32(data + 16), getU32(data + 20)};
    // At the limit a page takes 16384 * 16384 * 4 = 1073741824 bytes, which still fits the u32
    // payload field.
    if (h.width == 0 || h.height == 0 || h.width > 16384 || h.height > 16384)
        return why = "bad page size " + std::to_string(h.width) + "x" + std::to_string(h.height), false;
    if (h.encoding > uint32_t(PageEncoding::PixelRuns)) return why = "unknown encoding " + std::to_string(h.encoding), false;
    // Only raw pages have a length that follows from the page size; runs are checked while
    // decoding.
    if (h.encoding == uint32_t(PageEncoding::Raw) && h.payload != uint64_t(h.width) * h.height * 4)
        return why = "raw payload does not match the page size", false;
    return true;
}

bool decodePayload(const Header& h, const uint8_t* payload, size_t size, Bitmap& out, std::string& why) {
    if (size != h.payload)
        return why = "payload is " + std::to_string(size) + " bytes, header says " + std::to_string(h.payload), false;
    const size_t pixels = size_t(h.width) * h.height;
    out.width = int(h.width);
    out.height = int(h.height);
    // A reused buffer may still hold old pixels here. None survive a success, because both
    // encodings must fill the page completely.
    out.rgba.resize(pixels * 4);
    if (h.encoding == uint32_t(PageEncoding::Raw)) {
        std::memcpy(out.rgba.data(), payload, size);
        return true;
    }
    if (!decodeRuns(payload, size, out.rgba.data(), pixels, why)) {
        // Emptied so that a half-decoded page cannot be taken for a picture.
        out = {};
        return false;
    }
    return true;
}

}  // namespace

std::vector<uint8_t> AtlasPageFile::encode(int width, int height, const uint8_t* rgba) {
    // The empty result is the failure signal that writeFile tests for.
    if (width <= 0 || height <= 0 || !rgba) return {};
    const size_t pixels = size_t(width) * size_t(height);
    std::vector<uint8_t> runs = encodeRuns(rgba, pixels);
    // A tie goes to raw. One pixel would need 8 bytes as a token against 4 raw, while four equal
    // pixels need 8 against 16.
    const bool raw = runs.size() >= pixels * 4;
    std::vector<uint8_t> out;
    out.reserve(kHeaderBytes + (raw ? pixels * 4 : runs.size()));
    putU32(out, kMagic);
    putU32(out, kVersion);
    putU32(out, uint32_t(width));
    putU32(out, uint32_t(height));
    putU32(out, uint32_t(raw ? PageEncoding::Raw : PageEncoding::PixelRuns));
    putU32(out, uint32_t(raw ? pixels * 4 : runs.size()));
    if (raw)
        out.insert(out.end(), rgba, rgba + pixels * 4);
    else
        out.insert(out.end(), runs.begin(), runs.end());
    return out;
}

PageFileResult AtlasPageFile::decode(const uint8_t* data, size_t size, const std::string& source) {
    PageFileResult r;
    Header h;
    std::string why;
    if (!data) why = "empty data";
    // The order matters: readHeader has made sure that size covers the header before kHeaderBytes
    // is subtracted from it.
    if (data && readHeader(data, size, h, why) &&
        decodePayload(h, data + kHeaderBytes, size - kHeaderBytes, r.image, why)) {
        r.ok = true;
        return r;
    }
    r.error = source + ": " + why;
    return r;
}

PageFileResult AtlasPageFile::readFile(const std::filesystem::path& path) {
    PageFileResult r;
    r.ok = readFile(path, r.image, r.error);
    return r;
}

bool AtlasPageFile::readFile(const std::filesystem::path& path, Bitmap& out, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = path.string() + ": " + why;
        return false;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open");
    uint8_t head[kHeaderBytes];
    Header h;
    std::string why;
    if (!in.read(reinterpret_cast<char*>(head), kHeaderBytes)) return fail("too short for a page header");
    if (!readHeader(head, kHeaderBytes, h, why)) return fail(why);
    if (h.encoding == uint32_t(PageEncoding::Raw)) {
        // Straight into the pixel buffer: no second copy.
        out.width = int(h.width);
        out.height = int(h.height);
        // For raw pages readHeader has already matched payload to width * height * 4.
        out.rgba.resize(h.payload);
        if (!in.read(reinterpret_cast<char*>(out.rgba.data()), std::streamsize(h.payload))) {
            // From here on out has been overwritten, so it is emptied. The earlier failures leave
            // the caller's previous picture in place, so the return value must be checked.
            out = {};
            return fail("raw pixels cut off");
        }
    } else {
        // The packed runs go through a per-thread buffer that stays allocated between pages.
        thread_local std::vector<uint8_t> payload;
        payload.resize(h.payload);
        in.read(reinterpret_cast<char*>(payload.data()), std::streamsize(payload.size()));
        if (size_t(in.gcount()) != payload.size()) return fail("pixel runs cut off");
        if (!decodePayload(h, payload.data(), payload.size(), out, why)) return fail(why);
    }
    // The file has to end with the payload, the same rule decode applies through its size check.
    if (in.peek() != std::char_traits<char>::eof()) {
        out = {};
        return fail("bytes after the pixels");
    }
    return true;
}

bool AtlasPageFile::writeFile(const std::filesystem::path& path, int width, int height, const uint8_t* rgba,
                              std::string* error) {
    // Encoding comes before opening, so an empty page does not truncate a file that already
    // exists.
    const std::vector<uint8_t> bytes = encode(width, height, rgba);
    if (bytes.empty()) {
        if (error) *error = path.string() + ": nothing to encode (empty page)";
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
