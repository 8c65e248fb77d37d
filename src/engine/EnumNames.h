// EnumNames: the names of an enumeration's values, declared once beside the enumeration so
// layout files (and saved layouts) write "moveLeft" instead of 1:
//
//   enum class PopupAnimationType { scale, moveLeft, moveRight, moveDown, none };
//   PD_ENUM_NAMES(PopupAnimationType, {"scale", PopupAnimationType::scale},
//                 {"moveLeft", PopupAnimationType::moveLeft}, ...)
//
// The macro defines pdEnumNames(E) in the enumeration's namespace (found by argument-dependent
// lookup); engine::enumName / engine::enumFromName read it. Numbers stay accepted in layouts.
#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

template <class E>
struct EnumName {
    const char* name;
    E value;
};

template <class E>
concept NamedEnum = requires(E e) {
    { pdEnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

// The value's name; "" when it has none.
template <NamedEnum E>
const char* enumName(E value) {
    for (const auto& n : pdEnumNames(E{}))
        if (n.value == value) return n.name;
    return "";
}

template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name) {
    for (const auto& n : pdEnumNames(E{}))
        if (name == n.name) return n.value;
    return std::nullopt;
}

}  // namespace engine

#define PD_ENUM_NAMES(E, ...)                                                 \
    inline std::span<const ::engine::EnumName<E>> pdEnumNames(E) {           \
        static constexpr ::engine::EnumName<E> kNames[] = {__VA_ARGS__};     \
        return kNames;                                                        \
    }
