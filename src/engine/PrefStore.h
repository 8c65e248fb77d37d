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

// Whether the store's writes reach the disk. A store that cannot write keeps every change in
// memory (reads see it), says so here, and writes the changes once it can (retry()).
struct PrefStoreStatus {
    enum class State {
        Saved,     // every change is on disk
        Retrying,  // changes wait in memory; retry() writes them once the disk takes them
        Off,       // this run cannot save at all (another copy owns the folder, no data folder)
    };
    State state = State::Saved;
    std::string reason;   // for the log and the player's notice
    size_t unsaved = 0;   // changes held in memory only
    bool saved() const { return state == State::Saved; }
};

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

    virtual PrefStoreStatus status() const { return {}; }
    // Tries again to write what is held in memory; true when nothing is left unsaved.
    virtual bool retry() { return status().saved(); }
    // Slow chores of the store (retries, background checks); the game calls it every few
    // seconds on the main thread.
    virtual void maintain() {}
};

}  // namespace engine
