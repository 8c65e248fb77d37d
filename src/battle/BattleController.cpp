/*
 * Runs one dress-up battle, from the drawn theme to the return to the main screen. While the
 * player dresses the doll, the list of trial items decides whether preview and submit are open. A
 * valid submit starts a coroutine that counts down, draws the scores, dresses the opponent to fit
 * them, reveals both scores, stores the result and opens the reward popup. The flags submitted_,
 * finished_ and leaving_ go from false to true and are not cleared here, so they lock input for
 * the rest of the battle. Layout objects are reached through handles that are tested before use,
 * so a layout may leave many of them out.
 */
#include "battle/BattleController.h"

#include "ads/IAdController.h"
#include <algorithm>

#include "battle/BattleMatch.h"
#include "battle/BattleSound.h"
#include "battle/DecorePartAnimation.h"
#include "battle/EffectManager.h"
#include "battle/PopupChest.h"
#include "battle/PopupUnlockItem.h"
#include "battle/ScreenshotController.h"
#include "core/CatalogueLoader.h"
#include "core/DollItemType.h"
#include "core/GameManagerData.h"
#include "core/ScreenType.h"
#include "core/UserData.h"
#include "dollmaker/DollArtSet.h"
#include "dollmaker/DollDecoreController.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/DollSkinController.h"
#include "dollmaker/GiftRandomController.h"
#include "engine/layout/PersistentCallBinding.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "services/FirebaseEventController.h"
#include "ui/CachePopup.h"
#include "ui/MainPopupBridge.h"

using namespace engine;
using T = DollItemType;

namespace {
// Non-owning; valid between awake() and onDestroy() of the battle it points to.
BattleController* g_instance = nullptr;

// May be null. Callers test the result, so the battle plays the same without analytics.
FirebaseEventController* analytics(Engine& e) { return e.service<FirebaseEventController>(); }

void setShown(const Handle<GameObject>& h, bool on) {
    if (h) h->setActive(on);
}

// Pops an object in from the near-zero scale.
void popIn(Engine& e, GameObject* go, float to) {
    if (!go) return;
    // Scale goes down before the object is activated, otherwise it could be seen at its former
    // size before the tween starts.
    go->transform().setLocalScale({BattleController::hideScale, BattleController::hideScale, 1});
    go->setActive(true);
    tween::scale(e, go, to, BattleController::zoomAnimationDuration).setEase(Ease::Linear);
}

// The order must match battle::Themes(), because ChooseTheme uses one index for both. An index
// outside 0 to 2 gives an empty title.
const char* themeTitle(int index) {
    switch (index) {
        case 0: return "Theme: Skirts";
        case 1: return "Theme: Dresses";
        case 2: return "Theme: Pants";
        default: return "";
    }
}
}  // namespace

BattleController* BattleController::instance() { return g_instance; }

void BattleController::awake() {
    g_instance = this;
    // Set before the catalogue builds its pages, so the item buttons report to this battle.
    IBattleScene::current() = this;
}

// Each pointer is cleared only while it still names this object. If the next battle's awake() has
// already run, its registration survives the end of this one.
void BattleController::onDestroy() {
    if (g_instance == this) g_instance = nullptr;
    if (IBattleScene::current() == this) IBattleScene::current() = nullptr;
}

void BattleController::start() {
    // Deferred, so tabs and title change after start() has hidden the panels below.
    invoke("ChooseTheme", 0.03f, [this] { ChooseTheme(); });
    // The count is used before it is raised: a stored 3 is reported as battle number 3 and saved
    // as 4, and at the next start 4 is saved as 5 with no event, as 4 is not in the list.
    const int count = UserData::campaignStartBattleCount();
    static const int kReported[] = {1, 3, 5, 8, 10, 15, 20, 25, 30};
    if (std::find(std::begin(kReported), std::end(kReported), count) != std::end(kReported))
        if (auto* fb = analytics(engine())) {
            // Without a GameManagerData the event still goes out, with day 1 and session 1.
            auto* gm = GameManagerData::instance();
            fb->LogEvent("campaign_battle_number", "day", gm ? gm->userActiveDay : 1, "session", gm ? gm->userSession : 1,
                         "number", count);
        }
    UserData::setCampaignStartBattleCount(count + 1);
    showAvatars();
    for (auto* h : {&homeButton, &winnerPanel, &countdownEnemyPanel, &characterTransformEnemy, &commentPanel,
                    &previewBar, &goPopupPreviewDialog, &goTryItemNotice, &goHairColorPicker})
        setShown(*h, false);
    // The score board is the label's parent, not a field of its own; SubmitSequence pops the same
    // parent in later.
    if (txtPoint && txtPoint->gameObject()->parent()) txtPoint->gameObject()->parent()->setActive(false);
    refreshPreviewButton();
}

