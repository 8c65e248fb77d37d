// AINameGenerator: the opponent names, read once from the text resource "AIName" (a JSON object
// {"names": [...]}) and kept for the rest of the run. Names are trimmed; empty entries and
// entries that are not strings are skipped. When the resource is missing, unreadable or holds
// no usable name, a short built-in list is used instead (logged once), so a battle always has
// an opponent.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class Random;
class Resources;
}  // namespace engine

class AINameGenerator {
public:
    struct NamesList {
        std::vector<std::string> names;
    };

    // The loaded list (loading it from the engine's resources on first use).
    static const NamesList& namesList(engine::Engine& engine);
    // A uniform entry of the list.
    static std::string GetRandomName(engine::Engine& engine);
    // nbNames distinct entries in draw order. Asking for more than the list holds logs
    // "Asking for more random names than there actually are!" and returns them all, shuffled.
    static std::vector<std::string> GetRandomNames(engine::Engine& engine, int nbNames);

    // Parses the text of "AIName"; an empty list when nothing usable is in it.
    static NamesList Parse(const std::string& text);
    static const std::vector<std::string>& BuiltInNames();
    // Forgets the loaded list (the next use loads again); for tests.
    static void Reset();

private:
    static NamesList& list();
    static bool& loaded();
};
