// Lenient readers for saved records: a member that is missing or of the wrong kind leaves the
// field at its default; unknown members are ignored. Integers accept whole-number floats.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace jsonread {

using Json = nlohmann::json;

// The member, or nullptr when j is not an object or has no such member.
inline const Json* member(const Json& j, std::string_view name) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(name);
    return it == j.end() ? nullptr : &*it;
}

inline bool asInt(const Json& v, int& out) {
    if (v.is_number_integer()) {
        const auto n = v.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (d < INT32_MIN || d > INT32_MAX || d != static_cast<double>(static_cast<int64_t>(d))) return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

inline void readInt(const Json& j, std::string_view name, int& field) {
    if (auto* v = member(j, name)) asInt(*v, field);
}

inline void readFloat(const Json& j, std::string_view name, float& field) {
    if (auto* v = member(j, name); v && v->is_number()) field = v->get<float>();
}

inline void readBool(const Json& j, std::string_view name, bool& field) {
    if (auto* v = member(j, name)) {
        if (v->is_boolean()) field = v->get<bool>();
        else if (v->is_number_integer()) field = v->get<int64_t>() != 0;
    }
}

inline void readString(const Json& j, std::string_view name, std::string& field) {
    if (auto* v = member(j, name); v && v->is_string()) field = v->get<std::string>();
}

// An int array; entries that are not whole numbers read as 0.
inline void readIntArray(const Json& j, std::string_view name, std::vector<int>& field) {
    auto* v = member(j, name);
    if (!v || !v->is_array()) return;
    field.clear();
    for (auto& e : *v) {
        int n = 0;
        asInt(e, n);
        field.push_back(n);
    }
}

inline void readFloatArray(const Json& j, std::string_view name, std::vector<float>& field) {
    auto* v = member(j, name);
    if (!v || !v->is_array()) return;
    field.clear();
    for (auto& e : *v) field.push_back(e.is_number() ? e.get<float>() : 0.0f);
}

inline void readStringArray(const Json& j, std::string_view name, std::vector<std::string>& field) {
    auto* v = member(j, name);
    if (!v || !v->is_array()) return;
    field.clear();
    for (auto& e : *v) field.push_back(e.is_string() ? e.get<std::string>() : std::string());
}

// An array of records, each read by fn(element, record); non-objects give default records.
template <class T, class Fn>
void readArray(const Json& j, std::string_view name, std::vector<T>& field, Fn fn) {
    auto* v = member(j, name);
    if (!v || !v->is_array()) return;
    field.clear();
    for (auto& e : *v) {
        field.emplace_back();
        fn(e, field.back());
    }
}

}  // namespace jsonread