void BattleController::showAvatars() {
    auto config = CatalogueLoader::avatars(engine().resources());
    // Saved indices may not fit the catalogue. Anything outside the list, such as -1, or 12 in a
    // list of 10, gives an empty sprite instead of a bad read.
    auto pick = [](const std::vector<SpriteRef>& list, int i) -> SpriteRef {
        return i >= 0 && i < int(list.size()) ? list[size_t(i)] : SpriteRef();
    };
    if (config) {
        if (auto* img = imageUserAvatar.get()) img->setSprite(pick(config->avatarIcons, UserData::selectedAvatar()));
        if (auto* img = imageUserAvatarBackground.get())
            img->setSprite(pick(config->avatarBackgrounds, UserData::selectedAvatarBackground()));
    }
    // A copy of the service's match, or a default one when there is no service. An avatar drawn
    // below therefore changes this copy and is not written back.
    BattleMatch match;
    if (auto* m = engine().service<BattleMatch>()) match = *m;
    // An avatar that came with the match wins; one is drawn only if the icon is empty and the
    // avatar catalogue loaded.
    if (match.enemyAvatar.icon.empty() && config) {
        const auto p = battle::DrawEnemyAvatar(int(config->avatarIcons.size()), int(config->avatarBackgrounds.size()),
                                               UserData::selectedAvatar(), engine().random());
        match.enemyAvatar.icon = pick(config->avatarIcons, p.icon);
        match.enemyAvatar.background = pick(config->avatarBackgrounds, p.background);
    }
    if (auto* img = imageEnemyAvatar.get()) img->setSprite(match.enemyAvatar.icon);
    if (auto* img = imageEnemyAvatarBackground.get()) img->setSprite(match.enemyAvatar.background);
    std::string name = UserData::username();
    // Only the shown text changes; the saved username stays empty.
    if (name.empty()) name = "You";
    if (auto* t = textUsername.get()) t->setText(GetShortUsername(name));
    if (auto* t = textEnemyUsername.get()) t->setText(GetShortUsername(match.enemyName));
}

// --- theme and tabs ----------------------------------------------------------------------------

void BattleController::ChooseTheme() {
    themeIndex = battle::DrawThemeIndex(engine().random());
    const auto& theme = battle::Themes()[size_t(themeIndex)];
    DollDecoreController* tabs = nullptr;
    if (auto* s = DollSkinController::instance()) tabs = s->decoreController.get();
    if (tabs)
        for (int c : theme.hiddenTabs)
            if (c < int(tabs->decoreBarButtons.size()) && tabs->decoreBarButtons[size_t(c)])
                tabs->decoreBarButtons[size_t(c)]->gameObject()->setActive(false);
    // Must follow the hiding above, since PackTabs leaves out inactive buttons when it lines up
    // the row.
    if (tabs) PackTabs(*tabs);
    if (auto* t = textTheme.get()) t->setText(themeTitle(themeIndex));
    if (auto* fb = analytics(engine())) fb->LogEvent("battle_start", "battle_theme", theme.word);
    // Counts as shown unless a dress button exists and is inactive. A theme that hides it opens on
    // outcoat instead, so the battle does not start on a hidden tab.
    const bool dressShown = !tabs || int(T::dress) >= int(tabs->decoreBarButtons.size()) ||
                            !tabs->decoreBarButtons[int(T::dress)] ||
                            tabs->decoreBarButtons[int(T::dress)]->gameObject()->activeSelf();
    openTab(dressShown ? int(T::dress) : int(T::outcoat));
}

