// BattleRules: the draws of a fashion battle, kept apart from the screen so they can be checked
// over thousands of seeded battles. The outcome does not depend on the outfit: the player wins
// 70 % of battles, then the scores and the opponent's outfit are made to fit the outcome.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace battle {

constexpr int minPoint = 50;        // lowest winning score
constexpr int maxPoint = 98;        // exclusive upper bound of a score
constexpr int maxMargin = 18;       // the loser is 1..18 points below the winner
constexpr int shortNameLength = 10;  // characters of a name shown on the battle screen

struct BattleScores {
    int point = 0;       // the player's score
    int pointEnemy = 0;  // the opponent's score
    bool isWin = false;  // the player won (pointEnemy < point; there is never a draw)
};

// True (the player wins) with weight 70, false with weight 30.
bool GetRandomResult(engine::Random& random);
// Base score 50..97 for the winner, the loser 1..18 below it.
BattleScores DrawScores(engine::Random& random);

// The three clothing themes: the words sent with "battle_start" and the tabs each hides.
struct BattleTheme {
    const char* word;
    std::vector<int> hiddenTabs;  // DollItemType values
};
const std::vector<BattleTheme>& Themes();
// Weights 5, 5, 5: each theme with probability 1/3.
int DrawThemeIndex(engine::Random& random);

// Accessory categories whose presence on the opponent follows the outcome.
const std::vector<int>& ListDecoreExpanded();

// The opponent's look: it wears something where the player does (drawn at random from items
// 1..n-1), always shoes, front hair, eyes, eyebrows and a mouth, and the player's skin. A winning opponent may add accessories the
// player lacks; a losing one may drop the accessories the player wears. `player` is the
// player's worn list (21 ids, -1 = nothing) and `spriteCounts[c]` the number of sprites of
// category c. A category with fewer than two sprites keeps its value (0, or the copied skin).
std::vector<int> EnemyOutfit(const std::vector<int>& player, const std::vector<int>& spriteCounts, int myScore,
                             int enemyScore, engine::Random& random);

// The name cut to 10 characters (never inside a character) followed by "...", or unchanged.
std::string GetShortUsername(const std::string& username);

// The opponent's avatar: an icon index different from the player's (when there are at least
// two icons; with one the opponent shares it) and any background index; -1 for an empty list.
struct AvatarPick {
    int icon = -1;
    int background = -1;
};
AvatarPick DrawEnemyAvatar(int iconCount, int backgroundCount, int playerIcon, engine::Random& random);

}  // namespace battle
