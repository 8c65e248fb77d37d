// remapHandle: points a handle at the copy of its target after Engine::instantiate (components
// override remapHandles and call this for each handle field).
#pragma once

#include <functional>

#include "engine/Object.h"

namespace engine {

using HandleMap = std::function<HandleTable::Id(HandleTable::Id)>;

template <class T>
void remapHandle(Handle<T>& h, const HandleMap& map) {
    if (!h) return;
    h = dynamic_cast<T*>(HandleTable::resolve(map(h.id())));
}

}  // namespace engine
