// PrefStore: the player's preferences (settings, progress counters, flags) as typed key/value
// pairs. Writes take effect at once; flush() is for stores that buffer. Main thread only.
// A value stored with another type reads as the default (getInt on a string gives def).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<int32_t, float, std::string>;

class PrefStore {
public:
    virtual ~PrefStore();

    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;

    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    virtual std::optional<PrefValue> get(std::string_view key) const = 0;

    int32_t getInt(std::string_view key, int32_t def = 0) const;
    float getFloat(std::string_view key, float def = 0) const;
    std::string getString(std::string_view key, std::string_view def = "") const;

    // All keys, sorted.
    virtual std::vector<std::string> keys() const = 0;
    virtual void flush() = 0;
};

}  // namespace engine
