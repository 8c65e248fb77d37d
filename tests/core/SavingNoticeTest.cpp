// The game on a disk that fills up: the doll saved while it is full stays in the game, the
// player sees that saving is paused, and once there is space again the doll is written and the
// notice goes away.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/DataKeyname.h"
#include "core/SavingNotice.h"
#include "engine/Resources.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineTypes.h"
#include "engine/layout/RegisterComponent.h"
#include "platform/SqlitePrefStore.h"
#include "support/DriverClient.h"
#include "support/FaultVfs.h"

using namespace DataKeyname;
using testing_support::DiskFull;
using testing_support::FaultVfs;

class SavingNoticeTest : public CoreFixture {
protected:
    void useFile() {
        FaultVfs::install();
        platform::SqlitePrefStore::Options o;
        o.vfs = FaultVfs::kName;
        store = platform::SqlitePrefStore::open((dir.path() / "prefs.db").string(), o);
        eng->setPrefs(store);
        eng->setResources(std::make_shared<engine::Resources>(
            std::vector<std::filesystem::path>{std::filesystem::path(PD_SOURCE_ASSETS) / "layouts"}));
        auto registry = std::make_shared<engine::ComponentRegistry>();
        engine::registerEngineTypes(*registry);
        engine::addRegisteredComponents(*registry);
        eng->setService(registry);
    }
    SavingNotice* notice() {
        auto* gm = GameManagerData::instance();
        return gm ? gm->gameObject()->getComponent<SavingNotice>() : nullptr;
    }
    testing_support::TempDir dir;
    std::shared_ptr<platform::SqlitePrefStore> store;
};

TEST_F(SavingNoticeTest, ADollSavedOnAFullDiskIsKeptShownAsPausedAndWrittenLater) {
    useFile();
    auto* gm = boot();
    gm->StartGame();
    eng->runSeconds(3);
    ASSERT_NE(notice(), nullptr);
    EXPECT_FALSE(notice()->isShowing());
    {
        DiskFull full;
        auto doll = std::make_shared<DollDecoreData>(1, "Mia");
        gm->SaveNewCharacter(doll);
        EXPECT_FALSE(store->status().saved()) << "a failed save must not pass for a saved one";
        eng->runSeconds(SavingNotice::kCheckSeconds + 0.1);
        EXPECT_TRUE(notice()->isShowing());
        EXPECT_EQ(notice()->shownText(), SavingNotice::kPausedText);
        auto* text = gm->gameObject()->find("SavingNotice/Strip/Text");
        ASSERT_NE(text, nullptr);
        eng->runSeconds(10);  // still full: still shown, still waiting
        EXPECT_TRUE(notice()->isShowing());
        EXPECT_EQ(gm->userData().listCharacters.size(), 1u);
    }
    eng->runSeconds(SavingNotice::kCheckSeconds + 0.1);
    EXPECT_FALSE(notice()->isShowing());
    EXPECT_TRUE(store->status().saved());
    eng.reset();
    store.reset();
    auto reopened = platform::SqlitePrefStore::open((dir.path() / "prefs.db").string());
    EXPECT_NE(reopened->getString(keyUserData).find("\"Mia\""), std::string::npos);
    EXPECT_EQ(reopened->getInt(keyCurrentCharacterIdCount), 1);
}

TEST_F(SavingNoticeTest, ARunThatCannotSaveAtAllSaysSo) {
    prefs = std::make_shared<engine::MemoryPrefStore>("no home folder");
    makeEngine();
    boot();
    eng->runSeconds(0.1);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->shownText(), SavingNotice::kOffText);
}
