/*
 * Picks a prize by weight, then moves a wheel to it frame by frame. DrawSegment counts segments
 * from 1, as SetAngleStop and Step expect; both need the same segment, because the braking
 * distance is worked out from both. Step keeps its phase in two flags and gives rotationAngle and
 * rotationRound a new meaning in each phase. On arrival it resets these, but angleStop stays as it
 * was.
 */
#include "rewards/SpinWheel.h"

#include <algorithm>
#include <cmath>

#include "core/DollUtilities.h"

namespace rewards {

const std::vector<float>& DefaultSpinWeights() {
    static const std::vector<float> w{5, 30, 9, 40, 5, 5, 5, 1};
    return w;
}

std::vector<float> SanitizeSpinWeights(const std::vector<float>& weights) {
    if (weights.size() != static_cast<size_t>(kSpinSegments)) return DefaultSpinWeights();
    float sum = 0;
    for (float w : weights) {
        if (!std::isfinite(w) || w < 0) return DefaultSpinWeights();
        sum += w;
    }
    // Eight zeros pass the loop but leave nothing to draw from.
    if (!(sum > 0)) return DefaultSpinWeights();
    return weights;
}

int DrawSegment(const std::vector<float>& weights, float u) {
    const int index = DollUtilities::ChooseRandom(SanitizeSpinWeights(weights), u);
    return std::clamp(index, 0, kSpinSegments - 1) + 1;
}

std::vector<int> CoinRewardsFor(int price) {
    // A price of 99 gives 19, 49, 198 and 495.
    return {static_cast<int>(price * 0.2f), static_cast<int>(price * 0.5f), price * 2, price * 5};
}

void WheelMotion::Reset() {
    rotationRound = 0;
    rotationAngle = 0;
    rotationRoundEnd = false;
    rotationEffectBegin = false;
}

namespace {
float normalized(float z) {
    float a = std::fmod(z, 360.0f);
    // fmod keeps the sign, so -90 comes out as 270.
    if (a < 0) a += 360.0f;
    if (a > 359.9995f) a = 0;  // a hair below a full turn is the rest position
    return a;
}
}  // namespace

bool WheelMotion::Step(int rewardId, float& z) {
    auto turn = [&](float a) { z -= a; };
    if (!rotationEffectBegin) {
        if (rotationAngle < 120) {
            const float step = rotationAngle / 120.0f * rotationSpeed;
            turn(step);
            // At angle 0 the step is 0, so 1 is added to get going; the angle then runs 1, 1.83,
            // 3.36 and so on.
            rotationAngle += step <= 0 ? 1 : step;
            return false;
        }
        rotationEffectBegin = true;
        rotationAngle = 0;
    }
    if (rewardId >= 1 && rotationRound >= static_cast<float>(configRoundStart)) {
        if (!rotationRoundEnd) {
            const float a = normalized(z);
            if (a > 0) {
                // Straighten: come to rest exactly at 0.
                const float step = std::min(rotationSpeed, a);
                z = a - step;
                return false;
            }
            z = 0;
            // For segment 3 this is 7200 - 135 = 7065 degrees: 19 turns and 225 more, which leaves
            // z at 135.
            rotationRound = static_cast<float>(configRoundEnd * 360 - (360 / configCountId) * rewardId);
            rotationAngle = 0;
            rotationRoundEnd = true;
        }
        const float remaining = static_cast<float>(configRoundEnd * 360) - rotationAngle;
        if (angleStop >= remaining - 1e-3f) {
            // Arrived: settle on the segment's angle exactly.
            z = normalized(static_cast<float>((360 / configCountId) * rewardId));
            Reset();
            return true;
        }
        float step = rotationRound > 0 ? rotationSpeed * (remaining - angleStop) / rotationRound : rotationSpeed;
        // Without the floor of 0.1 the steps would shrink with the distance left and the end would
        // drag on; for segment 3 the floor takes over in about the last 7 degrees.
        step = std::clamp(step, 0.1f, rotationSpeed);
        step = std::min(step, remaining - angleStop);  // never past the segment
        rotationAngle += step;
        turn(step);
        return false;
    }
    // Full speed while rewardId is below 1 or too few rounds are counted.
    turn(rotationSpeed);
    if (rotationAngle >= 360) {
        rotationRound += 1;
        rotationAngle = 0;
    } else {
        rotationAngle += rotationSpeed;
    }
    return false;
}

}  // namespace rewards
