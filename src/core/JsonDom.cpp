/*
 * Turns JSON text into a tree of JsonValue by recursive descent, and finds members by name. parse
 * has document read one value; value picks a reader by the first character, and object and array
 * call value again for their contents. The readers share one cursor, p_, and leave it just past
 * what they read. After a failure the cursor and the half-filled value have no meaning, and parse
 * drops the whole tree. The parser only points into the text, which must outlive it, while the
 * tree owns its strings.
 */
#include "core/JsonDom.h"

#include <charconv>

#include "engine/FloatChars.h"

class JsonParser {
public:
    explicit JsonParser(std::string_view t) : p_(t.data()), end_(t.data() + t.size()) {}

    bool document(JsonValue& out) {
        skip();
        if (!value(out, 0)) return false;
        skip();
        // Anything but whitespace after the value fails the document, so {} x is rejected.
        return p_ == end_;
    }

private:
    // Bounds the recursion, so deep nesting fails cleanly before it can exhaust the stack. The
    // root has depth 0, so 257 nested arrays pass and 258 fail.
    static constexpr int kMaxDepth = 256;

    void skip() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool literal(std::string_view word) {
        // The length is tested first, so a text cut off at tru fails without reading past the end.
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }
    bool value(JsonValue& v, int depth) {
        if (p_ >= end_ || depth > kMaxDepth) return false;
        switch (*p_) {
            case '{': return object(v, depth);
            case '[': return array(v, depth);
            case '"': v.kind_ = JsonValue::Kind::String; return string(v.str_);
            case 't': v.kind_ = JsonValue::Kind::Bool; v.bool_ = true; return literal("true");
            case 'f': v.kind_ = JsonValue::Kind::Bool; v.bool_ = false; return literal("false");
            case 'n': v.kind_ = JsonValue::Kind::Null; return literal("null");
            // Also catches stray characters, because number rejects whatever does not start with a
            // minus or a digit.
            default: return number(v);
        }
    }
    bool object(JsonValue& v, int depth) {
        v.kind_ = JsonValue::Kind::Object;
        ++p_;
        skip();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        v.members_.reserve(12);  // saved records have a handful of members: one allocation, no regrowth
        for (;;) {
            skip();
            // Reached after each comma too, so a trailing comma as in {"a":1,} fails here.
            if (p_ >= end_ || *p_ != '"') return false;
            v.members_.emplace_back();
            // The member is parsed in place. The reference stays valid because nested values grow
            // their own vectors, not this one.
            auto& m = v.members_.back();
            if (!string(m.first)) return false;
            skip();
            if (p_ >= end_ || *p_ != ':') return false;
            ++p_;
            skip();
            if (!value(m.second, depth + 1)) return false;
            skip();
            if (p_ >= end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            return false;
        }
    }
    bool array(JsonValue& v, int depth) {
        v.kind_ = JsonValue::Kind::Array;
        ++p_;
        skip();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        v.items_.reserve(24);  // a selection list has 21 entries
        for (;;) {
            skip();
            v.items_.emplace_back();
            // After a trailing comma this meets the closing bracket and fails, so [1,] is
            // rejected.
            if (!value(v.items_.back(), depth + 1)) return false;
            skip();
            if (p_ >= end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ == ']') {
                ++p_;
                return true;
            }
            return false;
        }
    }
    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    bool hex4(uint32_t& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hex(p_[i]);
            if (h < 0) return false;
            // Each digit shifts the earlier ones up by four bits: 00e9 gives 14 * 16 + 9 = 233.
            // The cursor moves only when all four digits are valid.
            out = out * 16 + static_cast<uint32_t>(h);
        }
        p_ += 4;
        return true;
    }
    // Writes one to four bytes by the size of the code point: 0xE9 becomes C3 A9. The caller has
    // already ruled out lone surrogates, and a pair cannot exceed 0x10FFFF.
    static void utf8(std::string& s, uint32_t cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    bool string(std::string& out) {
        ++p_;  // opening quote
        // Start of the stretch not yet copied. Plain characters are appended in one block at the
        // next backslash or closing quote.
        const char* run = p_;
        for (;;) {
            if (p_ >= end_) return false;
            const char c = *p_;
            if (c == '"') {
                out.append(run, p_);
                ++p_;
                return true;
            }
            // Raw control characters must be escaped. Without the cast, UTF-8 bytes from 0x80 up
            // would be negative where char is signed and be rejected here.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                ++p_;
                continue;
            }
            out.append(run, p_);
            if (++p_ >= end_) return false;
            // Steps past the escape letter, so hex4 starts at the first digit.
            switch (*p_++) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00) {  // a surrogate pair
                        uint32_t lo;
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                        p_ += 2;
                        if (!hex4(lo) || lo < 0xDC00 || lo > 0xDFFF) return false;
                        // Each half supplies ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return false;
                    }
                    utf8(out, cp);
                    break;
                }
                default: return false;
            }
            run = p_;
        }
    }
    bool number(JsonValue& v) {
        const char* start = p_;
        if (p_ < end_ && *p_ == '-') ++p_;
        if (p_ >= end_) return false;
        // A leading zero ends the integer part, so 012 stops after the 0 and the caller rejects
        // the leftover 12.
        if (*p_ == '0') {
            ++p_;
        } else if (*p_ >= '1' && *p_ <= '9') {
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        } else {
            return false;
        }
        bool isFloat = false;
        if (p_ < end_ && *p_ == '.') {
            isFloat = true;
            ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            isFloat = true;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (!isFloat) {
            // An integer too large for 64 bits, such as 9223372036854775808, is not an error; it
            // falls through and is read as a Float.
            auto r = std::from_chars(start, p_, v.int_);
            if (r.ec == std::errc() && r.ptr == p_) {
                v.kind_ = JsonValue::Kind::Int;
                return true;
            }
        }
        auto r = engine::charsToDouble(start, p_, v.num_);
        // Only an unconsumed rest fails; a number out of range is still accepted and flagged
        // below.
        if (r.ptr != p_) return false;
        v.kind_ = JsonValue::Kind::Float;
        v.outOfRange_ = r.ec == std::errc::result_out_of_range;  // num_ stays 0
        return true;
    }

    const char* p_;
    const char* end_;
};

std::optional<JsonValue> JsonValue::parse(std::string_view text) {
    JsonValue v;
    JsonParser parser(text);
    if (!parser.document(v)) return std::nullopt;
    return v;
}

const JsonValue* JsonValue::find(std::string_view name) const {
    // If a name occurs twice, the first one wins. The pointer refers into this value, so it must
    // not be used after the tree is gone.
    for (auto& m : members_)
        if (m.first == name) return &m.second;
    return nullptr;
}
