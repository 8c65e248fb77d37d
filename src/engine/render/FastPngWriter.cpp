/*
 * Encodes a bitmap as PNG by cutting it into horizontal bands, turning each into deflate data with
 * its own Adler-32, and joining the results in order inside one IDAT chunk. A band filters its
 * rows, then writes repeated bytes as distance-1 matches and the rest as literals through
 * BitWriter. Each band writes only its own Band and ends on a byte boundary, which is what lets
 * the bands run on separate threads and be concatenated afterwards.
 */
#include "engine/render/FastPngWriter.h"

#include "engine/WorkerThreads.h"

#include <algorithm>
#include <array>
#include <functional>
#include <thread>

namespace engine {

namespace {

class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void bits(uint32_t value, int count) {  // LSB first
        // Fewer than 32 bits are pending between calls, so a value of up to 32 bits fits the
        // 64-bit accumulator. The value must have no bits set above count, or they would corrupt
        // what follows.
        acc_ |= uint64_t(value) << n_;
        n_ += count;
        if (n_ >= 32) {  // whole words out at once: the encoder's hot path
            const uint32_t word = uint32_t(acc_);
            const size_t at = out_.size();
            out_.resize(at + 4);
            out_[at] = uint8_t(word);
            out_[at + 1] = uint8_t(word >> 8);
            out_[at + 2] = uint8_t(word >> 16);
            out_[at + 3] = uint8_t(word >> 24);
            acc_ >>= 32;
            n_ -= 32;
        }
    }
    // Huffman codes go most significant bit first.
    void code(uint32_t code, int count) {
        uint32_t r = 0;
        for (int i = 0; i < count; ++i) r |= ((code >> i) & 1u) << (count - 1 - i);
        bits(r, count);
    }
    // Pads the last partial byte with zero bits. Needed before whole bytes are appended to the
    // same vector, since up to 31 bits may still be held here.
    void flush() {
        while (n_ > 0) {
            out_.push_back(uint8_t(acc_));
            acc_ >>= 8;
            n_ -= 8;
        }
        acc_ = 0;
        n_ = 0;
    }

private:
    std::vector<uint8_t>& out_;
    uint64_t acc_ = 0;
    int n_ = 0;
};

struct FixedCode {
    uint16_t bits;  // already reversed for the LSB-first stream
    uint8_t len;
};

// Built once on first use; C++ makes the initialisation of a local static thread-safe, which
// matters because several bands may get here at the same time.
const std::array<FixedCode, 288>& fixedCodes() {
    static const std::array<FixedCode, 288> t = [] {
        std::array<FixedCode, 288> r{};
        for (int sym = 0; sym < 288; ++sym) {
            uint32_t code = 0;
            int len = 0;
            if (sym < 144) code = 0x30 + sym, len = 8;
            else if (sym < 256) code = 0x190 + (sym - 144), len = 9;
            else if (sym < 280) code = sym - 256, len = 7;
            else code = 0xC0 + (sym - 280), len = 8;
            uint32_t rev = 0;
            for (int i = 0; i < len; ++i) rev |= ((code >> i) & 1u) << (len - 1 - i);
            r[sym] = {uint16_t(rev), uint8_t(len)};
        }
        return r;
    }();
    return t;
}

void literal(BitWriter& w, int sym) {
    const FixedCode c = fixedCodes()[size_t(sym)];
    w.bits(c.bits, c.len);
}

constexpr int kLenBase[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
                              35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLenExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// Picks the largest base not above len and sends the remainder as extra bits: 20 gives base 19 at
// index 12, so symbol 269 and the value 1 in 2 bits. len must be 3 to 258; below 3 the search
// would run off the table.
void match(BitWriter& w, int len) {  // distance 1
    int i = 28;
    while (kLenBase[i] > len) --i;
    literal(w, 257 + i);
    if (kLenExtra[i]) w.bits(uint32_t(len - kLenBase[i]), kLenExtra[i]);
    w.code(0, 5);  // distance code 0 = distance 1
}

const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> t = [] {
        std::array<uint32_t, 256> r{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            r[n] = c;
        }
        return r;
    }();
    return t;
}

void put32(std::vector<uint8_t>& o, uint32_t v) {
    o.push_back(uint8_t(v >> 24));
    o.push_back(uint8_t(v >> 16));
    o.push_back(uint8_t(v >> 8));
    o.push_back(uint8_t(v));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, uint32_t(data.size()));
    // Taken after the length field, because the CRC covers the type and data but not the length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uint32_t c = 0xFFFFFFFFu;
    const auto& t = crcTable();
    for (size_t i = start; i < out.size(); ++i) c = t[(c ^ out[i]) & 0xFF] ^ (c >> 8);
    put32(out, c ^ 0xFFFFFFFFu);
}

}  // namespace