void BattleController::PackTabs(DollDecoreController& tabs) {
    // The tab row closes up over the hidden tabs.
    auto& bar = tabs.decoreBarButtons;
    // The first two buttons give the row's origin and spacing, even if they are hidden.
    if (bar.size() < 2 || !bar[0] || !bar[1]) return;
    // Both values are read before any button moves, and the method expects the original layout. If
    // tab 0 is hidden, tab 1 moves onto x0, so a second pass would measure a step of 0.
    const float x0 = bar[0]->gameObject()->transform().anchoredPosition().x;
    const float step = bar[1]->gameObject()->transform().anchoredPosition().x - x0;
    // Starts one step left of the origin, so the first active button lands exactly on x0. With x0
    // 50, step 100 and tab 0 hidden, tab 1 goes to 50 and tab 2 to 150.
    float width = 0, lastX = x0 - step;
    for (auto& b : bar) {
        if (!b || !b->gameObject()->activeSelf()) continue;
        auto& t = b->gameObject()->transform();
        lastX += step;
        t.setAnchoredPosition({lastX, t.anchoredPosition().y});
        width = lastX + t.size().x / 2;
    }
    if (GameObject* content = tabs.tabBarContentPanel.get()) {
        auto& t = content->transform();
        // Adds the left margin again on the right. Taking x as a button's centre, with x0 50,
        // buttons 80 wide and the last one at 150: the right edge is 190, the margin 50 - 40 = 10,
        // so the content is 200 wide.
        t.setSizeDelta({width + x0 - bar[0]->gameObject()->transform().size().x / 2, t.sizeDelta().y});
    }
}

void BattleController::openTab(int index) {
    if (auto* s = DollSkinController::instance())
        if (auto* tabs = s->decoreController.get()) tabs->OnDecoreTabClicked(index);
}

// Tabs 1 and 2 show the colour picker; a change to any other tab hides it.
void BattleController::UpdateBattleTabHair(int index) { setShown(goHairColorPicker, index == 1 || index == 2); }

// --- trial items and locked icons -------------------------------------------------------------------

void BattleController::refreshPreviewButton() {
    // Preview and submit are open only while no item is on trial. Each change to the list must end
    // in this call, or the buttons keep their old state.
    const bool free = listTryAdItems.empty();
    if (auto* b = buttonPreview.get()) b->setInteractable(free);
    if (submitButton)
        if (auto* b = submitButton->getComponent<Button>()) b->setInteractable(free);
}

// The id is an item category, the same value DisableAllTryAdItems hands to ChangeDecoreItem, not
// the number of a single item. A category is held once however often it is tried.
void BattleController::AddTryAdItem(int decoreIdTryItem) {
    if (std::find(listTryAdItems.begin(), listTryAdItems.end(), decoreIdTryItem) == listTryAdItems.end())
        listTryAdItems.push_back(decoreIdTryItem);
    refreshPreviewButton();
}

void BattleController::RemoveTryAdItem(int decoreIdTryItem) {
    listTryAdItems.erase(std::remove(listTryAdItems.begin(), listTryAdItems.end(), decoreIdTryItem), listTryAdItems.end());
    refreshPreviewButton();
}

// Takes the trial items off the doll by setting each category to -1, the value for nothing worn,
// then opens preview and submit again.
void BattleController::DisableAllTryAdItems() {
    auto* s = DollSkinController::instance();
    for (int c : listTryAdItems)
        if (s) s->ChangeDecoreItem(c, -1);
    listTryAdItems.clear();
    refreshPreviewButton();
}

void BattleController::AddLockedIcon(const std::string& sprite) {
    // Once the limit is reached later icons are dropped, so the first ones collected stay.
    if (sprite.empty() || int(listLockedSprites.size()) >= maxLockedIcons) return;
    // Each page shows its buttons again whenever it opens: keep every icon once.
    if (std::find(listLockedSprites.begin(), listLockedSprites.end(), sprite) != listLockedSprites.end()) return;
    listLockedSprites.push_back(sprite);
}

std::string BattleController::GetRandomLockedIcon() {
    // Callers get an empty string when no locked icon has been collected.
    if (listLockedSprites.empty()) return {};
    return listLockedSprites[size_t(engine().random().range(0, int(listLockedSprites.size())))];
}

