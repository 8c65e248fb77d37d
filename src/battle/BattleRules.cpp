/*
 * Turns random numbers into the parts of a battle. DrawScores picks the winner first and fits both
 * scores to it; those scores, passed to EnemyOutfit, then tilt which accessories the opponent
 * wears. Theme and avatar are drawn without regard to the outcome. Nothing is remembered between
 * calls, so a result depends on the arguments and the generator's state, and changing the order or
 * number of draws changes what a given seed produces.
 */
#include "battle/BattleRules.h"

#include <algorithm>

#include "core/DollItemType.h"
#include "core/DollUtilities.h"
#include "engine/Random.h"
#include "engine/ui/Utf8.h"

namespace battle {

namespace {
constexpr int kCategories = 21;
bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

bool GetRandomResult(engine::Random& random) { return DollUtilities::ChooseRandom({70, 30}, random.value()) == 0; }

BattleScores DrawScores(engine::Random& random) {
    BattleScores s;
    const int base = random.range(minPoint, maxPoint);
    s.point = s.pointEnemy = base;
    const bool win = GetRandomResult(random);
    // The margin is at least 1, which rules out a draw, and only the loser's score moves. Base 60
    // and margin 7 give 60 to 53; the lowest losing score is 50 - 18 = 32.
    const int margin = random.range(1, maxMargin + 1);
    if (win)
        s.pointEnemy = base - margin;
    else
        s.point = base - margin;
    s.isWin = s.pointEnemy < s.point;
    return s;
}

const std::vector<BattleTheme>& Themes() {
    using T = DollItemType;
    static const std::vector<BattleTheme> themes{
        {"skirts", {int(T::dress), int(T::pant)}},
        {"dresses", {int(T::outcoat), int(T::insideshirt), int(T::pant), int(T::skirt)}},
        {"pants", {int(T::dress), int(T::skirt)}},
    };
    return themes;
}

int DrawThemeIndex(engine::Random& random) { return DollUtilities::ChooseRandom({5, 5, 5}, random.value()); }

const std::vector<int>& ListDecoreExpanded() {
    using T = DollItemType;
    static const std::vector<int> list{int(T::subface), int(T::neck), int(T::bag), int(T::sock), int(T::hat),
                                       int(T::mouth)};
    return list;
}

std::vector<int> EnemyOutfit(const std::vector<int>& player, const std::vector<int>& spriteCounts, int myScore,
                             int enemyScore, engine::Random& random) {
    using T = DollItemType;
    // A category past the end of a short player list reads as -1, nothing worn.
    auto p = [&](int c) { return c < int(player.size()) ? player[size_t(c)] : -1; };
    std::vector<int> e(kCategories, 0);
    e[0] = p(0);
    for (int c = 0; c < kCategories; ++c) {
        const int n = c < int(spriteCounts.size()) ? spriteCounts[size_t(c)] : 0;
        // For insideshirt and pant an id of 0 counts as not worn, just like -1; in the last branch
        // 0 is a worn item.
        bool wears;
        if (c == int(T::shoe) || c == int(T::fhair) || c == int(T::eye) || c == int(T::eyebrown) || c == int(T::mouth))
            wears = true;  // shoes always; a face always has its hair, eyes, brows and mouth
        else if (c == int(T::insideshirt) || c == int(T::pant))
            wears = p(c) > 0;
        else
            wears = p(c) != -1;
        if (!wears)
            e[size_t(c)] = -1;
        else if (n > 1 && c != 0)
            e[size_t(c)] = random.range(1, n);
        // The skin stays the copied one: the opponent is never redrawn in another skin.
        if (contains(ListDecoreExpanded(), c) && n > 0) {
            // Equal scores count as a loss for the player here.
            const bool playerLoses = enemyScore >= myScore;
            if ((p(c) == -1 && playerLoses) || (p(c) != -1 && !playerLoses)) {
                // r runs from 1 to 2n - 1. With n = 5, values 1..4 put on that item and 5..9 take
                // the accessory off, so it is worn in 4 of 9 draws. With n = 1, r is always 1 and
                // the accessory comes off, except a mouth.
                const int r = random.range(1, 2 * n);
                // A face always keeps a mouth: the outcome may change it, never take it away.
                if (r < n)
                    e[size_t(c)] = r;
                else if (c != int(T::mouth))
                    e[size_t(c)] = -1;
            }
        }
    }
    return e;
}

std::string GetShortUsername(const std::string& username) {
    // Length is counted in characters, not bytes: 10 pass unchanged, 11 become the first 10 plus
    // the dots.
    if (engine::utf8::length(username) <= size_t(shortNameLength)) return username;
    return std::string(engine::utf8::prefix(username, shortNameLength)) + "...";
}

AvatarPick DrawEnemyAvatar(int iconCount, int backgroundCount, int playerIcon, engine::Random& random) {
    AvatarPick pick;
    if (backgroundCount > 0) pick.background = random.range(0, backgroundCount);
    if (iconCount <= 0) return pick;
    if (iconCount == 1) {
        pick.icon = 0;
        return pick;
    }
    // Uniform over the icons other than the player's (a player index out of range excludes none).
    const bool excludes = playerIcon >= 0 && playerIcon < iconCount;
    // Draws from one icon fewer and steps over the player's. With 5 icons and player icon 2, k is
    // 0..3; 0 and 1 stay, 2 and 3 become 3 and 4.
    int k = random.range(0, excludes ? iconCount - 1 : iconCount);
    if (excludes && k >= playerIcon) ++k;
    pick.icon = k;
    return pick;
}

}  // namespace battle