namespace {

// One horizontal band of the picture as deflate data: fixed-Huffman blocks ending byte-aligned
// (an empty stored block, as parallel compressors do), so bands simply concatenate.
struct Band {
    std::vector<uint8_t> data;
    uint32_t adler = 1;
    size_t length = 0;  // filtered bytes, for combining the checksums
};

void encodeBand(const Bitmap& image, int y0, int y1, Band& band) {
    const size_t stride = size_t(image.width) * 4;
    band.data.reserve(size_t(y1 - y0) * stride / 8 + 64);
    BitWriter bw(band.data);
    bw.bits(0, 1);  // not the final block
    bw.bits(1, 2);  // fixed Huffman
    uint32_t a = 1, b = 0;
    std::vector<uint8_t> row(stride + 1);
    // -1 equals no byte, so a band's first byte is a literal and no match reaches back into the
    // band before it.
    int prev = -1, run = 0;
    auto flushRun = [&] {
        while (run >= 3) {
            const int n = std::min(run, 258);
            // A run of 259 would leave 1 after a match of 258; taking 255 leaves 4, which is still
            // a match.
            if (run - n > 0 && run - n < 3 && n == 258) {  // avoid a tail too short to match
                match(bw, 255);
                run -= 255;
                continue;
            }
            match(bw, n);
            run -= n;
        }
        for (; run > 0; --run) literal(bw, prev);
    };
    for (int y = y0; y < y1; ++y) {
        const uint8_t* src = &image.rgba[size_t(y) * stride];
        row[0] = 1;  // Sub filter
        // Subtracts the same channel of the pixel to the left, wrapping modulo 256. A flat row
        // becomes one pixel followed by zeros, which the run matching below shortens. Only the
        // current row is read, so bands do not depend on each other.
        for (size_t i = 0; i < stride; ++i) row[i + 1] = uint8_t(src[i] - (i >= 4 ? src[i - 4] : 0));
        // Adler-32 with the modulo deferred: 5552 bytes can never overflow the sums.
        for (size_t i = 0; i < row.size();) {
            const size_t end = std::min(row.size(), i + 5552);
            for (; i < end; ++i) {
                a += row[i];
                b += a;
            }
            a %= 65521;
            b %= 65521;
        }
        for (uint8_t v : row) {
            if (v == prev) {
                ++run;
                continue;
            }
            flushRun();
            literal(bw, v);
            prev = v;
        }
    }
    flushRun();
    literal(bw, 256);  // end of block
    bw.bits(0, 1);     // an empty stored block brings the stream to a byte boundary
    bw.bits(0, 2);
    bw.flush();
    // The stored block's length, 0, followed by its one's complement.
    for (uint8_t v : {0x00, 0x00, 0xFF, 0xFF}) band.data.push_back(v);
    band.adler = (b << 16) | a;
    band.length = size_t(y1 - y0) * (stride + 1);
}

// zlib's adler32_combine: the checksum of A followed by B from theirs and B's length.
uint32_t adlerCombine(uint32_t a1, uint32_t a2, size_t len2) {
    constexpr uint32_t kBase = 65521;
    const uint32_t rem = uint32_t(len2 % kBase);
    uint32_t sum1 = a1 & 0xFFFF;
    uint32_t sum2 = uint32_t((uint64_t(rem) * sum1) % kBase);
    sum1 += (a2 & 0xFFFF) + kBase - 1;
    // B's checksum started from 1 rather than from A's sum, so each of its bytes missed (sum1 -
    // 1), hence rem * sum1 - rem. Adding kBase first keeps the unsigned value from going below
    // zero.
    sum2 += (a1 >> 16) + (a2 >> 16) + kBase - rem;
    if (sum1 >= kBase) sum1 -= kBase;
    if (sum1 >= kBase) sum1 -= kBase;
    if (sum2 >= (kBase << 1)) sum2 -= (kBase << 1);
    if (sum2 >= kBase) sum2 -= kBase;
    return sum1 | (sum2 << 16);
}

}  // namespace

std::vector<uint8_t> encodePngFast(const Bitmap& image) {
    std::vector<uint8_t> out;
    if (image.empty()) return out;
    const int w = image.width, h = image.height;

    // Big pictures (photos, screenshots) are cut into bands compressed on several threads.
    const unsigned hw = engine::workerThreadCount();
    // At least 128 rows per band when there is more than one: a height of 300 gives at most 2
    // bands, and anything under 256 stays on the calling thread.
    const int bands = std::clamp(int(std::min<unsigned>(hw, 8)), 1, std::max(1, h / 128));
    // Sized up front, since the workers hold references to its elements.
    std::vector<Band> parts(static_cast<size_t>(bands));
    std::vector<std::thread> workers;
    for (int i = 0; i < bands; ++i) {
        const int y0 = int(int64_t(h) * i / bands), y1 = int(int64_t(h) * (i + 1) / bands);
        if (i + 1 == bands)
            encodeBand(image, y0, y1, parts[size_t(i)]);
        else
            workers.emplace_back(encodeBand, std::cref(image), y0, y1, std::ref(parts[size_t(i)]));
    }
    for (auto& t : workers) t.join();

    // zlib stream: header, the bands, a final empty block, adler32.
    std::vector<uint8_t> z;
    // The 8 bytes are the 2-byte header, the final block (10 bits, padded to 2 bytes) and the
    // 4-byte checksum.
    size_t total = 8;
    for (auto& p : parts) total += p.data.size();
    z.reserve(total);
    z.push_back(0x78);
    z.push_back(0x01);
    uint32_t adler = 1;
    for (auto& p : parts) {
        z.insert(z.end(), p.data.begin(), p.data.end());
        // Must follow band order. Starting from 1, the checksum of no data, the first step yields
        // the first band's own value.
        adler = adlerCombine(adler, p.adler, p.length);
    }
    BitWriter bw(z);
    bw.bits(1, 1);  // final block
    bw.bits(1, 2);  // fixed Huffman
    literal(bw, 256);
    bw.flush();
    put32(z, adler);


    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.insert(out.end(), sig, sig + 8);
    std::vector<uint8_t> ihdr;
    put32(ihdr, uint32_t(w));
    put32(ihdr, uint32_t(h));
    // 8 bits per channel, colour type 6 (RGBA), then the standard compression and filter methods
    // and no interlacing.
    for (uint8_t v : {8, 6, 0, 0, 0}) ihdr.push_back(v);
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

}  // namespace engine