void BattleController::ShowUnlockItem(std::function<void()> watchAd, std::function<void()> useCoins) {
    // Both callbacks are handed over to the panel. Without a panel neither of them runs.
    if (auto* p = popupUnlockItem.get())
        p->Show(std::move(watchAd), std::move(useCoins));
    else
        Log::warning("battle: no unlock panel in the layout");
}

// --- preview and submit -------------------------------------------------------------------------------

bool BattleController::IsLookComplete(const std::vector<int>& s) {
    // A category beyond the end of the list reads as not worn. Item 0 is a real item; only -1
    // means empty.
    auto at = [&](T c) { return int(c) < int(s.size()) ? s[size_t(c)] : -1; };
    const bool noTop = at(T::outcoat) == -1 && at(T::insideshirt) == -1;
    const bool noBottom = at(T::skirt) == -1 && at(T::pant) == -1;
    // A dress is enough alone; otherwise a top and a bottom are both needed. Insideshirt 4 with
    // pant 2 passes, while outcoat 3 with no skirt or pant fails.
    return !(at(T::dress) == -1 && (noTop || noBottom));
}

void BattleController::OnPreviewTapped() {
    battle::PlaySound(engine(), battle::sound::click);
    // The handler can also be reached by its bound name, so it checks the trial list itself and
    // does not rely on the button being disabled.
    if (submitted_ || !listTryAdItems.empty()) return;
    auto* s = DollSkinController::instance();
    // Without a DollSkinController there is no selection to judge, and the look passes.
    if (s && !IsLookComplete(s->listItemIdSelected)) {
        setShown(goPopupPreviewDialog, true);
        return;
    }
    if (auto* fb = analytics(engine())) fb->LogEvent("battle_review");
    // Calls stored in the layout replace the default view change, they do not add to it. A layout
    // that fills actionPreview must switch the view through those calls.
    if (actionPreview.empty())
        ShowPreviewView(true);
    else
        engine::invokeAll(actionPreview, *gameObject());
}

void BattleController::OnCancelPreviewTapped() {
    battle::PlaySound(engine(), battle::sound::click);
    setShown(goPopupPreviewDialog, false);
}

void BattleController::ShowPreviewView(bool preview) {
    if (submitted_) return;
    // OnPreviewTapped has already played the click on the way in, so only the way back plays it
    // here.
    if (!preview) battle::PlaySound(engine(), battle::sound::click);
    // Two pairs trade places: catalogue with preview button, and preview bar with submit button.
    // The submit button is thus reachable only from the preview.
    setShown(catalogue, !preview);
    setShown(previewBar, preview);
    if (buttonPreview) buttonPreview->gameObject()->setActive(!preview);
    setShown(submitButton, preview);
}

void BattleController::OnSubmitLookTapped() {
    if (submitted_) return;  // a second tap while the battle runs does nothing
    auto* s = DollSkinController::instance();
    // Tested before completeness, so a look that fails both checks shows the trial notice first.
    if (!listTryAdItems.empty()) {
        // Items on trial must be unlocked (or taken off) before the look can compete.
        battle::PlaySound(engine(), battle::sound::click);
        setShown(goTryItemNotice, true);
        invoke("HideTryItemNotice", 2.0f, [this] { setShown(goTryItemNotice, false); });
        return;
    }
    if (s && !IsLookComplete(s->listItemIdSelected)) {
        setShown(goPopupPreviewDialog, true);
        return;
    }
    // Set before the coroutine starts. From here on a second submit, the preview switches and the
    // hair swatches are ignored, so the look that is scored cannot change.
    submitted_ = true;
    battle::PlaySound(engine(), battle::sound::submit);
    startCoroutine(SubmitSequence());
    if (auto* fb = analytics(engine())) fb->LogEvent("battle_submit");
    if (auto* gift = GiftRandomController::instance()) gift->DisableGiftImmediate();  // no gift over the battle
}

void BattleController::setCountdownText() {
    // The format has room for one digit: 4 gives "0:04". A value below zero is shown as 0.
    if (auto* t = txtEnemyCountdown.get()) t->setText("0:0" + std::to_string(std::max(enemyCountdown, 0)));
}

