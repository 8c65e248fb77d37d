// Which record a new photo goes into, and which records the gallery lists.
#include <gtest/gtest.h>

#include <memory>

#include "decoration/PhotoSlots.h"

namespace {
std::vector<std::shared_ptr<ImageDecoreData>> tenSlots() {
    std::vector<std::shared_ptr<ImageDecoreData>> l;
    for (int i = 0; i < 10; ++i) l.push_back(std::make_shared<ImageDecoreData>(i));
    return l;
}
void fill(ImageDecoreData& d) { d.listImageDecoreItems.emplace_back(); }
}  // namespace

TEST(PhotoSlots, NewPhotoTakesTheFirstOpenEmptySlot) {
    auto list = tenSlots();
    auto openUpTo = [](int n) { return [n](int id) { return id > n; }; };  // ids above n are locked
    // Fresh profile: slot 0.
    EXPECT_EQ(PhotoSlots::ChooseSlotForNewPhoto(list, openUpTo(0)), list[0]);
    // Slot 0 used, slot 1 locked: no slot; the photo goes after the ten.
    fill(*list[0]);
    EXPECT_EQ(PhotoSlots::ChooseSlotForNewPhoto(list, openUpTo(0)), nullptr);
    // Slots 1 and 2 opened, 1 used: slot 2.
    fill(*list[1]);
    EXPECT_EQ(PhotoSlots::ChooseSlotForNewPhoto(list, openUpTo(2)), list[2]);
}

TEST(PhotoSlots, OnlyTheTenSlotsAreCandidatesButTheGalleryListsEveryPhoto) {
    auto list = tenSlots();
    for (auto& p : list) fill(*p);
    list.push_back(std::make_shared<ImageDecoreData>(10));  // an empty photo after the ten
    EXPECT_EQ(PhotoSlots::ChooseSlotForNewPhoto(list, [](int) { return false; }), nullptr);
    fill(*list[10]);
    auto shown = PhotoSlots::ListedSlots(list, true);
    ASSERT_EQ(shown.size(), 11u);
    EXPECT_EQ(shown[10]->imageId, 10);
    EXPECT_EQ(PhotoSlots::ListedSlots(list, false).size(), 10u);  // backgrounds: the ten only
}
