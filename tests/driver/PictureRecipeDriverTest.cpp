// A picture saved from the decoration scene carries its recipe.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/PictureRecipe.h"
#include "support/DriverClient.h"

namespace fs = std::filesystem;
using testing_support::DriverClient;
using testing_support::TempDir;

// Saves a picture from the decoration scene in a running game, then reads the PNG files in its
// album with recipeFromPng, called directly in the test process.
TEST(PictureRecipeDriver, SavedDecorationPictureCarriesARecipeThatReadsBack) {
    TempDir data;
    {
        DriverClient game(data.path(), {"--assets", PD_SOURCE_ASSETS});
        game.send({{"cmd", "advance"}, {"seconds", 4}});
        ASSERT_EQ(game.send({{"cmd", "tap"}, {"path", "Canvas/BannerSpace/Bottom/ButtonDecorate"}})["reached"], true);
        game.send({{"cmd", "advance"}, {"seconds", 3}});
        ASSERT_EQ(game.send({{"cmd", "scene"}})["index"], 2);
        ASSERT_EQ(game.send({{"cmd", "tap"}, {"handler", "DecoreSceneController.SavePhotoPreview"}})["reached"], true);
        game.send({{"cmd", "advance"}, {"seconds", 3}});
        // The game ends before the album is read, so no file is still being written.
        EXPECT_EQ(game.quit(), 0);
    }
    const fs::path album = data.path() / "pictures" / "Paper Doll Atelier";
    ASSERT_TRUE(fs::exists(album));
    int pictures = 0;
    for (auto& f : fs::directory_iterator(album)) {
        if (f.path().extension() != ".png") continue;
        ++pictures;
        std::ifstream in(f.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto read = recipeFromPng(bytes.data(), bytes.size());
        EXPECT_TRUE(read.recipe) << f.path() << ": " << read.error;
    }
    // The loop checks nothing in an album without PNG files, so the count is what proves that one
    // save made one picture.
    EXPECT_EQ(pictures, 1);
}
