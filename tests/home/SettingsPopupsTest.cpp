// The settings, language, rating, profile and avatar popups built from their layouts: what
// they store, what they log, what they open, and how they treat bad stored values.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/GameObject.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "platform_api/UrlOpener.h"
#include "ui/HomeController.h"
#include "ui/settings/AvatarPictures.h"
#include "ui/settings/LanguageSelectPopup.h"
#include "ui/settings/PopupAvatar.h"
#include "ui/settings/PopupProfile.h"
#include "ui/settings/RatePopup.h"
#include "ui/settings/SettingPopup.h"

namespace {

// Opens the real popup layouts under one canvas, calls the handlers their buttons use, and checks
// the outcome in the stored profile, the sprites and texts, the analytics events and the addresses
// handed to the opener. The opener only records an address and reports success, so no store or
// mail app starts. Handlers are called directly, which passes by a button's interactable state.
// Profile values, events and opened popups pile up within a test, so later checks depend on the
// earlier taps.
struct RecordingOpener : platform::UrlOpener {
    std::vector<std::string> urls;
    bool openUrl(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
};

class SettingsPopups : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // Registered before a test opens a popup, so that the rating popup's links land in the
        // recorder.
        eng->setService<platform::UrlOpener>(opener);
        canvas = eng->createObject("Canvas");
        canvas->transform().setRect(true);
        canvas->addComponent<engine::Canvas>();
    }
    // Loads a popup layout under the canvas and lets it open.
    template <class T>
    T* open(const char* name) {
        // A failed load is only reported here; the caller gets null and has to assert on it. Null
        // also comes back when T is not on the layout's root object.
        engine::LayoutResult r = engine::loadLayout(*eng, name, canvas);
        EXPECT_TRUE(r.ok()) << name;
        eng->runSeconds(0.5);
        return r.root ? r.root->getComponent<T>() : nullptr;
    }
    // Values come back in the order they were logged. An event without the parameter gives "?", so
    // it shows up as a mismatch instead of vanishing from the list.
    std::vector<std::string> eventValues(const std::string& event, const std::string& param) const {
        std::vector<std::string> out;
        for (auto& e : analytics->events)
            if (e.name == event) out.push_back(e.param(param).value_or("?"));
        return out;
    }

    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    engine::GameObject* canvas = nullptr;
};

TEST_F(SettingsPopups, SoundAndMusicSwitchShowTheirStateAndLogIt) {
    auto* p = open<SettingPopup>("Popups/PopupSetting");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->imgButtonSound->sprite(), "ui/icon/sound_on");
    p->OnSoundTapped();
    EXPECT_FALSE(UserData::soundOn());
    EXPECT_EQ(p->imgButtonSound->sprite(), "ui/icon/sound_off");
    EXPECT_EQ(p->imgSoundBG->sprite(), "ui/button/button_grey");
    p->OnSoundTapped();
    p->OnMusicTapped();
    EXPECT_TRUE(UserData::soundOn());
    EXPECT_FALSE(UserData::musicOn());
    EXPECT_EQ(p->imgButtonMusic->sprite(), "ui/icon/music_off");
    // The event carries the state after the tap: sound went off and on again, music only off.
    EXPECT_EQ(eventValues("setting_sound", "setting_value"), (std::vector<std::string>{"False", "True"}));
    EXPECT_EQ(eventValues("setting_music", "setting_value"), (std::vector<std::string>{"False"}));
}