// Clears the dressing controls away and brings the player's doll to its battle place. The first
// countdown value is written here, before the panel appears, so no old text is seen.
void BattleController::SetupCheckPoint() {
    setShown(commentPanel, true);
    setShown(backButton, false);
    setShown(submitButton, false);
    setShown(previewBar, false);
    setShown(catalogue, false);
    setShown(goHairColorPicker, false);
    if (buttonPreview) buttonPreview->gameObject()->setActive(false);
    setCountdownText();
    if (GameObject* doll = characterTransform.get()) {
        // Ends tweens still running on the doll, which would otherwise pull against the move and
        // scale started next.
        engine().tweens().killTarget(doll);
        if (targetCheckPointLeft)
            tween::move(engine(), doll, targetCheckPointLeft->transform().position(), zoomAnimationDuration)
                .setEase(Ease::Linear);
        tween::scale(engine(), doll, previewScale, zoomAnimationDuration).setEase(Ease::Linear);
    }
    popIn(engine(), countdownEnemyPanel.get(), 1.0f);
}

// Everything between two co_await lines happens in one go. Handles are resolved anew after a wait
// and no raw pointer is kept across one, because a scene object may be gone by then; keep to this
// when adding steps.
Routine BattleController::SubmitSequence() {
    // 1. The player's doll takes its place; the opponent's countdown shows 0:04.
    SetupCheckPoint();

    // 2. Countdown: 0:04, 0:03, 0:02, 0:01, one second apart, then 0:00 as the opponent arrives.
    while (enemyCountdown > 0) {
        co_await WaitForSeconds{1.0f};
        // Lowered after the wait, so each value stays up for a full second, including the first
        // one from SetupCheckPoint.
        --enemyCountdown;
        setCountdownText();
    }

    // 3. The opponent shows up.
    battle::PlaySound(engine(), battle::sound::appear);
    if (GameObject* panel = countdownEnemyPanel.get()) {
        // The completion runs later, when the panel may no longer exist, so it captures a handle
        // it can test instead of the raw pointer.
        Handle<GameObject> h(panel);
        tween::scale(engine(), panel, hideScale, zoomAnimationDuration).setEase(Ease::Linear).onComplete([h] {
            if (h) h->setActive(false);
        });
    }
    if (GameObject* enemy = characterTransformEnemy.get()) {
        if (targetCheckPointRight) enemy->transform().setPosition(targetCheckPointRight->transform().position());
        enemy->setActive(true);
    }
    if (auto* fx = effectManager.get()) fx->StartFxEnemyAppear();

    // 4. The outcome, then scores that fit it.
    scores = battle::DrawScores(engine().random());

    // 5. The opponent's outfit follows the outcome; it pops in.
    SetRandomSkinEnemy(scores.point, scores.pointEnemy);
    // No wait lies between activating the opponent and this call, so it is dressed and shrunk
    // before a frame can show it in its old state.
    popIn(engine(), characterTransformEnemy.get(), previewScale);
    if (imageUserAvatarBackground) imageUserAvatarBackground->gameObject()->setActive(true);
    if (imageEnemyAvatarBackground) imageEnemyAvatarBackground->gameObject()->setActive(true);
    co_await WaitForSeconds{2.0f};

    // 6. The score board.
    if (txtPoint) popIn(engine(), txtPoint->gameObject()->parent(), 1.0f);
    // Waits exactly as long as the board's pop-in, so counting begins on a full-size board.
    co_await WaitForSeconds{zoomAnimationDuration};

    // 7. Both sides reveal their scores.
    co_await ScoreEffect(scores.point, scores.pointEnemy);

    // 8. The result: the winner zooms in, the loser steps aside.
    setShown(commentPanel, false);
    // The comparison is strict: equal scores would count as a loss for the player.
    const bool isWin = scores.pointEnemy < scores.point;
    SetupResult(isWin, scores.point);
    co_await WaitForSeconds{1.0f};

    // 9. The winner panel.
    battle::PlaySound(engine(), battle::sound::win);
    if (auto* t = txtWinner.get()) {
        BattleMatch match;
        if (auto* m = engine().service<BattleMatch>()) match = *m;
        std::string you = UserData::username().empty() ? std::string("You") : UserData::username();
        // Only the name is shortened, so the ending cannot be cut off by a long username.
        t->setText(GetShortUsername(isWin ? you : match.enemyName) + " wins!");
    }
    if (auto* fx = effectManager.get()) fx->StartFxWinner();
    popIn(engine(), winnerPanel.get(), 1.0f);
    co_await WaitForSeconds{2.0f};

    // 10. The reward popup (told the outcome before it starts).
    if (auto* slot = popupCacheWinReward.get()) {
        MainPopupBridge::Open(popupCacheWinReward);
        // Set straight after Open with no wait between, as the popup needs the outcome before it
        // starts.
        if (auto* chest = slot->GetOriginComponent<PopupChest>()) chest->isWin = isWin;
    }
    if (auto* fb = analytics(engine()))
        fb->LogEvent("battle_complete", "battle_result", isWin ? "True" : "False", "your_score",
                     std::to_string(scores.point), "bot_score", std::to_string(scores.pointEnemy));
    co_await NextFrame{};
    // Turns true one frame after the popup was asked for and the result event was sent.
    finished_ = true;
}

