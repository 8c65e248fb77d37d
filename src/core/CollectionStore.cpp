/*
 * Moves saved collections between the preference store and memory. load fetches the document under
 * a key, parses it and replaces the caller's object only on success; content it cannot use is
 * first copied to a backup key. save overwrites the document under the same key, so load has to
 * run before the first save for that copy to be made.
 */
#include "core/CollectionStore.h"

#include "engine/Log.h"
#include "engine/PrefStore.h"

namespace CollectionStore {

// Tries the plain backup key, then the suffixes _2, _3 and so on, and stops at the first key that
// is free or already holds this very text. If the plain key holds another text and _2 is free, the
// result ends in _2. A backup that holds a number is stepped over too.
std::string backupKeyFor(const engine::PrefStore& store, std::string_view key, std::string_view text) {
    const std::string base = std::string(key) + "_unreadable_backup";
    for (int n = 1;; ++n) {
        std::string candidate = n == 1 ? base : base + "_" + std::to_string(n);
        auto existing = store.get(candidate);
        if (!existing) return candidate;
        if (auto* s = std::get_if<std::string>(&*existing); s && *s == text) return candidate;
    }
}

std::string preserveUnreadable(engine::PrefStore& store, std::string_view key, std::string_view text) {
    std::string backup = backupKeyFor(store, key, text);
    // An existing key here can only hold the same text, since backupKeyFor passes over the others,
    // so there is nothing to write.
    if (!store.hasKey(backup)) store.setString(backup, text);
    engine::Log::errorf("saved collection '", key, "' could not be read (", text.size(),
                        " bytes); defaults in use, the unreadable text is kept under '", backup, "'");
    return backup;
}

// A document key holding a number (written by something else, or a damaged row) is no
// document, but it is what the player's save holds: keep it with its type before the defaults
// take over and the next save writes a document over it.
std::string preserveWrongType(engine::PrefStore& store, std::string_view key, const engine::PrefValue& value) {
    const std::string base = std::string(key) + "_unreadable_backup";
    std::string backup;
    for (int n = 1;; ++n) {
        backup = n == 1 ? base : base + "_" + std::to_string(n);
        // The comparison covers type as well as value: a whole number 5 and a float 5 are
        // different, and each gets a backup key of its own.
        const auto existing = store.get(backup);
        if (!existing || *existing == value) break;
    }
    if (!store.hasKey(backup)) {
        if (const auto* i = std::get_if<int32_t>(&value))
            store.setInt(backup, *i);
        else if (const auto* f = std::get_if<float>(&value))
            store.setFloat(backup, *f);
    }
    engine::Log::errorf("saved collection '", key, "' holds a ", std::holds_alternative<int32_t>(value) ? "whole number" : "number",
                        " instead of a document; defaults in use, the value is kept under '", backup, "'");
    return backup;
}

template <class T>
CollectionLoad load(engine::PrefStore& store, std::string_view key, std::string_view defaultText, T& into) {
    CollectionLoad result;
    result.key = std::string(key);
    // Handles a stored number before the text path below. The caller's object is not touched, so
    // its defaults stay in use.
    if (const auto raw = store.get(key); raw && !std::holds_alternative<std::string>(*raw)) {
        result.outcome = LoadOutcome::Unreadable;
        result.backupKey = preserveWrongType(store, key, *raw);
        return result;
    }
    std::string text = store.getString(key, defaultText);
    // Empty text is not an error: the outcome stays Empty, the caller's object is unchanged, and
    // nothing is logged or backed up.
    if (text.empty()) return result;
    if (auto parsed = collectionFromJson<T>(text)) {
        into = std::move(*parsed);
        result.outcome = LoadOutcome::Loaded;
        return result;
    }
    result.outcome = LoadOutcome::Unreadable;
    // Tells whose text failed to parse: with the key present it was the stored one, otherwise it
    // was defaultText.
    if (store.hasKey(key)) {
        result.backupKey = preserveUnreadable(store, key, text);
    } else {
        // The built-in default itself is broken: nothing of the player's to keep.
        engine::Log::errorf("built-in default of '", key, "' could not be read; empty defaults in use");
    }
    return result;
}

template <class T>
void save(engine::PrefStore& store, std::string_view key, const T& data) {
    store.setString(key, toJson(data));
}

// The template bodies are visible only here, so each collection type must be instantiated below. A
// further type needs a load and a save line, a toJson overload and a collectionFromJson
// specialization.
template CollectionLoad load<UserDollData>(engine::PrefStore&, std::string_view, std::string_view, UserDollData&);
template CollectionLoad load<UserDecoreData>(engine::PrefStore&, std::string_view, std::string_view, UserDecoreData&);
template CollectionLoad load<UserBackgroundDecoreData>(engine::PrefStore&, std::string_view, std::string_view,
                                                       UserBackgroundDecoreData&);
template CollectionLoad load<UserItemManager>(engine::PrefStore&, std::string_view, std::string_view, UserItemManager&);
template void save<UserDollData>(engine::PrefStore&, std::string_view, const UserDollData&);
template void save<UserDecoreData>(engine::PrefStore&, std::string_view, const UserDecoreData&);
template void save<UserBackgroundDecoreData>(engine::PrefStore&, std::string_view, const UserBackgroundDecoreData&);
template void save<UserItemManager>(engine::PrefStore&, std::string_view, const UserItemManager&);

}  // namespace CollectionStore
