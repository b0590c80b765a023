/*
 * Checks, partly at compile time, that ids of different kinds cannot be mixed and that ids of one
 * kind compare and hash by their text.
 */
#include "data/ids/GameIds.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <unordered_set>

namespace {

// True when a == b compiles for the two types, which lets a static_assert demand that it does not.
template <typename A, typename B>
concept EqualityComparable = requires(const A& a, const B& b) {
    a == b;
};

static_assert(!EqualityComparable<ItemId, RoomId>);
static_assert(!EqualityComparable<BoxId, ArchetypeId>);
static_assert(!EqualityComparable<PetId, std::string>);
static_assert(std::is_base_of_v<Tavrel::Base::TavrelId<ItemGroupDefinition>, GroupId>);

template <typename Id>
void ExpectHashedAsText() {
    // The repeated a counts once; A and the empty id are distinct, which makes three.
    std::unordered_set<Id> ids{Id("a"), Id("a"), Id("A"), Id()};
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_TRUE(ids.contains(Id("A")));
    EXPECT_EQ(std::hash<Id>{}(Id("Room_Garage")), std::hash<std::string>{}("Room_Garage"));
}

TEST(GameIds, EachKindHashesAsItsText) {
    ExpectHashedAsText<ItemId>();
    ExpectHashedAsText<BoxId>();
    ExpectHashedAsText<RoomId>();
    ExpectHashedAsText<PetId>();
    ExpectHashedAsText<ArchetypeId>();
    ExpectHashedAsText<GroupId>();
}

TEST(GameIds, SameKindComparesByText) {
    EXPECT_EQ(ItemId("a"), ItemId("a"));
    EXPECT_NE(ItemId("a"), ItemId("A"));
    EXPECT_TRUE(RoomId().IsEmpty());
}

}  // namespace
