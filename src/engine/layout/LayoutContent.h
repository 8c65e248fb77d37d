// LayoutContent: the size an element's own content asks for (a label's text, an image's
// sprite at native size), used by layout groups with childControl* and by size fitters.
// nullopt when the object has no such content.
#pragma once

#include <optional>

namespace engine {

class GameObject;

struct ContentSize {
    float min = 0;
    float preferred = 0;
};

std::optional<ContentSize> contentSize(const GameObject& obj, int axis);

}  // namespace engine
