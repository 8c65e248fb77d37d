// ReactionCell: one audience comment rising through the comment panel: the comment on a one- or
// two-line bubble, a reaction count and three reaction icons; floating icons appear one after
// another. The cell rises from y = -570 to 380 over 4 s after a delay and starts again from the
// bottom with a new comment each time.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class CommentPanel;
namespace engine {
class Image;
class Label;
}  // namespace engine

class ReactionCell : public engine::Component {
    PD_COMPONENT_NOCLONE(ReactionCell)
public:
    static constexpr float single_line_height = 100, multi_line_height = 135;
    static constexpr float animation_delay = 0.4f, target_position_y = 380, init_position_y = -570,
                           move_duration = 4.0f;

    float moveDeplay = 1.0f;
    engine::Handle<CommentPanel> commentPanel;  // the panel above when not set
    engine::Handle<engine::Label> textComment, textReactionCount;
    engine::Handle<engine::Image> imageBackground;
    std::vector<engine::Handle<engine::Image>> listIconReact, listIconFloating;

    void ReloadData();
    void ApplyData(const std::string& comment, const std::string& count, const std::vector<std::string>& icons);
    void UpdateBackgroundHeight(const std::string& comment);
    int reloads() const { return reloads_; }

    void onEnable() override;

private:
    engine::Routine Rise();
    engine::Routine ShowFloating();
    int reloads_ = 0;
};
