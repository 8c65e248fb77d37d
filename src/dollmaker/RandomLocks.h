// RandomLocks: the categories each doll keeps through a random look, remembered by doll id for
// the whole run (while the player goes between dolls and screens), not saved.
#pragma once

#include <array>

namespace RandomLocks {

using Locks = std::array<bool, 21>;

Locks ForDoll(int characterId);
void Remember(int characterId, const Locks& locks);
void ForgetAll();

}  // namespace RandomLocks
