/*
 * Shows one comment with its reactions and lets it rise over and over. onEnable fills the cell
 * from the CommentPanel, then starts two routines: one reveals the floating icons in turn, the
 * other moves the cell and reloads it before each further rise. The panel supplies the texts,
 * icons and backgrounds, so it is looked up first.
 */
#include "battle/ReactionCell.h"

#include "battle/CommentPanel.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {
// Turns a written backslash and n into one real newline, so the four characters a\nb become three.
// A backslash at the very end is kept, as nothing follows it.
std::string withLineBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}
}  // namespace

void ReactionCell::onEnable() {
    // Takes the nearest ancestor that has a CommentPanel, unless one is bound.
    if (!commentPanel)
        for (GameObject* p = gameObject()->parent(); p && !commentPanel; p = p->parent())
            commentPanel = p->getComponent<CommentPanel>();
    ReloadData();
    startCoroutine(ShowFloating());
    startCoroutine(Rise());
}

void ReactionCell::ReloadData() {
    CommentPanel* panel = commentPanel.get();
    // Without a panel the cell keeps its present contents and still rises.
    if (!panel) return;
    ++reloads_;
    ApplyData(panel->GetRandomComment(), panel->GetRandomReactionCount(), panel->GetShuffleSprites());
}

void ReactionCell::ApplyData(const std::string& comment, const std::string& count, const std::vector<std::string>& icons) {
    const std::string text = withLineBreaks(comment);
    if (auto* l = textComment.get()) l->setText(text);
    if (auto* l = textReactionCount.get()) l->setText(count);
    // Stops at the shorter list; surplus images keep their sprite.
    for (size_t i = 0; i < listIconReact.size() && i < icons.size(); ++i)
        if (listIconReact[i]) listIconReact[i]->setSprite(icons[i]);
    // The floating images all share the first icon.
    if (!icons.empty())
        for (auto& f : listIconFloating)
            if (f) f->setSprite(icons[0]);
    UpdateBackgroundHeight(text);
}

void ReactionCell::UpdateBackgroundHeight(const std::string& comment) {
    // Needs the converted text, since only a real newline selects the tall size; a long comment
    // without one counts as a single line.
    const bool multi = comment.find('\n') != std::string::npos;
    auto& t = gameObject()->transform();
    t.setSizeDelta({t.sizeDelta().x, multi ? multi_line_height : single_line_height});
    if (auto* bg = imageBackground.get()) {
        CommentPanel* panel = commentPanel.get();
        if (panel) {
            const std::string& s = multi ? panel->multiLineBG : panel->singleLineBG;
            if (!s.empty()) bg->setSprite(s);
        }
    }
}

// Endless: the wait at the bottom of the loop hands control back until each rise is done. The
// first pass keeps the comment loaded by onEnable and adds the start delay; later passes do
// neither.
Routine ReactionCell::Rise() {
    GameObject* go = gameObject();
    bool first = true;
    for (;;) {
        const Vec2 p = go->transform().anchoredPosition();
        go->transform().setAnchoredPosition({p.x, init_position_y});
        if (!first) ReloadData();  // every rise brings a new comment
        auto h = tween::moveAnchored(engine(), go, {p.x, target_position_y}, move_duration).setEase(Ease::Linear);
        if (first) h.setDelay(moveDeplay);
        first = false;
        co_await tween::waitFor(h);
    }
}

// Hides the icons first, then shows one per animation_delay: three icons appear after 0, 1 and 2
// delays.
Routine ReactionCell::ShowFloating() {
    for (auto& f : listIconFloating)
        if (f && f->gameObject()->parent()) f->gameObject()->parent()->setActive(false);
    for (auto& f : listIconFloating) {
        if (f && f->gameObject()->parent()) f->gameObject()->parent()->setActive(true);
        co_await WaitForSeconds{animation_delay};
    }
}

PD_REGISTER_COMPONENT(ReactionCell) {
    bind
        .field("moveDeplay", &ReactionCell::moveDeplay)
        .field("commentPanel", &ReactionCell::commentPanel)
        .field("textComment", &ReactionCell::textComment)
        .field("textReactionCount", &ReactionCell::textReactionCount)
        .field("imageBackground", &ReactionCell::imageBackground)
        .field("listIconReact", &ReactionCell::listIconReact)
        .field("listIconFloating", &ReactionCell::listIconFloating);
}
