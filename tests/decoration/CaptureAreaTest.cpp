// A capture stretches the area's first child (the background) over the area at scale 1 and
// must leave it centred on the area, wherever the area sits and however it is scaled, and give
// the area its scale back afterwards.
#include <gtest/gtest.h>

#include "core/DollUtilities.h"
#include "core/ports/CameraView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// Records what the area looked like while the picture was taken.
class WatchingCamera final : public ICameraView {
public:
    explicit WatchingCamera(GameObject* background) : background_(background) {}
    Vec3 ScreenToWorldPoint(Vec3 s) const override { return s; }
    Vec3 WorldToScreenPoint(Vec3 w) const override { return w; }
    engine::Bitmap RenderToImage(int width, int height) override {
        seen = background_->transform().worldRect();
        return engine::Bitmap(width, height, 0xffffffff);
    }
    Rect seen{};

private:
    GameObject* background_;
};

Vec2 centre(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

}  // namespace

TEST(CaptureArea, TheBackgroundStaysCentredOnTheAreaDuringAndAfterACapture) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        float scale;
    } cases[] = {
        {"full-screen area (the scene)", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1.0f},
        {"centred half-size area (the photo preview)", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {1080, 1920},
         0.5f},
        {"area off the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 300}, {600, 900}, 1.0f},
    };
    Screen::setSize(1080, 1920);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Engine e(std::make_shared<SimulatedClock>(1.0 / 60));
        GameObject* root = e.createObject("Canvas");
        root->addComponent<Canvas>()->refresh();
        GameObject* area = e.createObject("Area", root);
        auto& t = area->transform();
        t.setRect(true);
        t.setAnchors(k.anchorMin, k.anchorMax);
        t.setPivot(k.pivot);
        t.setAnchoredPosition(k.position);
        t.setSizeDelta(k.size);
        t.setLocalScale({k.scale, k.scale, 1});
        GameObject* bg = e.createObject("Background", area);
        bg->transform().setRect(true);
        bg->transform().setAnchors({0, 0}, {1, 1});
        e.createObject("Items", area)->transform().setRect(true);

        WatchingCamera cam(bg);
        DollUtilities::CameraCapture(cam, &t, nullptr);

        const Rect areaAtOne{centre(t.worldRect()).x - t.size().x * 0.5f, centre(t.worldRect()).y - t.size().y * 0.5f,
                             t.size().x, t.size().y};
        // During the capture (area at scale 1): centred on the area, 800 x 400 larger.
        EXPECT_NEAR(centre(cam.seen).x, centre(areaAtOne).x, 0.5f);
        EXPECT_NEAR(centre(cam.seen).y, centre(areaAtOne).y, 0.5f);
        EXPECT_NEAR(cam.seen.w, t.size().x + 800, 0.5f);
        EXPECT_NEAR(cam.seen.h, t.size().y + 400, 0.5f);
        // Afterwards the area has its scale back and the background is still centred on it.
        EXPECT_FLOAT_EQ(t.localScale().x, k.scale);
        EXPECT_NEAR(centre(bg->transform().worldRect()).x, centre(t.worldRect()).x, 0.5f);
        EXPECT_NEAR(centre(bg->transform().worldRect()).y, centre(t.worldRect()).y, 0.5f);
        EXPECT_EQ(area->child(0), bg) << "the background stays the first child";
    }
    Screen::reset();
}