void BattleController::SetRandomSkinEnemy(int myScore, int enemyScore) {
    DollImage* enemy = enemyCharacter.get();
    auto* s = DollSkinController::instance();
    if (!enemy) return;
    // Outfits are lists of 21 slots, one per category, with -1 for an empty slot. With no skin
    // controller or doll image the player counts as wearing nothing.
    std::vector<int> player = s && s->characterImage ? s->characterImage->listItemId() : std::vector<int>(21, -1);
    const auto art = DollArtSet::shared(engine().resources());
    std::vector<int> counts(21, 0);
    // The item counts tell EnemyOutfit what can be drawn; with no art loaded they are all 0.
    for (int c = 0; c < 21; ++c) counts[size_t(c)] = art ? art->itemCount(c) : 0;
    // Takes the same two scores that are shown later, so they must be drawn before this. Scores,
    // outfit and hair share one random generator, and changing their order changes what each of
    // them gets.
    std::vector<int> e = battle::EnemyOutfit(player, counts, myScore, enemyScore, engine().random());
    enemy->ChangeSpriteItem(e, 0);
    static const Color kHair[] = {Color::rgba8(250, 214, 120), Color::rgba8(120, 72, 48), Color::rgba8(236, 120, 170),
                                  Color::rgba8(150, 120, 220), Color::rgba8(60, 50, 60), Color::rgba8(236, 170, 110)};
    enemy->ChangeHairColor(kHair[engine().random().range(0, int(std::size(kHair)))]);
    enemy->UpdateSkinWithData(e);
}

// Reveals the player's side completely, then the opponent's. A side without its part component is
// skipped along with its pause.
Routine BattleController::ScoreEffect(int point, int pointEnemy) {
    for (int side = 0; side < 2; ++side) {
        DecorePartAnimation* part = side == 0 ? playerDecorePart.get() : enemyDecorePart.get();
        const int score = side == 0 ? point : pointEnemy;
        if (!part) continue;
        if (part->textScore) part->textScore->setText("0");
        const int count = part->GetCountPartAvailable();
        // Also keeps the division below from a zero divisor.
        if (count == 0) {
            // Nothing to reveal: the label still counts to the score that decides.
            co_await part->UpdateScoreText(score);
        } else {
            // Whole-number division loses the remainder, so the last stage is given the full score
            // and not 3 * step. A score of 85 with three parts runs 28, 56, 85; with two parts 42,
            // 85, 85; with one part it stands at 85 from the first stage.
            const int step = score / count;
            co_await part->StartAnimation1(step);
            co_await part->StartAnimation2(count < 3 ? score : 2 * step);
            co_await part->StartAnimation3(score);
        }
        // A short pause before the opponent's turn, a longer one to let the final scores be read.
        co_await WaitForSeconds{side == 0 ? 0.3f : 1.0f};
    }
}

