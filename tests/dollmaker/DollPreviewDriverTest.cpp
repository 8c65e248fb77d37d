// The doll maker's preview: the tools step aside for the doll, one tap (or the back key)
// brings them back, and the tap is logged and heard.
#include <gtest/gtest.h>

#include "support/DriverClient.h"

using nlohmann::json;
using testing_support::DriverClient;
using testing_support::TempDir;

namespace {

// Drives the game through request and answer, walking from the first scene into the doll maker and
// running one preview round for each way out. An advance request follows each action so its effect
// can play out before the state is read.
TEST(DollPreviewDriver, PreviewHidesTheToolsAndATapOrTheBackKeyBringsThemBack) {
    TempDir data;
    DriverClient game(data.path());
    auto send = [&](const json& r) { return game.send(r); };
    // An unknown path answers ok false and counts as not shown. Testing ok first also keeps the
    // const lookup off a key that an error answer may lack.
    auto shown = [&](const std::string& path) {
        const json a = send({{"cmd", "get"}, {"path", path}});
        return a["ok"] == true && a["activeInHierarchy"] == true;
    };
    send({{"cmd", "advance"}, {"seconds", 4}});
    ASSERT_EQ(send({{"cmd", "tap"}, {"handler", "HomeController.OnCharacterTapped"}})["reached"], true);
    send({{"cmd", "advance"}, {"seconds", 3}});
    ASSERT_TRUE(shown("Canvas/Stage/ButtonPreview"));
    // Both rounds compare with this one reading, so growth left over from the tap round would fail
    // the key round.
    const json before = send({{"cmd", "get"}, {"path", "Canvas/Stage/DollHolder"}});

    send({{"cmd", "sounds"}, {"clear", true}});
    for (const char* how : {"tap", "key"}) {
        SCOPED_TRACE(how);
        ASSERT_EQ(send({{"cmd", "tap"}, {"path", "Canvas/Stage/ButtonPreview"}})["reached"], true);
        send({{"cmd", "advance"}, {"seconds", 0.5}});
        EXPECT_FALSE(shown("Canvas/TopBar"));
        EXPECT_FALSE(shown("Canvas/Catalogue"));
        EXPECT_TRUE(shown("Canvas/PreviewExit/Hint"));
        const json big = send({{"cmd", "get"}, {"path", "Canvas/Stage/DollHolder"}});
        EXPECT_GT(big["scale"][0].get<double>(), before["scale"][0].get<double>()) << "the doll grows";

        // Tapping by coordinates instead of by path lets the hit test choose the target, which
        // proves that PreviewExit receives a tap there.
        if (std::string(how) == "tap")
            EXPECT_EQ(send({{"cmd", "tap"}, {"x", 540}, {"y", 900}})["hit"], "Canvas/PreviewExit");
        else
            send({{"cmd", "key"}, {"key", "Escape"}});
        send({{"cmd", "advance"}, {"seconds", 0.5}});
        EXPECT_TRUE(shown("Canvas/TopBar"));
        EXPECT_TRUE(shown("Canvas/Catalogue"));
        EXPECT_FALSE(shown("Canvas/PreviewExit"));
        EXPECT_EQ(send({{"cmd", "get"}, {"path", "Canvas/Stage/DollHolder"}})["scale"], before["scale"]);
        EXPECT_EQ(send({{"cmd", "scene"}})["index"], 1) << "still in the doll maker";
    }
    EXPECT_FALSE(send({{"cmd", "sounds"}})["effects"].empty()) << "the taps are heard";
    EXPECT_EQ(game.quit(), 0);
}

}  // namespace
