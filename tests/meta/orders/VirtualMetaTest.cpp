/*
 * Checks the scratch copy of the save on which an order can be played forward: a build area with
 * six slots and a house with its rooms and items. A part added to the copy goes into the slot of
 * its item or opens a new one, and once the item has all its parts it moves to the house and the
 * slot becomes free. The tests fill slots in the save, take the copy, add parts and then look at
 * slots and house. The save has to be prepared before the copy is taken, and it must stay
 * unchanged afterwards.
 */
#include "meta/orders/VirtualMeta.h"

#include <gtest/gtest.h>

#include <vector>

#include "meta/orders/OrderTestSupport.h"

namespace {

class VirtualMetaTest : public order_test::SmallCatalogue {
  protected:
    // The databases must be ready before a copy is made, because the number of parts an item needs
    // comes from them.
    VirtualMetaTest() { InitDatabases(); }

    VirtualMeta FromSave() { return VirtualMeta::CreateInstanceFromSave(*save, items); }
};

TEST_F(VirtualMetaTest, TheLastMissingPartMovesTheItemIntoTheHouseAndFreesItsSlot) {
    PutInSlot(2, "Item_Chair", {0, 1});
    // Taken before the copy exists, so the comparison at the end covers both making the copy and
    // changing it.
    const SaveData110 before = save->Snapshot();
    VirtualMeta meta = FromSave();

    const ItemId chair("Item_Chair");
    EXPECT_EQ(meta.Build().slots[2].item, chair);
    EXPECT_EQ(meta.Build().slots[2].fullPartsCount, 3);
    // Positions 0 and 1 are found, so the first missing one is 2.
    EXPECT_EQ(meta.Build().GetPartNextPartIndex(chair), 2);
    EXPECT_FALSE(meta.House().HasItem(chair));

    meta.AddPartToBuild(chair, 2);
    EXPECT_TRUE(meta.House().HasItem(chair));
    EXPECT_TRUE(meta.Build().slots[2].IsFree());
    EXPECT_EQ(meta.Build().SlotsUsed(), 0);
    EXPECT_TRUE(meta.AllItems().contains(chair)) << "owned now, so no longer new to the picks";
    EXPECT_EQ(save->Snapshot(), before) << "the scratch copy never writes to the save";
}

TEST_F(VirtualMetaTest, PlayingAnItemForwardFromNothingBuildsItPartByPart) {
    VirtualMeta meta = FromSave();
    const ItemId chair("Item_Chair");
    EXPECT_EQ(meta.Build().GetPartNextPartIndex(chair), 0) << "no slot holds it yet";
    std::vector<int> positions;
    for (int i = 0; i < 3; ++i) {
        const int next = meta.Build().GetPartNextPartIndex(chair);
        positions.push_back(next);
        meta.AddPartToBuild(chair, next);
        // The slot is in use after the first and second part; the third completes the chair and
        // empties it again.
        EXPECT_EQ(meta.Build().SlotsUsed(), i < 2 ? 1 : 0);
    }
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(meta.House().HasItem(chair));

    // A second copy starts over in a new slot at its first part.
    meta.AddPartToBuild(chair, meta.Build().GetPartNextPartIndex(chair));
    const VirtualBuildSlot* slot = nullptr;
    // Owning a chair does not stop a second one: the house and the build area are separate, so the
    // search finds the new slot.
    ASSERT_TRUE(meta.Build().TryGetFirstVirtualBuildSlot(chair, slot));
    EXPECT_EQ(slot->partsFound, (std::set<int>{0}));
}

TEST_F(VirtualMetaTest, AOnePartItemCompletesAtOnceEvenWithEverySlotTaken) {
    for (int i = 0; i < VirtualBuildArea::kSlotCount; ++i)
        PutInSlot(i, "Item_Lamp", {0});
    VirtualMeta meta = FromSave();
    // Makes sure no place is free, since otherwise the vase could simply have used a slot.
    ASSERT_TRUE(meta.Build().HasItemsInAllSlots());

    meta.AddPartToBuild(ItemId("Item_Vase"), 0);
    EXPECT_TRUE(meta.House().HasItem(ItemId("Item_Vase")));
    EXPECT_EQ(meta.Build().SlotsUsed(), VirtualBuildArea::kSlotCount) << "no lamp was pushed out";
}

TEST_F(VirtualMetaTest, AFullAreaRefusesANewItemAndStaysAsItWas) {
    for (int i = 0; i < VirtualBuildArea::kSlotCount; ++i)
        PutInSlot(i, i % 2 == 0 ? "Item_Lamp" : "Item_Shelf", {0});
    VirtualBuildArea area(*save, items);
    // Remembered so that the two refused calls can be shown to leave the area's items as they
    // were.
    const auto before = area.GetAllItems();

    EXPECT_FALSE(area.Add(ItemId("Item_Chair")));
    VirtualBuildSlot given;
    EXPECT_FALSE(area.Add(ItemId("Item_Chair"), given));
    EXPECT_EQ(given.item, ItemId("Item_Chair")) << "the new slot is handed out all the same";
    EXPECT_EQ(given.partsFound, (std::set<int>{0}));
    EXPECT_EQ(area.GetAllItems(), before);
    EXPECT_FALSE(area.RemoveSlot(given)) << "a slot outside the area frees nothing";
    EXPECT_EQ(area.SlotsUsed(), VirtualBuildArea::kSlotCount);
}

TEST_F(VirtualMetaTest, TheScratchAreaHasSixSlotsWhateverThePlayerUnlocked) {
    // A fresh save has three open slots, so the fourth item below goes beyond what the player
    // could use.
    ASSERT_EQ(save->BuildSlotsOpen(), 3);
    PutInSlot(0, "Item_Chair", {0});
    PutInSlot(1, "Item_Lamp", {0});
    PutInSlot(2, "Item_Shelf", {1});
    PutInSlot(7, "Item_Barrel", {0});  // beyond the six: not copied
    VirtualMeta meta = FromSave();
    EXPECT_EQ(meta.Build().SlotsUsed(), 3);

    // The barrel opens a fourth slot, while the chair's second part joins the slot it already has:
    // 3 + 1 = 4 in use.
    meta.AddPartToBuild(ItemId("Item_Barrel"), 0);
    meta.AddPartToBuild(ItemId("Item_Chair"), 1);
    EXPECT_EQ(meta.Build().SlotsUsed(), 4) << "more than the save's open slots";
    EXPECT_EQ(meta.Build().GetAllItems(),
              (std::vector<ItemId>{ItemId("Item_Chair"), ItemId("Item_Lamp"), ItemId("Item_Shelf"),
                                   ItemId("Item_Barrel")}));
}

TEST_F(VirtualMetaTest, AnItemTheDatabaseDoesNotHoldNeverCompletes) {
    VirtualMeta meta = FromSave();
    const ItemId ghost("Item_Ghost");
    // Each round asks for the next position and fills it, giving 0, 1, 2 and 3. With a full count
    // of 0 the item is never taken as complete, so the slot simply keeps growing.
    for (int i = 0; i < 4; ++i)
        meta.AddPartToBuild(ghost, meta.Build().GetPartNextPartIndex(ghost));
    const VirtualBuildSlot* slot = nullptr;
    ASSERT_TRUE(meta.Build().TryGetFirstVirtualBuildSlot(ghost, slot));
    EXPECT_EQ(slot->fullPartsCount, 0);
    EXPECT_EQ(slot->partsFound.size(), 4u);
    EXPECT_FALSE(meta.House().HasItem(ghost));
}

TEST_F(VirtualMetaTest, TwoSavedCopiesOfAnItemBothTakeTheFirstCopysParts) {
    PutInSlot(0, "Item_Chair", {0, 1});
    PutInSlot(3, "Item_Chair", {0});
    VirtualMeta meta = FromSave();
    // The save holds only position 0 in this slot; the copy shows the two positions of the chair
    // in slot 0 instead.
    EXPECT_EQ(meta.Build().slots[3].partsFound, (std::set<int>{0, 1}));
    // The part that fits goes to the first slot whose next position it is.
    meta.AddPartToBuild(ItemId("Item_Chair"), 2);
    // Both slots were waiting for position 2. Slot 0 comes first, is completed and becomes free,
    // while slot 3 keeps its chair.
    EXPECT_TRUE(meta.Build().slots[0].IsFree());
    EXPECT_EQ(meta.Build().slots[3].item, ItemId("Item_Chair"));
}

TEST_F(VirtualMetaTest, SetAndRemoveKeepToTheSixPlaces) {
    VirtualBuildArea area(items);
    // Leaves a gap at position 1, so the next position is the lowest missing one and not the
    // number of parts found.
    const int parts[] = {0, 2};
    struct Case {
        int index;
        bool placed;
    };
    // Checks both edges of the range 0 to 5. Removing follows the same limits as setting, so both
    // calls are expected to give the same answer.
    for (const Case c : {Case{-1, false}, Case{0, true}, Case{5, true}, Case{6, false}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(area.Set(c.index, ItemId("Item_Chair"), parts), c.placed);
        EXPECT_EQ(area.RemoveSlot(c.index), c.placed);
    }
    ASSERT_TRUE(area.Set(4, ItemId("Item_Chair"), parts));
    EXPECT_EQ(area.GetPartNextPartIndex(ItemId("Item_Chair")), 1);
    // This overload takes one of the area's own slots, the counterpart to the outside slot that
    // frees nothing.
    EXPECT_TRUE(area.RemoveSlot(area.slots[4]));
    EXPECT_EQ(area.SlotsUsed(), 0);
}

TEST_F(VirtualMetaTest, TheHouseStartsFromTheSavesRoomsAndItems) {
    // Done before the house is made, as its rooms and items are read from the save at
    // construction.
    save->AddItem(ItemId("Item_Lamp"));
    const VirtualHouse house(*save);
    EXPECT_TRUE(house.Rooms().contains(RoomId("Room_Living"))) << "opened by the database";
    EXPECT_EQ(house.Items().size(), 1u);
    EXPECT_TRUE(house.HasItem(ItemId("Item_Lamp")));
}

}  // namespace
