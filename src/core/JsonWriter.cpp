/*
 * Appends JSON text to one growing string. Each begin, key and value call passes through
 * separate() before writing, which places the comma from two pieces of state: a stack with one
 * flag per open container, and a mark that a key was just written. Calls must therefore arrive in
 * document order, with each key followed by one value or container and each begin closed by its
 * matching end.
 */
#include "core/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/FloatChars.h"

JsonWriter& JsonWriter::beginObject() {
    // separate() runs before the push so that the comma is judged by the enclosing container, not
    // by the new one.
    separate();
    out_ += '{';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    out_ += '}';
    if (!first_.empty()) first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    out_ += '[';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_ += ']';
    if (!first_.empty()) first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    appendString(out_, name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(int v) {
    separate();
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
    return *this;
}

JsonWriter& JsonWriter::value(bool v) {
    separate();
    out_ += v ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(float v) {
    separate();
    appendFloat(out_, v);
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view v) {
    separate();
    appendString(out_, v);
    return *this;
}

void JsonWriter::separate() {
    // The comma went before the key, so the value after the colon takes none: key a, 1, key b, 2
    // gives "a":1,"b":2.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (first_.empty()) return;
    if (first_.back())
        first_.back() = false;
    else
        out_ += ',';
}

void JsonWriter::appendFloat(std::string& out, float v) {
    if (!std::isfinite(v)) {
        out += "0.0";
        return;
    }
    if (v == 0) v = 0;  // -0 writes as 0.0
    // Plain digits between 1e-4 and 1e15, exponent form outside; shortest text that reads back.
    char buf[64];
    const float mag = std::fabs(v);
    const bool plain = v == 0 || (mag >= 1e-4f && mag < 1e15f);
    auto r = engine::floatToChars(buf, buf + sizeof buf, v, plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
    out += text;
    // 100000 comes out as "100000" and gets ".0"; "0.5" and "1e-05" already read as floats and
    // stay.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void JsonWriter::appendString(std::string& out, std::string_view s) {
    out += '"';
    // Unsigned, because as a negative char a UTF-8 byte from 0x80 up would pass the c < 0x20 test.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", c);
                    out += esc;
                } else {
                    out += static_cast<char>(c);  // UTF-8 passes through unchanged
                }
        }
    }
    out += '"';
}
