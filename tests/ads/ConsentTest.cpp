// Consent: no ad request before the consent status is known; the pause under the form always
// ends; an unknown status asks for non-personalised ads; a known answer never pauses the game.
#include "AdsFixture.h"
#include "ads/AdsModule.h"
#include "ads/GDPRScript.h"
#include "platform/desktop/DesktopConsentService.h"

namespace {

// Covers the start of the ads with the consent step in front. A test sets the consent service's
// behaviour, calls start() and runs frames, then reads the game clock, the request log and the npa
// extra. The behaviour must be set before start(), which begins the consent flow.
class Consent : public AdsFixture {
protected:
    platform::DesktopConsentService& consent() {
        // Installed on first use, so a test can change its settings before start(), which then
        // finds the same service.
        if (!service) service = platform::DesktopConsentService::install(*eng, "");
        return *service;
    }
    // Goes through the global startAds() rather than the fixture's, so the consent step is
    // included. The network and the consent service are installed first for it to find.
    void start() {
        net();
        consent();
        Advertisements::Instance(*eng)->SetSettingsOverride(settings);
        ::startAds(*eng);
        policy.reset();
    }
    std::shared_ptr<platform::DesktopConsentService> service;
};

TEST_F(Consent, NoRequestBeforeTheFormIsAnsweredAndTheGameWaitsUnderIt) {
    consent().settings().required = true;
    start();
    run(1);
    EXPECT_TRUE(consent().isFormShowing());
    EXPECT_EQ(eng->time().timeScale(), 0.0f) << "the game waits under the form";
    // Simulated time goes on while the game clock stands at 0, and twenty more seconds still do
    // not let a request out.
    run(20);
    EXPECT_TRUE(net().requests().empty()) << "no ad request before the consent status is known";
    ASSERT_NE(eng->find("ConsentForm/Panel/ButtonDoNotConsent"), nullptr);
    consent().answer(false);
    run(2);
    EXPECT_EQ(eng->time().timeScale(), 1.0f);
    auto r = requests("rewarded");
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0].extras["npa"], "1") << "no consent: non-personalised ads";
    EXPECT_EQ(prefs->getInt(platform::DesktopConsentService::kStatusKey), 3) << "kept for the next launch";
}

TEST_F(Consent, AnAnswerFromAnEarlierLaunchNeverPausesTheGame) {
    prefs->setInt(platform::DesktopConsentService::kStatusKey, 3);
    // Status 3 is also what a refusal leaves behind, as the test above shows; this second key is
    // what turns npa to 0.
    prefs->setInt(platform::DesktopConsentService::kPersonalizedKey, 1);
    consent().settings().required = true;
    start();
    // Checked on each frame, since a pause of a frame or two would be over before a check made
    // after run().
    for (int i = 0; i < 60; ++i) {
        eng->frame();
        ASSERT_EQ(eng->time().timeScale(), 1.0f) << "frame " << i;
    }
    EXPECT_FALSE(consent().isFormShowing());
    run(1);
    ASSERT_FALSE(requests("rewarded").empty());
    EXPECT_EQ(requests("rewarded")[0].extras["npa"], "0");
}

TEST_F(Consent, AFailedUpdateResumesAtOnceAndAsksForNonPersonalisedAds) {
    consent().settings().failUpdate = true;
    start();
    run(1);
    EXPECT_EQ(eng->time().timeScale(), 1.0f);
    // The flow counts as done even though the update failed; otherwise the ads would wait for a
    // status that is not coming.
    ASSERT_TRUE(GDPRScript::instance() && GDPRScript::instance()->IsDone());
    run(1);
    ASSERT_FALSE(requests("interstitial").empty());
    EXPECT_EQ(requests("interstitial")[0].extras["npa"], "1") << "the status is still unknown";
}

TEST_F(Consent, TheWaitEndsEvenWhenTheFormIsNeverAnswered) {
    consent().settings().required = true;
    start();
    run(1);
    ASSERT_EQ(eng->time().timeScale(), 0.0f);
    EXPECT_TRUE(GDPRScript::IsHoldingGameClock());
    // The time scale is 0 here, so the timeout has to count unscaled time or the wait would not
    // end.
    run(GDPRScript::kFlowTimeOut + 1);
    EXPECT_EQ(eng->time().timeScale(), 1.0f);
    EXPECT_FALSE(GDPRScript::IsHoldingGameClock());
    run(1);
    EXPECT_FALSE(net().requests().empty());
    EXPECT_EQ(requests("rewarded")[0].extras["npa"], "1");
}

}  // namespace
