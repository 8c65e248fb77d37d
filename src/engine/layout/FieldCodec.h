// FieldCodec<T>: reads a layout JSON value into a field of type T and writes it back.
// Supported: bool, integers, enums (by name with PD_ENUM_NAMES, or the number), float, double,
// std::string, SpriteName, Color ("#rrggbb", "#rrggbbaa" or [r,g,b,a] in 0..1), Vec2/Vec3 ([x,y(,z)]),
// object references by path (GameObject*, Handle<GameObject>), component references by path
// (T*, Handle<T>: the first component of type T on that object), and std::vector of any of these.
// decode returns false after reporting through the context; the field keeps its old value.
#pragma once

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/layout/BindContext.h"

namespace engine {

// A sprite name in the atlas ("ui/panel/blue"); checked when a layout is loaded.
struct SpriteName {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const SpriteName&) const = default;
};

bool parseColor(const nlohmann::json& v, Color& out);
std::string formatColor(const Color& c);

// The second parameter exists for the partial specialisations below, which use enable_if_t to
// choose a codec by a property of T instead of by its exact type.
template <class T, class = void>
struct FieldCodec;  // no codec: a compile error names the field type

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

template <>
struct FieldCodec<bool> {
    // Strict: the numbers 0 and 1 are refused, so a flag has to be written as true or false.
    static bool decode(const nlohmann::json& v, bool& out, const BindContext& ctx) {
        if (!v.is_boolean()) return ctx.error("expected true or false"), false;
        out = v.get<bool>();
        return true;
    }
    static nlohmann::json encode(const bool& v, const SaveContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool decode(const nlohmann::json& v, T& out, const BindContext& ctx) {
        if (v.is_number_integer()) return out = v.get<T>(), true;
        // A number written with a fraction part still counts when nothing is lost by the cast: 3.0
        // gives 3, while 2.5 would turn into 2, differs from the original and falls through to the
        // error.
        if (v.is_number_float() && v.get<double>() == static_cast<double>(static_cast<T>(v.get<double>())))
            return out = static_cast<T>(v.get<double>()), true;
        ctx.error("expected a whole number");
        return false;
    }
    static nlohmann::json encode(const T& v, const SaveContext&) { return v; }
};

// An enumeration: by name when its header declares PD_ENUM_NAMES (engine/EnumNames.h), the
// number always.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    // A string is tried as a name only if T has a name table; an unknown name is answered with the
    // list of known ones. For an enum without names a string drops through to the number check and
    // is refused there.
    static bool decode(const nlohmann::json& v, T& out, const BindContext& ctx) {
        if constexpr (NamedEnum<T>) {
            if (v.is_string()) {
                if (auto e = enumFromName<T>(v.get<std::string>())) return out = *e, true;
                std::string known;
                for (const auto& n : pdEnumNames(T{})) known += (known.empty() ? "" : ", ") + std::string(n.name);
                return ctx.error("expected one of " + known), false;
            }
        }
        // Unlike the integer codec, this takes no 2.0 for 2: the JSON value itself must be an
        // integer.
        if (!v.is_number_integer())
            return ctx.error(NamedEnum<T> ? "expected the value's name" : "expected the enumeration's number"), false;
        out = static_cast<T>(v.get<int>());
        return true;
    }
    static nlohmann::json encode(const T& v, const SaveContext&) {
        // A value whose name comes back as an empty string is written as its number, which decode
        // accepts for named enums too.
        if constexpr (NamedEnum<T>)
            if (const char* n = enumName(v); *n) return n;
        return static_cast<int>(v);
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    // is_number covers integers as well, so a layout may say 1 instead of 1.0.
    static bool decode(const nlohmann::json& v, T& out, const BindContext& ctx) {
        if (!v.is_number()) return ctx.error("expected a number"), false;
        out = v.get<T>();
        return true;
    }
    static nlohmann::json encode(const T& v, const SaveContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static bool decode(const nlohmann::json& v, std::string& out, const BindContext& ctx) {
        if (!v.is_string()) return ctx.error("expected a string"), false;
        out = v.get<std::string>();
        return true;
    }
    static nlohmann::json encode(const std::string& v, const SaveContext&) { return v; }
};

template <>
struct FieldCodec<SpriteName> {
    // Both null and "" clear the name without an atlas check. Any other name must pass checkSprite
    // before it is stored, so a refused one leaves the field as it was.
    static bool decode(const nlohmann::json& v, SpriteName& out, const BindContext& ctx) {
        if (v.is_null()) return out.name.clear(), true;
        if (!v.is_string()) return ctx.error("expected a sprite name"), false;
        const std::string name = v.get<std::string>();
        if (!name.empty() && !ctx.checkSprite(name)) return false;
        out.name = name;
        return true;
    }
    // No sprite is saved as null, which decode turns back into an empty name.
    static nlohmann::json encode(const SpriteName& v, const SaveContext&) {
        return v.name.empty() ? nlohmann::json() : nlohmann::json(v.name);
    }
};

template <>
struct FieldCodec<Color> {
    // The field can be handed straight to parseColor because that leaves it untouched on failure.
    static bool decode(const nlohmann::json& v, Color& out, const BindContext& ctx) {
        if (!parseColor(v, out)) return ctx.error("expected a colour \"#rrggbbaa\" or [r,g,b,a]"), false;
        return true;
    }
    // Saving always gives the eight-digit form with 8 bits per channel, so a colour loaded as
    // [0.5, 0.5, 0.5, 1] is written back as "#808080ff".
    static nlohmann::json encode(const Color& v, const SaveContext&) { return formatColor(v); }
};

template <>
struct FieldCodec<Vec2> {
    static bool decode(const nlohmann::json& v, Vec2& out, const BindContext& ctx) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            return ctx.error("expected [x, y]"), false;
        out = {v[0].get<float>(), v[1].get<float>()};
        return true;
    }
    // The braces make a JSON array here; nlohmann builds an object from such a list only when
    // every element is itself a pair that starts with a string.
    static nlohmann::json encode(const Vec2& v, const SaveContext&) { return {v.x, v.y}; }
};

template <>
struct FieldCodec<Vec3> {
    // Two numbers are enough, with z then 0: [4, 5] gives (4, 5, 0). All elements are checked
    // before the field is written.
    static bool decode(const nlohmann::json& v, Vec3& out, const BindContext& ctx) {
        if (!v.is_array() || (v.size() != 2 && v.size() != 3)) return ctx.error("expected [x, y, z]"), false;
        for (auto& e : v)
            if (!e.is_number()) return ctx.error("expected [x, y, z]"), false;
        out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
        return true;
    }
    static nlohmann::json encode(const Vec3& v, const SaveContext&) { return {v.x, v.y, v.z}; }
};

namespace detail {
// A null result has two meanings, so callers must look at ok: JSON null is a valid "no object" and
// leaves ok true, while a value that is no string or a path that does not resolve sets it to
// false. ok is set on every route, so callers may pass it uninitialised.
inline GameObject* decodeObject(const nlohmann::json& v, bool& ok, const BindContext& ctx) {
    ok = true;
    if (v.is_null()) return nullptr;
    if (!v.is_string()) {
        ok = false;
        ctx.error("expected an object path");
        return nullptr;
    }
    GameObject* g = ctx.resolve(v.get<std::string>());
    ok = g != nullptr;
    return g;
}
template <class T>
T* decodeComponent(const nlohmann::json& v, bool& ok, const BindContext& ctx) {
    // ok is passed on as decodeObject left it: when g is null it already tells a deliberate null
    // from a failure. Only a missing component needs to change it.
    GameObject* g = decodeObject(v, ok, ctx);
    if (!g) return nullptr;
    T* c = g->getComponent<T>();
    if (!c) {
        ok = false;
        // Reading v as a string cannot throw here, since a non-null g means that decodeObject has
        // already seen a string.
        ctx.error("'" + v.get<std::string>() + "' has no component of the field's type");
    }
    return c;
}
// A null pointer becomes JSON null, the value decodeObject accepts as "no object".
inline nlohmann::json encodeObject(const GameObject* g, const SaveContext& s) {
    if (!g) return nullptr;
    return s.pathOf(g);
}
}  // namespace detail

template <>
struct FieldCodec<GameObject*> {
    // The pointer is assigned only when ok is true, so null in the layout clears the field while a
    // bad path keeps the old target. The three reference codecs below follow the same pattern.
    static bool decode(const nlohmann::json& v, GameObject*& out, const BindContext& ctx) {
        bool ok;
        GameObject* g = detail::decodeObject(v, ok, ctx);
        if (ok) out = g;
        return ok;
    }
    static nlohmann::json encode(GameObject* const& v, const SaveContext& s) { return detail::encodeObject(v, s); }
};

template <>
struct FieldCodec<Handle<GameObject>> {
    static bool decode(const nlohmann::json& v, Handle<GameObject>& out, const BindContext& ctx) {
        bool ok;
        GameObject* g = detail::decodeObject(v, ok, ctx);
        if (ok) out = g;
        return ok;
    }
    static nlohmann::json encode(const Handle<GameObject>& v, const SaveContext& s) {
        return detail::encodeObject(v.get(), s);
    }
};

// Applies only to pointers to types derived from Component. T must be a complete class where this
// is instantiated, because is_base_of needs to see its bases; a forward declaration is not enough.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool decode(const nlohmann::json& v, T*& out, const BindContext& ctx) {
        bool ok;
        T* c = detail::decodeComponent<T>(v, ok, ctx);
        if (ok) out = c;
        return ok;
    }
    // What is saved is the path of the owning object, not anything about the component; decode
    // finds the component again through its type T. The null test comes first because gameObject()
    // is called through v.
    static nlohmann::json encode(T* const& v, const SaveContext& s) {
        return detail::encodeObject(v ? v->gameObject() : nullptr, s);
    }
};

