#include "battle/BattleModule.h"

#include "battle/BattleController.h"
#include "battle/BattleMatch.h"
#include "battle/CommentPanel.h"
#include "battle/DecorePartAnimation.h"
#include "battle/EffectManager.h"
#include "battle/PopupChest.h"
#include "battle/PopupChestRoom.h"
#include "battle/PopupUnlockItem.h"
#include "battle/ReactionCell.h"
#include "battle/StartLevelAnimation.h"
#include "dollmaker/DollImage.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/effects/ParticleBurst.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/PersistentCallBinding.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/AnimationPopup.h"
#include "ui/CachePopup.h"

void registerBattleComponents(engine::ComponentRegistry& r) {
    using B = BattleController;
    r.type<B>()
        .field("textUsername", &B::textUsername)
        .field("textEnemyUsername", &B::textEnemyUsername)
        .field("textTheme", &B::textTheme)
        .field("imageUserAvatar", &B::imageUserAvatar)
        .field("imageUserAvatarBackground", &B::imageUserAvatarBackground)
        .field("imageEnemyAvatar", &B::imageEnemyAvatar)
        .field("imageEnemyAvatarBackground", &B::imageEnemyAvatarBackground)
        .field("goPopupPreviewDialog", &B::goPopupPreviewDialog)
        .field("goTryItemNotice", &B::goTryItemNotice)
        .field("popupUnlockItem", &B::popupUnlockItem)
        .field("goPopupChestRoom", &B::goPopupChestRoom)
        .field("popupCacheWinReward", &B::popupCacheWinReward)
        .field("goHairColorPicker", &B::goHairColorPicker)
        .field("effectManager", &B::effectManager)
        .field("playerDecorePart", &B::playerDecorePart)
        .field("enemyDecorePart", &B::enemyDecorePart)
        .field("enemyCharacter", &B::enemyCharacter)
        .field("backButton", &B::backButton)
        .field("submitButton", &B::submitButton)
        .field("homeButton", &B::homeButton)
        .field("winnerPanel", &B::winnerPanel)
        .field("commentPanel", &B::commentPanel)
        .field("catalogue", &B::catalogue)
        .field("previewBar", &B::previewBar)
        .field("txtEnemyCountdown", &B::txtEnemyCountdown)
        .field("txtPoint", &B::txtPoint)
        .field("txtPointEnemy", &B::txtPointEnemy)
        .field("txtWinner", &B::txtWinner)
        .field("countdownEnemyPanel", &B::countdownEnemyPanel)
        .field("characterTransform", &B::characterTransform)
        .field("characterTransformEnemy", &B::characterTransformEnemy)
        .field("targetCheckPointLeft", &B::targetCheckPointLeft)
        .field("targetCheckPointRight", &B::targetCheckPointRight)
        .field("targetLosePointLeft", &B::targetLosePointLeft)
        .field("targetLosePointRight", &B::targetLosePointRight)
        .field("loseScale", &B::loseScale)
        .field("previewScale", &B::previewScale)
        .field("zoomScale", &B::zoomScale)
        .field("zoomPositionY", &B::zoomPositionY)
        .field("buttonPreview", &B::buttonPreview)
        .custom("actionPreview",
                [](B& b, const nlohmann::json& v, const engine::BindContext& ctx) {
                    return engine::readPersistentCalls(v, b.actionPreview, ctx);
                },
                [](const B& b, const engine::SaveContext& s) { return engine::writePersistentCalls(b.actionPreview, s); })
        .handler("OnPreviewTapped", &B::OnPreviewTapped)
        .handler("OnCancelPreviewTapped", &B::OnCancelPreviewTapped)
        .handler("ShowPreviewView", &B::ShowPreviewView)
        .handler("OnSubmitLookTapped", &B::OnSubmitLookTapped)
        .handler("OnHomeTapped", &B::OnHomeTapped)
        .handler("OnHairSwatchTapped", &B::OnHairSwatchTapped)
        .handler("BackToHome", &B::BackToHome);

    r.type<DecorePartAnimation>()
        .field("isPlayer", &DecorePartAnimation::isPlayer)
        .field("effectManager", &DecorePartAnimation::effectManager)
        .field("textScore", &DecorePartAnimation::textScore)
        .field("characterImage", &DecorePartAnimation::characterImage)
        .field("listParts1", &DecorePartAnimation::listParts1)
        .field("listParts2", &DecorePartAnimation::listParts2)
        .field("listParts3", &DecorePartAnimation::listParts3)
        .field("listCategories1", &DecorePartAnimation::listCategories1)
        .field("listCategories2", &DecorePartAnimation::listCategories2)
        .field("listCategories3", &DecorePartAnimation::listCategories3);

    r.type<EffectManager>()
        .field("enemyTarget", &EffectManager::enemyTarget)
        .field("winnerTarget", &EffectManager::winnerTarget)
        .field("myScorePanel", &EffectManager::myScorePanel)
        .field("enemyScorePanel", &EffectManager::enemyScorePanel);

    r.type<PopupUnlockItem>()
        .field("buttonPrice", &PopupUnlockItem::buttonPrice)
        .field("textPrice", &PopupUnlockItem::textPrice)
        .field("popupAnimation", &PopupUnlockItem::popupAnimation)
        .handler("OnWatchAdTapped", &PopupUnlockItem::OnWatchAdTapped)
        .handler("OnPriceTapped", &PopupUnlockItem::OnPriceTapped)
        .handler("OnCloseTapped", &PopupUnlockItem::OnCloseTapped);

    r.type<PopupChest>()
        .field("listGoKeys", &PopupChest::listGoKeys)
        .field("textDiamonReward", &PopupChest::textDiamonReward)
        .field("textTicketReward", &PopupChest::textTicketReward)
        .field("textCurrentDiamond", &PopupChest::textCurrentDiamond)
        .field("textGetX2", &PopupChest::textGetX2)
        .field("textResult", &PopupChest::textResult)
        .field("textTitle", &PopupChest::textTitle)
        .field("rectDiamondView", &PopupChest::rectDiamondView)
        .field("rectTicketView", &PopupChest::rectTicketView)
        .field("flyInitDiamond", &PopupChest::flyInitDiamond)
        .field("flyTargetDiamond", &PopupChest::flyTargetDiamond)
        .field("flyInitTicket", &PopupChest::flyInitTicket)
        .field("flyDiamondTemplate", &PopupChest::flyDiamondTemplate)
        .field("flyTicketTemplate", &PopupChest::flyTicketTemplate)
        .field("buttonGetX2", &PopupChest::buttonGetX2)
        .field("buttonClose", &PopupChest::buttonClose)
        .field("buttonGetDiamond", &PopupChest::buttonGetDiamond)
        .field("buttonGetTicket", &PopupChest::buttonGetTicket)
        .field("chestPreview", &PopupChest::chestPreview)
        .field("winPicture", &PopupChest::winPicture)
        .field("losePicture", &PopupChest::losePicture)
        .field("popupAnimation", &PopupChest::popupAnimation)
        .handler("OnGetDiamondTapped", &PopupChest::OnGetDiamondTapped)
        .handler("OnGetTicketTapped", &PopupChest::OnGetTicketTapped)
        .handler("OnGetX2", &PopupChest::OnGetX2)
        .handler("OnHideTapped", &PopupChest::OnHideTapped)
        .handler("HideCurrencyView", &PopupChest::HideCurrencyView);

    r.type<PopupChestRoom>()
        .field("textCoin", &PopupChestRoom::textCoin)
        .field("imageBestReward", &PopupChestRoom::imageBestReward)
        .field("flyTargetDiamond", &PopupChestRoom::flyTargetDiamond)
        .field("flyDiamondTemplate", &PopupChestRoom::flyDiamondTemplate)
        .field("listGoKeys", &PopupChestRoom::listGoKeys)
        .field("listGoChests", &PopupChestRoom::listGoChests)
        .field("listTextRewards", &PopupChestRoom::listTextRewards)
        .field("listCoinRewards", &PopupChestRoom::listCoinRewards)
        .field("popupAnimation", &PopupChestRoom::popupAnimation)
        .handler("OnRewardTapped", &PopupChestRoom::OnRewardTapped);

    r.type<CommentPanel>()
        .field("textDataComments", &CommentPanel::textDataComments)
        .field("singleLineBG", &CommentPanel::singleLineBG)
        .field("multiLineBG", &CommentPanel::multiLineBG)
        .field("listIconSprites", &CommentPanel::listIconSprites);

    r.type<ReactionCell>()
        .field("moveDeplay", &ReactionCell::moveDeplay)
        .field("commentPanel", &ReactionCell::commentPanel)
        .field("textComment", &ReactionCell::textComment)
        .field("textReactionCount", &ReactionCell::textReactionCount)
        .field("imageBackground", &ReactionCell::imageBackground)
        .field("listIconReact", &ReactionCell::listIconReact)
        .field("listIconFloating", &ReactionCell::listIconFloating);

    r.type<StartLevelAnimation>()
        .field("skeleton", &StartLevelAnimation::skeleton)
        .field("textTopic", &StartLevelAnimation::textTopic)
        .field("textMyUsername", &StartLevelAnimation::textMyUsername)
        .field("textEnemyUsername", &StartLevelAnimation::textEnemyUsername)
        .field("imageMyAvatar", &StartLevelAnimation::imageMyAvatar)
        .field("imageEnemyAvatar", &StartLevelAnimation::imageEnemyAvatar)
        .field("imageMyAvatarBG", &StartLevelAnimation::imageMyAvatarBG)
        .field("imageEnemyAvatarBG", &StartLevelAnimation::imageEnemyAvatarBG)
        .field("starEffect", &StartLevelAnimation::starEffect)
        .field("content", &StartLevelAnimation::content);
}

void registerBattle(engine::Engine& engine) {
    if (auto* r = engine.service<engine::ComponentRegistry>()) registerBattleComponents(*r);
    if (!engine.service<BattleMatch>()) engine.setService(std::make_shared<BattleMatch>());
}

bool buildBattleScene(engine::Engine& engine) {
    const engine::LayoutResult r = engine::loadLayout(engine, "Scenes/Battle");
    if (!r.root) engine::Log::error("battle: layout Scenes/Battle could not be built");
    return r.root != nullptr;
}
