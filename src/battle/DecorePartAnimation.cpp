/*
 * Plays the score reveal of one doll as a chain of routines. parts() pairs the anchors of a group
 * with the doll's layers, worn() filters them, and AnimationAppear() pulses each worn part,
 * collects its spark and sends all sparks to the label together. The first landing leads into
 * UpdateScoreText(), which counts from the number the label already shows. The label's text is
 * thus the running state between groups, and the score passed in is the total to reach, not an
 * amount to add.
 */
#include "battle/DecorePartAnimation.h"

#include <charconv>
#include <memory>

#include "battle/BattleSound.h"
#include "battle/EffectManager.h"
#include "dollmaker/DollImage.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"

using namespace engine;

// Any group other than 1 or 2 reads the third lists. A part gets no image, and so counts as worn,
// when its category is negative, when the category list is shorter than the anchor list or when
// there is no characterImage. Empty anchors are skipped without shifting the pairing, since both
// lists are read with the same index.
std::vector<DecorePartAnimation::Part> DecorePartAnimation::parts(int group) const {
    const auto& anchors = group == 1 ? listParts1 : group == 2 ? listParts2 : listParts3;
    const auto& cats = group == 1 ? listCategories1 : group == 2 ? listCategories2 : listCategories3;
    std::vector<Part> out;
    for (size_t i = 0; i < anchors.size(); ++i) {
        if (!anchors[i]) continue;
        Image* img = nullptr;
        if (i < cats.size() && cats[i] >= 0 && characterImage) {
            img = characterImage->layer(cats[i]);
            if (!img) continue;  // a layer the doll does not have is never worn
        }
        out.push_back({anchors[i].get(), img});
    }
    return out;
}

bool DecorePartAnimation::worn(const Part& p) {
    // An enabled image under a hidden parent does not show, so the whole hierarchy is checked as
    // well.
    return !p.image || (p.image->enabled() && p.image->gameObject()->activeInHierarchy());
}

bool DecorePartAnimation::IsGroupAvailable(int group) const {
    for (const Part& p : parts(group))
        if (worn(p)) return true;
    return false;
}

int DecorePartAnimation::GetCountPartAvailable() const {
    int n = 0;
    for (int g = 1; g <= 3; ++g) n += IsGroupAvailable(g) ? 1 : 0;
    return n;
}

