// Lenient readers for saved records: a member that is missing or of the wrong kind leaves the
// field at its default; unknown members are ignored. Integers accept whole-number floats.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonDom.h"

namespace jsonread {

using Json = JsonValue;

// The member, or nullptr when j is not an object or has no such member.
inline const Json* member(const Json& j, std::string_view name) { return j.find(name); }

inline bool asInt(const Json& v, int& out) {
    if (v.isInt()) {
        const int64_t n = v.asInt();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        out = static_cast<int>(n);
        return true;
    }
    if (v.isNumber()) {
        const double d = v.asDouble();
        if (!(d >= INT32_MIN && d <= INT32_MAX) || d != static_cast<double>(static_cast<int64_t>(d))) return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

inline void readInt(const Json& j, std::string_view name, int& field) {
    if (auto* v = member(j, name)) asInt(*v, field);
}

inline void readFloat(const Json& j, std::string_view name, float& field) {
    if (auto* v = member(j, name); v && v->isNumber()) field = static_cast<float>(v->asDouble());
}

inline void readBool(const Json& j, std::string_view name, bool& field) {
    if (auto* v = member(j, name)) {
        if (v->isBool()) field = v->asBool();
        else if (v->isInt()) field = v->asInt() != 0;
    }
}

inline void readString(const Json& j, std::string_view name, std::string& field) {
    if (auto* v = member(j, name); v && v->isString()) field = v->asString();
}

// An int array; entries that are not whole numbers read as 0.
inline void readIntArray(const Json& j, std::string_view name, std::vector<int>& field) {
    auto* v = member(j, name);
    if (!v || !v->isArray()) return;
    field.clear();
    field.reserve(v->items().size());
    for (auto& e : v->items()) {
        int n = 0;
        asInt(e, n);
        field.push_back(n);
    }
}

inline void readFloatArray(const Json& j, std::string_view name, std::vector<float>& field) {
    auto* v = member(j, name);
    if (!v || !v->isArray()) return;
    field.clear();
    for (auto& e : v->items()) field.push_back(e.isNumber() ? static_cast<float>(e.asDouble()) : 0.0f);
}

inline void readStringArray(const Json& j, std::string_view name, std::vector<std::string>& field) {
    auto* v = member(j, name);
    if (!v || !v->isArray()) return;
    field.clear();
    for (auto& e : v->items()) field.push_back(e.isString() ? e.asString() : std::string());
}

// An array of records, each read by fn(element, record); non-objects give default records.
template <class T, class Fn>
void readArray(const Json& j, std::string_view name, std::vector<T>& field, Fn fn) {
    auto* v = member(j, name);
    if (!v || !v->isArray()) return;
    field.clear();
    field.reserve(v->items().size());
    for (auto& e : v->items()) {
        field.emplace_back();
        fn(e, field.back());
    }
}

// The document when it is a JSON object, else nullopt.
inline std::optional<Json> parseObject(std::string_view text) {
    auto j = Json::parse(text);
    if (!j || !j->isObject()) return std::nullopt;
    return j;
}

}  // namespace jsonread
