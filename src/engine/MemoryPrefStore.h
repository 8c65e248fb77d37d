// MemoryPrefStore: a PrefStore that lives only in memory; for tests and as the last fallback
// when no file can be opened.
#pragma once

#include <map>

#include "engine/PrefStore.h"

namespace engine {

class MemoryPrefStore : public PrefStore {
public:
    MemoryPrefStore() = default;
    // A store standing in for one that cannot exist this run: its status is Off with the reason.
    explicit MemoryPrefStore(std::string offReason) : offReason_(std::move(offReason)) {}

    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    void setInt(std::string_view key, int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    std::optional<PrefValue> get(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    void flush() override {}
    PrefStoreStatus status() const override;

private:
    std::map<std::string, PrefValue, std::less<>> values_;
    std::string offReason_;
};

}  // namespace engine
