/*
 * Supplies the random texts and icons for audience reactions and keeps the panel's content
 * scrolling. awake() fills listComments once, from the resource or the built-in list, and the
 * getters then draw from it and from listIconSprites with the engine's random source. The
 * scrolling is separate from that data and starts again whenever the panel is enabled.
 */
#include "battle/CommentPanel.h"

#include "core/DollUtilities.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    // Text of blanks alone has no first character to cut from, and substr() would throw on npos.
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}
}  // namespace

// Walks from one '#' to the next and also takes the piece after the last one, so a text without
// '#' gives one entry. "A # # B" gives "A" and "B"; the blank piece between them is dropped.
std::vector<std::string> CommentPanel::SplitComments(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t k = text.find('#', start);
        std::string part = trim(text.substr(start, k == std::string::npos ? std::string::npos : k - start));
        if (!part.empty()) out.push_back(std::move(part));
        if (k == std::string::npos) break;
        start = k + 1;
    }
    return out;
}

const std::vector<std::string>& CommentPanel::BuiltInComments() {
    static const std::vector<std::string> list{"So cute!", "Love this look!", "Slay!", "Queen of style",
                                               "Best outfit\\non stage today"};
    return list;
}

void CommentPanel::awake() {
    std::optional<std::string> text = engine().resources().loadText(textDataComments);
    listComments = text ? SplitComments(*text) : std::vector<std::string>{};
    // Covers both a resource that did not load and one holding nothing but separators and blanks.
    if (listComments.empty()) {
        Log::warning("comments: no usable entries in '" + textDataComments + "'; using the built-in ones");
        listComments = BuiltInComments();
    }
}

std::string CommentPanel::GetRandomComment() {
    if (listComments.empty()) return {};
    return listComments[size_t(engine().random().range(0, int(listComments.size())))];
}

std::string CommentPanel::GetRandomReactionCount() { return std::to_string(engine().random().range(100, 999)); }

std::vector<std::string> CommentPanel::GetShuffleSprites() {
    // Shuffling a copy leaves listIconSprites in its configured order.
    std::vector<std::string> copy = listIconSprites;
    DollUtilities::Shuffle(copy, engine().random());
    return copy;
}

std::string CommentPanel::GetRandomIcon() {
    if (listIconSprites.empty()) return {};
    return listIconSprites[size_t(engine().random().range(0, int(listIconSprites.size())))];
}

void CommentPanel::StartAnimation() {
    GameObject* content = gameObject()->child(0);
    if (!content) return;
    // Each enable starts an endless tween, so the previous one has to go first or two would move
    // the same object.
    engine().tweens().killTarget(content);
    tween::moveAnchored(engine(), content, {content->transform().anchoredPosition().x, 0}, 15.0f)
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Restart);
}

PD_REGISTER_COMPONENT(CommentPanel) {
    bind
        .field("textDataComments", &CommentPanel::textDataComments)
        .field("singleLineBG", &CommentPanel::singleLineBG)
        .field("multiLineBG", &CommentPanel::multiLineBG)
        .field("listIconSprites", &CommentPanel::listIconSprites);
}
