// SpinWheel: the lucky wheel's rules without the screen.
//   DrawSegment: the weighted prize draw (segments 1..8) made before the wheel moves.
//   WheelMotion: the frame-stepped turn: accelerate over about 128 degrees, straighten to 0,
//   then slow down over twenty turns in proportion to the distance left, so that the wheel
//   comes to rest at 45 * segment degrees. One Step per displayed frame (not per second).
// Angles are degrees; "turning by a" means the wheel's z angle decreases by a (clockwise).
#pragma once

#include <vector>

namespace rewards {

inline constexpr int kSpinSegments = 8;
const std::vector<float>& DefaultSpinWeights();  // 5, 30, 9, 40, 5, 5, 5, 1
// The weights in use: exactly eight finite, non-negative values with a positive sum, else the
// defaults (a remote list of another length or with bad values is not used).
std::vector<float> SanitizeSpinWeights(const std::vector<float>& weights);
// The drawn segment 1..8 for a uniform u in [0, 1).
int DrawSegment(const std::vector<float>& weights, float u);
// Coin prizes of a price: price x 0.2, x 0.5, x 2, x 5 (the first two truncated).
std::vector<int> CoinRewardsFor(int price);

struct WheelMotion {
    float rotationSpeed = 100;  // degrees per frame at full speed
    int configCountId = kSpinSegments;
    int configRoundStart = 0;
    int configRoundEnd = 20;

    bool rotationRoundEnd = false, rotationEffectBegin = false;
    float rotationAngle = 0;
    float rotationRound = 0;  // turns counted; in the stopping phase the total angle of that phase
    float angleStop = 0;

    void SetAngleStop(int rewardId) { angleStop = static_cast<float>((360 / configCountId) * rewardId); }
    // Advances one frame; z is the wheel's local z angle. True when the wheel has arrived.
    bool Step(int rewardId, float& z);
    void Reset();
};

}  // namespace rewards
