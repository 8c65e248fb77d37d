/*
 * Fills the profile from the stored user data each time it is enabled and lets the name be edited
 * in place. The name field stays locked until OnEditTapped opens it; OnEndEdit normalises and
 * stores the text, shows the stored form and locks the field again shortly after. The live popup
 * is reachable through instance, which the avatar chooser uses to have the pictures redrawn.
 */
#include "ui/settings/PopupProfile.h"

#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Utf8.h"
#include "services/FirebaseEventController.h"
#include "ui/HomeController.h"
#include "ui/settings/AvatarPictures.h"

namespace {
PopupProfile* g_profile = nullptr;

// Covers ASCII white space only, so bytes of multi-byte UTF-8 characters never match.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

PopupProfile* PopupProfile::instance() { return g_profile; }
void PopupProfile::awake() { g_profile = this; }
void PopupProfile::onDestroy() {
    // A newer popup may already have registered itself; its pointer must survive the end of this
    // one.
    if (g_profile == this) g_profile = nullptr;
}

std::string PopupProfile::NormaliseName(std::string_view typed) {
    size_t b = 0, e = typed.size();
    while (b < e && isSpace(typed[b])) ++b;
    while (e > b && isSpace(typed[e - 1])) --e;
    // Trimming first keeps leading spaces from using up the limit. "Anna Mariam Bell" is cut to
    // "Anna Mariam " and ends as "Anna Mariam".
    std::string_view name = engine::utf8::prefix(typed.substr(b, e - b), MAX_NAME_LENGTH);
    while (!name.empty() && isSpace(name.back())) name.remove_suffix(1);  // a cut may end on a space
    // Reached for empty input and for input of nothing but white space.
    if (name.empty()) return UserData::kFallbackUsername;
    return std::string(name);
}

void PopupProfile::onEnable() {
    if (auto* field = inputTextUsername.get()) {
        field->characterLimit = int(MAX_NAME_LENGTH);
        field->setText(UserData::username(), false);
        field->setInteractable(false);
    }
    if (textTotalGames) textTotalGames->setText(std::to_string(UserData::totalGames()));
    if (textTotalWins) textTotalWins->setText(std::to_string(UserData::totalWins()));
    if (textHighestScore) textHighestScore->setText(std::to_string(UserData::highestScore()));
    RefreshAvatar();
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("profile_show");
}

void PopupProfile::RefreshAvatar() { AvatarPictures::Show(engine(), imageAvatarIcon.get(), imageAvatarBackground.get()); }

void PopupProfile::OnChangeAvatarTapped() {
    if (auto* home = HomeController::instance()) home->OnShowPopupAvatar();
}

void PopupProfile::OnEditTapped() {
    if (auto* field = inputTextUsername.get()) {
        // onEnable left the field locked, so it is unlocked before being activated.
        field->setInteractable(true);
        field->activateInputField();
    }
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("profile_change_name");
}

void PopupProfile::OnEndEdit(std::string text) {
    const std::string name = NormaliseName(text);
    UserData::setUsername(name);
    if (auto* field = inputTextUsername.get()) field->setText(name, false);
    // The lock comes after a short delay, and the field is fetched anew then because it may be
    // gone.
    invoke("LockNameField", 0.1f, [this] {
        if (auto* field = inputTextUsername.get()) field->setInteractable(false);
    });
}

PD_REGISTER_COMPONENT(PopupProfile) {
    bind.field("imageAvatarIcon", &PopupProfile::imageAvatarIcon)
        .field("imageAvatarBackground", &PopupProfile::imageAvatarBackground)
        .field("inputTextUsername", &PopupProfile::inputTextUsername)
        .field("textTotalGames", &PopupProfile::textTotalGames)
        .field("textTotalWins", &PopupProfile::textTotalWins)
        .field("textHighestScore", &PopupProfile::textHighestScore)
        .handler("RefreshAvatar", &PopupProfile::RefreshAvatar)
        .handler("OnChangeAvatarTapped", &PopupProfile::OnChangeAvatarTapped)
        .handler("OnEditTapped", &PopupProfile::OnEditTapped)
        .handler("OnEndEdit", &PopupProfile::OnEndEdit);
}
