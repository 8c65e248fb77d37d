// JsonWriter: writes the saved collections in their fixed form: members in the order written,
// no white space, floats always with a fractional part (1 -> 1.0, 100000 -> 100000.0; the shortest
// text that reads back to the same float, exponent form below 1e-4 and from 1e15), strings
// escaped as JSON. Commas are placed by the writer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // Member name inside an object; the value call that follows writes its value.
    JsonWriter& key(std::string_view name);
    JsonWriter& value(int v);
    JsonWriter& value(bool v);
    JsonWriter& value(float v);
    JsonWriter& value(std::string_view v);
    JsonWriter& value(const char* v) { return value(std::string_view(v)); }

    // Convenience: key then value.
    template <class T>
    JsonWriter& member(std::string_view name, const T& v) {
        key(name);
        return value(v);
    }

    const std::string& str() const { return out_; }
    std::string take() { return std::move(out_); }
    void reserve(size_t n) { out_.reserve(n); }

    // The float text alone: "1.0", "0.5", "-2.25", "1e-05"; NaN and infinities write "0.0".
    static void appendFloat(std::string& out, float v);
    static void appendString(std::string& out, std::string_view s);

private:
    void separate();

    std::string out_;
    std::vector<bool> first_;  // per open container: nothing written yet
    bool afterKey_ = false;
};