TEST_F(SettingsPopups, LanguageRowZeroIsThePhoneLanguageAndTheNoteSaysEnglish) {
    auto* p = open<LanguageSelectPopup>("Popups/PopupLanguage");
    ASSERT_NE(p, nullptr);
    ASSERT_GE(p->languageImages.size(), 3u);
    EXPECT_EQ(p->languageImages[0]->sprite(), "ui/panel/panel_cell_selected");  // stored -1
    // Row 0 stands for the phone's language and is stored as -1, so a row is stored as its number
    // less one: row 2 becomes 1.
    p->OnLanguageSelected(2);
    EXPECT_EQ(UserData::selectedLanguageIndex(), 1);
    EXPECT_EQ(p->languageImages[2]->sprite(), "ui/panel/panel_cell_selected");
    EXPECT_EQ(p->languageImages[0]->sprite(), "ui/panel/panel_cell");
    p->OnLanguageSelected(99);  // not a row: nothing stored
    EXPECT_EQ(UserData::selectedLanguageIndex(), 1);
    auto* note = p->gameObject()->find("Content/Note")->getComponent<engine::Label>();
    // Only the word is looked for, so the rest of the note can be reworded freely.
    EXPECT_NE(note->text().find("English"), std::string::npos);
}

TEST_F(SettingsPopups, StarsLightUpAndOkIsEnabledOnlyAfterAStar) {
    auto* p = open<RatePopup>("Popups/PopupRate");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->listButtons.size(), 5u);
    EXPECT_FALSE(p->btnOk->interactable());
    // Takes a zero-based position, while OnStarTapped takes the number of stars. Three stars
    // therefore light positions 0 to 2, and position 3 stays off.
    auto star = [&](int i) { return p->listButtons[size_t(i)]->gameObject()->getComponent<engine::Image>()->sprite(); };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(star(i), "ui/icon/star_off");
    p->OnStarTapped(3);
    EXPECT_TRUE(p->btnOk->interactable());
    EXPECT_EQ(star(2), "ui/icon/star_on");
    EXPECT_EQ(star(3), "ui/icon/star_off");
    EXPECT_EQ(analytics->count("rate_show"), 1u);
}

TEST_F(SettingsPopups, RatingOpensTheStoreOrTheFeedbackMail) {
    struct Case {
        int stars;
        bool condition;
        const char* opens;  // "store", "mail" or ""
    };
    // With the condition on, three stars or one go to the mail and five to the store. With it off,
    // three stars go to the store as well. Zero stars open nothing.
    const Case cases[] = {{4, false, "store"}, {5, true, "store"}, {3, true, "mail"},
                          {3, false, "store"}, {1, true, "mail"}, {0, true, ""}};
    for (const Case& c : cases) {
        opener->urls.clear();
        // The flag is static and shared by all rating popups, so each case sets it anew before
        // opening its own.
        RatePopup::enableRateCondition = c.condition;
        auto* p = open<RatePopup>("Popups/PopupRate");
        ASSERT_NE(p, nullptr);
        p->OnStarTapped(c.stars);
        p->OnOkTapped();
        const std::string want = c.opens;
        if (want.empty()) {
            EXPECT_TRUE(opener->urls.empty()) << c.stars;
        } else {
            ASSERT_EQ(opener->urls.size(), 1u) << c.stars << " stars";
            // rfind with position 0 can match only at the very start, so this is a prefix test.
            EXPECT_EQ(opener->urls[0].rfind(want == "store" ? "market://details?id=" : "mailto:", 0), 0u)
                << c.stars << " stars -> " << opener->urls[0];
        }
    }
    // A static flag outlives the fixture, so it is put back for the tests that follow.
    RatePopup::enableRateCondition = false;
    // Each OK is logged, even the one with zero stars that opened nothing.
    EXPECT_EQ(eventValues("rate_submit", "rate_star"), (std::vector<std::string>{"4", "5", "3", "3", "1", "0"}));
}

TEST_F(SettingsPopups, ProfileNameIsTrimmedCappedInCharactersAndNeverEmpty) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // The limit is 12 characters, not bytes: a cut after 12 bytes would shorten the accented name
    // to "ÉlodieÉlod". The name is trimmed after the cut too, because the first 12 characters of
    // "Anna Maria  Lu" end in two spaces.
    const Case cases[] = {
        {"  Rosie  ", "Rosie"},
        {"Abcdefghijklmnop", "Abcdefghijkl"},
        {"ÉlodieÉlodieÉlo", "ÉlodieÉlodie"},  // 12 letters, 14 bytes
        {"", UserData::kFallbackUsername},
        {"   ", UserData::kFallbackUsername},
        {"Anna Maria  Lu", "Anna Maria"},  // the cut ends on spaces
    };
    auto* p = open<PopupProfile>("Popups/PopupProfile");
    ASSERT_NE(p, nullptr);
    for (const Case& c : cases) {
        p->OnEndEdit(c.typed);
        EXPECT_EQ(UserData::username(), c.stored) << "typed \"" << c.typed << "\"";
        // The field must show the cleaned name, not what was typed, or it would differ from the
        // stored one.
        EXPECT_EQ(p->inputTextUsername->text(), c.stored);
    }
}

