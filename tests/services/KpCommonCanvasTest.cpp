// KpCommon's canvas (layout Services/KpPluginCanvas) as the ad core sees it through AdCover:
// the loading cover shows with or without its badge and always hides after its time-out of real
// time; the no-video toast fades in, rises, fades out and switches off, and a replay mid-way
// starts it over.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MemoryPrefStore.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineTypes.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "services/KpCommon.h"
#include "services/KpCommonCover.h"

namespace {

class KpCommonCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path assets = PD_SOURCE_ASSETS;
        eng.setPrefs(std::make_shared<engine::MemoryPrefStore>());
        eng.setResources(std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{assets / "layouts", assets}));
        auto registry = std::make_shared<engine::ComponentRegistry>();
        engine::registerEngineTypes(*registry);
        engine::addRegisteredComponents(*registry);
        eng.setService(registry);
    }
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) eng.frame();
    }
    engine::GameObject* find(const char* path) { return eng.find(std::string("KpCommon/KpPluginCanvas/") + path); }
    float alpha(const char* path) {
        auto* o = find(path);
        if (auto* img = o->getComponent<engine::Image>()) return img->color().a;
        return o->getComponent<engine::Label>()->color().a;
    }
    float y(const char* path) { return find(path)->transform().anchoredPosition().y; }

    engine::Engine eng{std::make_shared<engine::SimulatedClock>(1.0 / 60)};
    KpCommonCover cover{eng};
};

TEST_F(KpCommonCanvas, TheCoverShowsItsBadgeWhenAskedAndHidesAfterItsTimeOutOfRealTime) {
    EXPECT_FALSE(cover.IsLoadingShown());
    cover.ShowLoading(true, 2);
    ASSERT_NE(find("PopupLoading"), nullptr);
    EXPECT_TRUE(cover.IsLoadingShown());
    EXPECT_TRUE(find("PopupLoading/Panel/IconAds")->activeSelf());
    eng.time().setTimeScale(0);  // an ad stops game time: the time-out still runs
    seconds(1.9);
    EXPECT_TRUE(cover.IsLoadingShown());
    seconds(0.2);
    EXPECT_FALSE(cover.IsLoadingShown());
    eng.time().setTimeScale(1);

    cover.ShowLoading(false, 5);
    EXPECT_FALSE(find("PopupLoading/Panel/IconAds")->activeSelf());
    cover.HideLoading();
    EXPECT_FALSE(cover.IsLoadingShown());
    cover.ShowLoading(true, 1);  // the earlier time-out was cancelled with the hide
    seconds(0.5);
    EXPECT_TRUE(cover.IsLoadingShown());
}

TEST_F(KpCommonCanvas, TheToastFadesInRisesFadesOutAndAReplayStartsOver) {
    cover.ShowNoVideoToast();
    ASSERT_NE(find("ToastNoVideo"), nullptr);
    EXPECT_TRUE(find("ToastNoVideo")->activeSelf());
    EXPECT_FLOAT_EQ(alpha("ToastNoVideo/bg"), 0);
    EXPECT_FLOAT_EQ(y("ToastNoVideo/bg"), 200);
    seconds(0.52);
    EXPECT_NEAR(alpha("ToastNoVideo/bg"), 0.8f, 0.01f);
    EXPECT_NEAR(alpha("ToastNoVideo/bg/text"), 1.0f, 0.01f);
    seconds(0.75);  // held
    EXPECT_NEAR(y("ToastNoVideo/bg"), 200, 1);
    seconds(1.25);  // half-way up and out
    EXPECT_NEAR(y("ToastNoVideo/bg"), 400, 12);
    EXPECT_NEAR(alpha("ToastNoVideo/bg/text"), 0.5f, 0.05f);

    cover.ShowNoVideoToast();  // replayed mid-way: from the start
    EXPECT_FLOAT_EQ(y("ToastNoVideo/bg"), 200);
    EXPECT_FLOAT_EQ(alpha("ToastNoVideo/bg/text"), 0);
    seconds(3.4);
    EXPECT_TRUE(find("ToastNoVideo")->activeSelf());
    seconds(0.2);
    EXPECT_FALSE(find("ToastNoVideo")->activeSelf());
    EXPECT_NEAR(y("ToastNoVideo/bg"), 600, 1);
}

}  // namespace