int DecorePartAnimation::LabelValue() const {
    if (!textScore) return 0;
    const std::string& t = textScore->text();
    int v = 0;
    // Leading digits are enough: "12 pts" gives 12. Empty or non-numeric text leaves v at 0.
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

Routine DecorePartAnimation::AnimationAppear(int group, int score) {
    std::vector<Handle<GameObject>> effects;
    for (const Part& p : parts(group)) {
        if (!worn(p)) continue;
        if (p.image) {
            GameObject* layer = p.image->gameObject();
            // The scale is read before the pulse and restored after it: a layer at 1 grows to 1.2
            // and returns to 1 in 0.4 s, within the 0.5 s given to each part.
            const Vec3 s = layer->transform().localScale();
            Handle<GameObject> h(layer);
            tween::scale(engine(), layer, Vec3{s.x + 0.2f, s.y + 0.2f, 1}, 0.2f).onComplete([this, h, s] {
                if (h) tween::scale(engine(), h.get(), s, 0.2f);
            });
        }
        if (auto* fx = effectManager.get()) {
            GameObject* e = isPlayer ? fx->SpawnPartMyFx(p.anchor) : fx->SpawnPartEnemyFx(p.anchor);
            // Sparks are kept as handles because they wait here through the remaining parts and
            // may be destroyed in the meantime.
            if (e) effects.emplace_back(e);
        }
        battle::PlaySound(engine(), battle::sound::appear);
        co_await WaitForSeconds{0.5f};
    }
    // With no spark to wait for, the routine ends after one frame and leaves the label as it is.
    if (effects.empty()) {
        co_await NextFrame{};
        co_return;
    }
    co_await WaitForSeconds{0.5f};
    battle::PlaySound(engine(), battle::sound::sparkFly);
    // Shared ownership, because the sparks that land after the first still write to the flag and
    // may do so once this routine has gone.
    auto arrived = std::make_shared<bool>(false);
    const Vec3 label = textScore ? textScore->gameObject()->transform().position() : Vec3{};
    for (auto& h : effects) {
        if (!h) continue;
        const Vec3 from = h->transform().position();
        // The middle point is shifted sideways to bend the path. From (0, 0) to a label at (200,
        // 400) it lies at y 200 and at an x from 95 to 104, as the upper bound of the integer
        // range is exclusive.
        const Vec2 mid{(from.x + label.x) / 2 + float(engine().random().range(-5, 5)), (from.y + label.y) / 2};
        tween::movePath(engine(), h.get(), {mid, Vec2{label.x, label.y}}, 0.5f)
            .setEase(Ease::Linear)
            .onComplete([this, h, arrived] {
                if (h) engine().destroy(h.get());
                *arrived = true;
            });
    }
    // Every spark flies for the same time, so the first arrival ends the wait (and a spark
    // removed on the way cannot hold the reveal up: the wait also ends when none is left).
    // The condition holds plain pointers into this routine's frame, which outlives the wait.
    const auto* flying = &effects;
    const bool* landed = arrived.get();
    co_await WaitUntil{[landed, flying] {
        if (*landed) return true;
        for (auto& h : *flying)
            if (h) return false;
        return true;
    }};
    co_await UpdateScoreText(score);
    co_await NextFrame{};
}

Routine DecorePartAnimation::UpdateScoreText(int score) {
    if (Label* l = textScore.get()) {
        GameObject* go = l->gameObject();
        const Vec3 s = go->transform().localScale();
        Handle<GameObject> h(go);
        tween::scale(engine(), go, Vec3{s.x + 0.5f, s.y + 0.5f, 1}, 0.2f).setEase(Ease::OutBack).onComplete([this, h, s] {
            if (h) tween::scale(engine(), h.get(), s, 0.2f);
        });
        // One point at once and one more every 0.02 s of game time, however the frames fall:
        // n points take n x 0.02 s.
        const int start = LabelValue();
        // A label already at or above the score gets the pulse but keeps its number.
        if (start < score) {
            const double t0 = engine().time().time();
            const double total = double(score - start) * kCountStepSeconds;
            int shown = -1;
            for (;;) {
                const double elapsed = engine().time().time() - t0;
                // The value comes from elapsed time, not from a count of frames, so a slow frame
                // skips numbers instead of delaying the end. From 10 to 13, 11 shows at once, 12
                // at 0.02 s, 13 at 0.04 s, and the loop ends at 0.06 s. The 1e-6 keeps a quotient
                // just below a whole number from losing a step, and min() stops a long frame from
                // overshooting.
                const int next = std::min(score, start + 1 + int(elapsed / kCountStepSeconds + 1e-6));
                if (next != shown) {
                    shown = next;
                    textScore->setText(std::to_string(shown));
                }
                if (elapsed + 1e-6 >= total) break;
                co_await NextFrame{};
                // The label may be destroyed during the wait, so its handle is tested again before
                // the next setText().
                if (!textScore) co_return;
            }
        }
    }
    co_await NextFrame{};
}

PD_REGISTER_COMPONENT(DecorePartAnimation) {
    bind
        .field("isPlayer", &DecorePartAnimation::isPlayer)
        .field("effectManager", &DecorePartAnimation::effectManager)
        .field("textScore", &DecorePartAnimation::textScore)
        .field("characterImage", &DecorePartAnimation::characterImage)
        .field("listParts1", &DecorePartAnimation::listParts1)
        .field("listParts2", &DecorePartAnimation::listParts2)
        .field("listParts3", &DecorePartAnimation::listParts3)
        .field("listCategories1", &DecorePartAnimation::listCategories1)
        .field("listCategories2", &DecorePartAnimation::listCategories2)
        .field("listCategories3", &DecorePartAnimation::listCategories3);
}
