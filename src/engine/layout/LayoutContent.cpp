#include "engine/layout/LayoutContent.h"

#include "engine/GameObject.h"

namespace engine {

std::optional<ContentSize> contentSize(const GameObject& /*obj*/, int /*axis*/) {
    return std::nullopt;
}

}  // namespace engine