TEST_F(SettingsPopups, ProfileShowsStatisticsAndLocksTheNameAfterEditing) {
    // The values are stored before the popup opens, as it fills its texts while opening.
    UserData::setTotalGames(12);
    UserData::setTotalWins(7);
    UserData::setHighestScore(9120);
    UserData::setUsername("Mia");
    auto* p = open<PopupProfile>("Popups/PopupProfile");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->textTotalGames->text(), "12");
    EXPECT_EQ(p->textTotalWins->text(), "7");
    EXPECT_EQ(p->textHighestScore->text(), "9120");
    EXPECT_EQ(p->inputTextUsername->text(), "Mia");
    // The field starts locked; only the edit button opens it for typing.
    EXPECT_FALSE(p->inputTextUsername->interactable());
    p->OnEditTapped();
    EXPECT_TRUE(p->inputTextUsername->interactable());
    p->OnEndEdit("Lea");
    // The lock is checked after a short run of the engine, so it need not be in place the moment
    // editing ends.
    eng->runSeconds(0.2);
    EXPECT_FALSE(p->inputTextUsername->interactable());
    EXPECT_EQ(analytics->count("profile_show"), 1u);
    EXPECT_EQ(analytics->count("profile_change_name"), 1u);
}

TEST_F(SettingsPopups, AvatarChoicePicksItsFrameAndStoredIndicesAreClamped) {
    auto* p = open<PopupAvatar>("Popups/PopupAvatar");
    ASSERT_NE(p, nullptr);
    const auto config = AvatarPictures::Config(*eng);
    ASSERT_EQ(config.avatarBackgrounds.size(), 6u);
    p->OnAvatarTapped(7);
    EXPECT_EQ(UserData::selectedAvatar(), 7);
    // The frame follows from the picture: 7 = 1 * 6 + 1 gives frame 1, so pictures beyond the
    // sixth reuse the frames from the start.
    EXPECT_EQ(UserData::selectedAvatarBackground(), 1);  // 7 modulo 6 frames
    // The third child of each avatar button is its selection mark, so reordering the children in
    // the layout breaks this lookup.
    auto mark = [&](int i) { return p->listAvatarButton[size_t(i)]->gameObject()->child(2)->activeSelf(); };
    EXPECT_TRUE(mark(7));
    EXPECT_FALSE(mark(0));
    // A tap outside the list is dropped, not clamped: 7 stays stored and no change event is added,
    // as the count at the end shows.
    p->OnAvatarTapped(40);  // no such picture
    EXPECT_EQ(UserData::selectedAvatar(), 7);

    // A damaged profile: indices outside the lists show the nearest picture, nothing is written.
    UserData::setSelectedAvatar(250);
    // One index lies past the end and one below zero, so both sides of the clamp are covered: 250
    // shows the last icon and -3 the first frame.
    UserData::setSelectedAvatarBackground(-3);
    auto* profile = open<PopupProfile>("Popups/PopupProfile");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->imageAvatarIcon->sprite(), config.avatarIcons.back());
    EXPECT_EQ(profile->imageAvatarBackground->sprite(), config.avatarBackgrounds.front());
    EXPECT_EQ(UserData::selectedAvatar(), 250);
    // The avatar popup from the start is still there and marks its choice afresh from the stored
    // 250, which lands on the last button.
    p->RefreshView();
    EXPECT_TRUE(mark(int(p->listAvatarButton.size()) - 1));
    EXPECT_EQ(analytics->count("profile_change_ava"), 1u);
}

}  // namespace