// Moves both dolls to their end places, stores the result and puts the score board away. The point
// argument is the player's score, whoever won.
void BattleController::SetupResult(bool isWin, int point) {
    GameObject* winner = isWin ? characterTransform.get() : characterTransformEnemy.get();
    GameObject* loser = isWin ? characterTransformEnemy.get() : characterTransform.get();
    if (winner) {
        winner->setAsLastSibling();
        // The doll may still have a tween from its entrance; both tweens below need it to
        // themselves.
        engine().tweens().killTarget(winner);
        tween::moveLocal(engine(), winner, {0, zoomPositionY, 0}, zoomAnimationDuration).setEase(Ease::Linear);
        tween::scale(engine(), winner, zoomScale, zoomAnimationDuration).setEase(Ease::Linear);
    }
    if (loser) {
        engine().tweens().killTarget(loser);
        tween::scale(engine(), loser, loseScale, zoomAnimationDuration).setEase(Ease::Linear);
        // The player stands on the left and the opponent on the right, so the loser steps to the
        // point on its own side: right when the player won, left otherwise.
        if (GameObject* to = isWin ? targetLosePointRight.get() : targetLosePointLeft.get())
            tween::move(engine(), loser, to->transform().position(), zoomAnimationDuration).setEase(Ease::Linear);
    }
    // Stored while the result is being shown, so leaving during the waits that follow does not
    // lose the game. The submitted_ lock keeps it to one count per battle.
    UpdateScoreData(point, isWin);
    if (txtPoint)
        if (GameObject* board = txtPoint->gameObject()->parent()) {
            Handle<GameObject> h(board);
            tween::scale(engine(), board, hideScale, zoomAnimationDuration).setEase(Ease::Linear).onComplete([h] {
                if (h) h->setActive(false);
            });
        }
}

// A lost battle can still set a record: with a best of 58, a loss at 62 raises the games by one
// and the best to 62, and leaves the wins alone.
void BattleController::UpdateScoreData(int currentScore, bool isWin) {
    if (isWin) UserData::setTotalWins(UserData::totalWins() + 1);
    UserData::setTotalGames(UserData::totalGames() + 1);
    if (currentScore > UserData::highestScore()) UserData::setHighestScore(currentScore);
}

// --- leaving -----------------------------------------------------------------------------------------------

void BattleController::ShowHomeButton() {
    GameObject* b = homeButton.get();
    if (!b) return;
    b->transform().setLocalScale({hideScale, hideScale, 1});
    b->setActive(true);
    // Ends at 0.8 in x and y with depth kept at 1, so the button rests slightly smaller than its
    // layout size.
    tween::scale(engine(), b, Vec3{0.8f, 0.8f, 1}, zoomAnimationDuration);
    battle::PlaySound(engine(), battle::sound::click);
    // The result can now be shared or saved as a picture.
    if (auto* shot = gameObject()->getComponent<ScreenshotController>()) shot->ShowButtons();
}

void BattleController::OnHomeTapped() {
    // Tested here as well as in BackToHome, so a repeated tap does not log the event twice.
    if (leaving_) return;
    if (auto* fb = analytics(engine())) fb->LogEvent("level_end_home_tapped");
    BackToHome();
}

void BattleController::BackToHome() {
    if (leaving_) return;
    // Set first, so further taps cannot start a second scene load or ask for another ad.
    leaving_ = true;
    battle::PlaySound(engine(), battle::sound::click);
    // The callback captures the manager and not this battle, so it does not depend on this object
    // still existing when the popup runs it. Without a manager the scene is loaded directly, with
    // no loading popup.
    if (auto* gm = GameManagerData::instance())
        gm->ShowLoadingPopup(1, [gm] { gm->engine().loadScene(ScreenType::main); }, 0.2f);
    else
        engine().loadScene(ScreenType::main);
    // Requested on both paths, after the way home has been set going.
    adController(engine()).ShowInter("battle_back");
}

void BattleController::OpenChestRoom() { MainPopupBridge::Open(goPopupChestRoom); }

// The position in this list is the index a swatch button passes, 0 to 6, so reordering the colours
// means reordering the buttons.
const std::vector<Color>& BattleController::HairSwatches() {
    static const std::vector<Color> colours{Color::rgba8(246, 210, 122), Color::rgba8(168, 108, 72), Color::rgba8(58, 46, 54),
                                            Color::rgba8(232, 120, 142), Color::rgba8(154, 122, 224), Color::rgba8(122, 200, 232),
                                            Color::rgba8(251, 251, 251)};
    return colours;
}

