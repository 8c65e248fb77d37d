// The native ad panel of the settings popup: filled from the core, its pieces registered with the
// network, hidden under full-screen ads and never shown empty.
#include "AdsFixture.h"
#include "ads/NativeAdPanel.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineTypes.h"
#include "engine/render/RawImage.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "engine/Resources.h"

namespace {

// Loads the real panel layout and checks the panel by two routes: ads that reach it through the
// core while frames run, and data handed straight to Init. Both tests call startAds before load,
// so the core is already running when the panel is created. load builds the panel from its layout,
// and visible reads the state of its container object.
class NativePanel : public AdsFixture {
protected:
    NativeAdPanel* load() {
        eng->setResources(std::make_shared<engine::Resources>(
            std::vector<std::filesystem::path>{std::filesystem::path(PD_SOURCE_ASSETS) / "layouts"}));
        // The registry needs both the engine's types and the registered components, and must be a
        // service before loadLayout, which creates components from the type names in the layout.
        auto registry = std::make_shared<engine::ComponentRegistry>();
        engine::registerEngineTypes(*registry);
        engine::addRegisteredComponents(*registry);
        eng->setService(registry);
        engine::LayoutResult r = engine::loadLayout(*eng, "Ads/NativeAdPanel");
        EXPECT_TRUE(r.ok());
        // EXPECT_TRUE above records a failed load but does not stop, so a missing root comes back
        // as null and the caller's ASSERT_NE ends the test.
        return r.root ? r.root->getComponent<NativeAdPanel>() : nullptr;
    }
    bool visible(NativeAdPanel* p) { return p->ContainerObj && p->ContainerObj->activeSelf(); }
};

TEST_F(NativePanel, StaysHiddenUntilAnAdArrivesThenShowsItAndFollowsFullScreenAds) {
    net().settings().nativeMissingParts = 0;
    Advertisements& core = startAds();
    NativeAdPanel* panel = load();
    ASSERT_NE(panel, nullptr);
    eng->frame();
    EXPECT_FALSE(visible(panel)) << "no native ad yet";
    // Hiding a full-screen ad normally brings the panel back, so this event is sent while there is
    // still no native ad to show.
    core.OnAdHide.emit(SupportedAdTypes::Interstitial);
    EXPECT_FALSE(visible(panel)) << "an empty panel is never shown";
    run(2);
    ASSERT_TRUE(visible(panel));
    EXPECT_FALSE(panel->HeadLineText->text().empty());
    EXPECT_FALSE(core.IsNativeAdReady()) << "the panel took the ad";
    core.OnAdShow.emit(SupportedAdTypes::Rewarded);
    EXPECT_FALSE(visible(panel));
    core.OnAdHide.emit(SupportedAdTypes::Rewarded);
    EXPECT_TRUE(visible(panel));
    // The network counted the impression when the headline was registered.
    EXPECT_GT(admob()->nativePaidData.MicroValue, 0);
}

TEST_F(NativePanel, FillsMissingPartsSensibly) {
    startAds();
    NativeAdPanel* panel = load();
    ASSERT_NE(panel, nullptr);
    NativeAdData d;
    d.HeadlineText = "Star Bakery";
    d.StarRating = 4.25;
    d.Store = "APPS TORE";
    panel->Init(d);
    // CallToActionText was left unset, so this is the panel's own fallback; the second Init below
    // supplies a text that replaces it.
    EXPECT_EQ(panel->CallToActionText->text(), "INSTALL");
    // 4.25 is exact in binary, a true tie: half up gives 4.3, while half to even would give 4.2.
    // The 3.75 case below gives 3.8 under either rule.
    EXPECT_EQ(panel->RatingText->text(), "4.3");
    EXPECT_TRUE(panel->StoreAppleObj->activeSelf());
    EXPECT_FALSE(panel->StoreGoogleObj->activeSelf());
    EXPECT_FALSE(panel->IconAdChoicesImage->gameObject()->activeSelf()) << "no badge picture, no badge";
    // The same panel is filled again, so Init must also undo what the first ad left visible, here
    // the rating and the store badge.
    d.StarRating = 0;
    d.Store = "Google Play";
    d.CallToActionText = "PLAY NOW";
    panel->Init(d);
    EXPECT_FALSE(panel->RatingText->gameObject()->activeSelf());
    EXPECT_TRUE(panel->StoreGoogleObj->activeSelf());
    EXPECT_EQ(panel->CallToActionText->text(), "PLAY NOW");
    EXPECT_EQ(NativeAdPanel::RatingText1(4.5), "4.5");
    EXPECT_EQ(NativeAdPanel::RatingText1(3.75), "3.8");
}

}  // namespace
