// LanguageSelectPopup: the language chooser. Row 0 is "the phone's language" (stored -1), row
// i the language i - 1. The choice is stored; the game's texts are English in every choice, and
// the popup says so.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/layout/FieldCodec.h"

namespace engine {
class Image;
}

class LanguageSelectPopup : public engine::Component {
    PD_COMPONENT(LanguageSelectPopup)
public:
    engine::SpriteName selectedImage, deselectImage;
    std::vector<engine::Handle<engine::Image>> languageImages;  // one per row

    void RefreshSelected();
    void OnLanguageSelected(int index);

    void onEnable() override { RefreshSelected(); }
};