template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool decode(const nlohmann::json& v, Handle<T>& out, const BindContext& ctx) {
        bool ok;
        T* c = detail::decodeComponent<T>(v, ok, ctx);
        if (ok) out = c;
        return ok;
    }
    // The handle is tested before it is followed, so one that tests false is saved as null.
    static nlohmann::json encode(const Handle<T>& v, const SaveContext& s) {
        return detail::encodeObject(v ? v->gameObject() : nullptr, s);
    }
};

template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
    // Elements go through the codec of T, so lists of references, colours or even nested lists
    // work without extra code. T must be default constructible, since each element is decoded into
    // a fresh value.
    static bool decode(const nlohmann::json& v, std::vector<T, A>& out, const BindContext& ctx) {
        if (!v.is_array()) return ctx.error("expected a list"), false;
        std::vector<T, A> items;
        items.reserve(v.size());
        bool ok = true;
        for (size_t i = 0; i < v.size(); ++i) {
            // Each element gets its own copy of the context with the index added to the field
            // name, so an error in the third entry of "icons" is reported for "icons[2]".
            BindContext item = ctx;
            item.field = ctx.field + "[" + std::to_string(i) + "]";
            T value{};
            if (FieldCodec<T>::decode(v[i], value, item)) items.push_back(std::move(value));
            else ok = false;
        }
        // The list is replaced even if some elements failed: [1, "x", 3] read into a vector of int
        // leaves {1, 3} and returns false.
        out = std::move(items);
        return ok;
    }
    static nlohmann::json encode(const std::vector<T, A>& v, const SaveContext& s) {
        // Starting from array() matters for an empty vector: a default json value would be null,
        // which decode refuses, whereas [] reads back as an empty list.
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(FieldCodec<T>::encode(e, s));
        return out;
    }
};

}  // namespace engine
