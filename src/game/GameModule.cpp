#include "game/GameModule.h"

#include "ads/AdsModule.h"
#include "ads/IAdController.h"
#include "battle/BattleModule.h"
#include "core/CoreModule.h"
#include "core/DataKeyname.h"
#include "core/GameManagerData.h"
#include "core/TutorialProgress.h"
#include "core/UserData.h"
#include "decoration/DecoreSceneBuilder.h"
#include "decoration/DecoreSceneController.h"
#include "decoration/ShareSheet.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/RegisterComponent.h"
#include "platform_api/DataFolder.h"
#include "platform_api/UrlOpener.h"
#include "rewards/RewardsModule.h"
#include "services/AdPolicyFactory.h"
#include "services/GameServiceController.h"
#include "services/ServicesModule.h"
#include "ui/BackKey.h"
#include "ui/GameScreens.h"
#include "ui/LoadingOverlayView.h"
#include "ui/adapt/TabletLayout.h"
#include "ui/adapt/UIContainer.h"
#include "ui/sound/SoundController.h"

namespace game {

void registerGame(engine::Engine& engine, const GameOptions& options) {
    if (!engine.service<engine::ComponentRegistry>()) engine.setService(std::make_shared<engine::ComponentRegistry>());
    registerServices(engine);
    registerCore(engine);
    if (options.skipTutorial && !UserData::store().hasKey(DataKeyname::keynameCurrentTutorialIndex))
        TutorialProgress::Set(TutorialProgress::COMPLETED);
    // Every game component registered itself (PD_REGISTER_COMPONENT in its own .cpp).
    engine::addRegisteredComponents(*engine.service<engine::ComponentRegistry>());
    registerBattle(engine);
    // Decoration scene: the share sheet (the system opener on the desktop) and the cache folder
    // that shared pictures go to.
    if (!engine.service<DecorePaths>())
        if (auto* data = engine.service<platform::DataFolder>())
            engine.setService(std::make_shared<DecorePaths>(DecorePaths{data->subfolder("cache")}));
    if (!engine.service<IShareSheet>()) {
        auto sheet = std::make_shared<OpenerShareSheet>(engine.service<platform::UrlOpener>());
        sheet->problem = [](const std::string& message) {
            if (auto* scene = DecoreSceneController::instance()) scene->ShowShareProblem(message);
        };
        engine.setService<IShareSheet>(sheet);
    }
    // The ad policy and the consent flow start when the service controller's dependency check
    // has ended (the ads wait for the consent status).
    // A test's own ad controller is left in place.
    engine.setService(std::make_shared<AdPolicyFactory>(AdPolicyFactory{[](engine::Engine& e) {
        if (!e.service<IAdController>()) startAds(e);
    }}));
    // Scene contents arrive with the subsystems; until then every scene is an empty root.
    const char* names[] = {"Splash", "Character", "Decore", "Main", "Battle"};
    for (int i = 0; i < 5; ++i) {
        engine.registerScene(i, names[i], [i, name = names[i]](engine::Engine& e, engine::Scene&) {
            e.createObject(std::string(name) + "Root");
            if (i == 0) {
                // The service controller and the game manager live from the first scene on; the
                // popup hub lives under the game manager.
                createServicePersistentObjects(e);
                auto* gm = createCorePersistentObjects(e);
                // The splash shows from the first frame and starts the game once it was seen;
                // the loading overlay of every scene change lives with the manager.
                if (gm) attachLoadingOverlay(e, *gm);
                const engine::LayoutResult splash = engine::loadLayout(e, "Scenes/Splash");
                if (!splash.root) engine::Log::error("first scene: layout Scenes/Splash could not be built");
                if (gm && !gm->gameObject()->find("PopupHub"))
                    if (auto* hub = buildPopupHub(e, gm->gameObject())) rewards::attachRewardHub(e, *gm, *hub);
                // Screen parts that make room for the banner follow the strip.
                if (gm && !gm->onBannerPositionChanged)
                    gm->onBannerPositionChanged = [&e] { UIContainer::UpdateAll(e); };
                // Every effect and the music play through the one sound controller.
                createSoundController(e);
                // Escape / the phone's back key closes the top popup, then leaves the screen.
                installBackKey(e);
            }
            if (i == 1) {
                // The doll maker is a layout file; its controllers generate the catalogue pages.
                const engine::LayoutResult maker = engine::loadLayout(e, "Scenes/Character");
                if (!maker.root) engine::Log::error("doll maker: layout Scenes/Character could not be built");
            }
            if (i == 2) {
                // The decoration scene is the layout Scenes/Decore plus what the catalogue and the
                // saved data add; layout errors are logged with file and path.
                if (!DecoreSceneBuilder::Build(e))
                    engine::Log::error("decoration scene: layout Scenes/Decore could not be built");
            }
            if (i == 4) {
                // The battle is the doll maker screen in battle mode plus its controller.
                buildBattleScene(e);
            }
            if (i == 3) {
                // The main menu is a layout file; its errors are logged with file and path.
                const engine::LayoutResult menu = engine::loadLayout(e, TabletLayout::Choose(e.resources(), "Scenes/Main"));
                if (!menu.root) engine::Log::error("main menu: layout Scenes/Main could not be built");
            }
        });
    }
}

}  // namespace game
