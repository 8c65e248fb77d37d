// PopupProfile: the player's name, battle statistics (games, wins, best score) and avatar.
// The name is edited in place: it is stored trimmed, at most 12 characters (letters, not
// bytes), and an empty name falls back to the default name.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Label;
class TextField;
}  // namespace engine

class PopupProfile : public engine::Component {
    PD_COMPONENT(PopupProfile)
public:
    static constexpr size_t MAX_NAME_LENGTH = 12;
    static PopupProfile* instance();
    // What a typed name is stored as.
    static std::string NormaliseName(std::string_view typed);

    engine::Handle<engine::Image> imageAvatarIcon, imageAvatarBackground;
    engine::Handle<engine::TextField> inputTextUsername;
    engine::Handle<engine::Label> textTotalGames, textTotalWins, textHighestScore;

    void RefreshAvatar();
    void OnChangeAvatarTapped();
    void OnEditTapped();
    void OnEndEdit(std::string text);

    void awake() override;
    void onEnable() override;
    void onDestroy() override;
};
