// CommentPanel: the audience comments shown while the opponent counts down and the scores are
// revealed. Reaction cells rise through it, each with a random comment, a random reaction
// count (100..998) and shuffled reaction icons. The comments come from the text resource
// "Comments" (entries separated by '#', the two characters backslash and n mark a line break);
// entries are trimmed, empty ones dropped, and a missing or empty resource falls back to a
// short built-in list.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

class CommentPanel : public engine::Component {
    PD_COMPONENT_NOCLONE(CommentPanel)
public:
    std::string textDataComments = "Comments";  // resource name
    std::string singleLineBG, multiLineBG;      // cell background sprites
    std::vector<std::string> listIconSprites;   // reaction icons
    std::vector<std::string> listComments;      // split when the panel wakes

    // Splits a comments text at '#' (trimmed, empty entries dropped).
    static std::vector<std::string> SplitComments(const std::string& text);
    static const std::vector<std::string>& BuiltInComments();

    std::string GetRandomComment();
    std::string GetRandomReactionCount();
    std::vector<std::string> GetShuffleSprites();
    std::string GetRandomIcon();
    // Moves the panel's first child to anchored y = 0 over 15 s, again and again.
    void StartAnimation();

    void awake() override;
    void onEnable() override { StartAnimation(); }
};
