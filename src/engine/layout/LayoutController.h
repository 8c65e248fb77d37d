// LayoutController: base of the components that size or place rect transforms (layout groups and
// the content size fitter). While enabled each registers with the LayoutRebuilder system, which
// re-runs it only when its fingerprint (the inputs it reads: own size, settings, children) has
// changed since its last run. Axis 0 is horizontal, 1 vertical; horizontal runs first.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Mixes values into a 64-bit fingerprint (one multiply-xorshift step per value).
class Fingerprint {
public:
    Fingerprint& add(uint64_t v) {
        h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 29;
        return *this;
    }
    Fingerprint& add(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        return add(static_cast<uint64_t>(bits));
    }
    Fingerprint& add(Vec2 v) { return add(v.x).add(v.y); }
    Fingerprint& add(int v) { return add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    Fingerprint& add(bool v) { return add(static_cast<uint64_t>(v ? 1 : 0)); }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};

class LayoutController : public Component {
public:
    // Places / sizes along one axis (the rebuilder calls axis 0, then axis 1).
    virtual void applyLayout(int axis) = 0;
    // Everything the last applyLayout read; a different value means "run again".
    virtual uint64_t fingerprint() const = 0;

    uint64_t lastFingerprint = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    LayoutController() = default;
    LayoutController(const LayoutController& o) : Component(o) {}
};

}  // namespace engine