void BattleController::OnHairSwatchTapped(int index) {
    battle::PlaySound(engine(), battle::sound::click);
    // An index outside the list is ignored, and after submitting the hair stays as it was when the
    // look was sent.
    if (index < 0 || index >= int(HairSwatches().size()) || submitted_) return;
    if (auto* s = DollSkinController::instance()) s->ChangeHairColor(HairSwatches()[size_t(index)]);
}

// Ties layout data to members by name. The strings are the keys the layout uses: a C++ member can
// be renamed freely, but a changed string no longer matches existing layouts. Handlers are found
// by name in the same way.
PD_REGISTER_COMPONENT(BattleController) {
    bind
        .field("textUsername", &BattleController::textUsername)
        .field("textEnemyUsername", &BattleController::textEnemyUsername)
        .field("textTheme", &BattleController::textTheme)
        .field("imageUserAvatar", &BattleController::imageUserAvatar)
        .field("imageUserAvatarBackground", &BattleController::imageUserAvatarBackground)
        .field("imageEnemyAvatar", &BattleController::imageEnemyAvatar)
        .field("imageEnemyAvatarBackground", &BattleController::imageEnemyAvatarBackground)
        .field("goPopupPreviewDialog", &BattleController::goPopupPreviewDialog)
        .field("goTryItemNotice", &BattleController::goTryItemNotice)
        .field("popupUnlockItem", &BattleController::popupUnlockItem)
        .field("goPopupChestRoom", &BattleController::goPopupChestRoom)
        .field("popupCacheWinReward", &BattleController::popupCacheWinReward)
        .field("goHairColorPicker", &BattleController::goHairColorPicker)
        .field("effectManager", &BattleController::effectManager)
        .field("playerDecorePart", &BattleController::playerDecorePart)
        .field("enemyDecorePart", &BattleController::enemyDecorePart)
        .field("enemyCharacter", &BattleController::enemyCharacter)
        .field("backButton", &BattleController::backButton)
        .field("submitButton", &BattleController::submitButton)
        .field("homeButton", &BattleController::homeButton)
        .field("winnerPanel", &BattleController::winnerPanel)
        .field("commentPanel", &BattleController::commentPanel)
        .field("catalogue", &BattleController::catalogue)
        .field("previewBar", &BattleController::previewBar)
        .field("txtEnemyCountdown", &BattleController::txtEnemyCountdown)
        .field("txtPoint", &BattleController::txtPoint)
        .field("txtPointEnemy", &BattleController::txtPointEnemy)
        .field("txtWinner", &BattleController::txtWinner)
        .field("countdownEnemyPanel", &BattleController::countdownEnemyPanel)
        .field("characterTransform", &BattleController::characterTransform)
        .field("characterTransformEnemy", &BattleController::characterTransformEnemy)
        .field("targetCheckPointLeft", &BattleController::targetCheckPointLeft)
        .field("targetCheckPointRight", &BattleController::targetCheckPointRight)
        .field("targetLosePointLeft", &BattleController::targetLosePointLeft)
        .field("targetLosePointRight", &BattleController::targetLosePointRight)
        .field("loseScale", &BattleController::loseScale)
        .field("previewScale", &BattleController::previewScale)
        .field("zoomScale", &BattleController::zoomScale)
        .field("zoomPositionY", &BattleController::zoomPositionY)
        .field("buttonPreview", &BattleController::buttonPreview)
        .custom("actionPreview",
                [](BattleController& b, const nlohmann::json& v, const engine::BindContext& ctx) {
                    // A list of stored calls is not a plain value, so it has its own reader and
                    // writer; the two must stay a matching pair for a saved layout to load again.
                    return engine::readPersistentCalls(v, b.actionPreview, ctx);
                },
                [](const BattleController& b, const engine::SaveContext& s) {
                    return engine::writePersistentCalls(b.actionPreview, s);
                })
        .handler("OnPreviewTapped", &BattleController::OnPreviewTapped)
        .handler("OnCancelPreviewTapped", &BattleController::OnCancelPreviewTapped)
        .handler("ShowPreviewView", &BattleController::ShowPreviewView)
        .handler("OnSubmitLookTapped", &BattleController::OnSubmitLookTapped)
        .handler("OnHomeTapped", &BattleController::OnHomeTapped)
        .handler("OnHairSwatchTapped", &BattleController::OnHairSwatchTapped)
        .handler("BackToHome", &BattleController::BackToHome);
}
