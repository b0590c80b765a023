/*
 * Checks the text-based id template TavrelId through three small id classes over two entity tags.
 * The static_asserts settle at compile time which kinds may be compared or converted, so a breach
 * stops the build before a test can run. The tests then cover equality, hashing, emptiness, use as
 * a string and ordering, and they share no state.
 */
#include "base/ids/TavrelId.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace {

using Tavrel::Base::TavrelId;

// Fruit and Stone stay incomplete: they only tell the kinds of id apart, so TavrelId must not need
// their size or members.
struct Fruit;
struct Stone;

class FruitId : public TavrelId<Fruit> {
  public:
    using TavrelId::TavrelId;
};

// Another id class naming the same entity.
class PickedFruitId : public TavrelId<Fruit> {
  public:
    using TavrelId::TavrelId;
};

class StoneId : public TavrelId<Stone> {
  public:
    using TavrelId::TavrelId;
};

// A failed a == b makes the concept false instead of breaking the build, which lets the asserts
// below demand that a comparison does not exist.
template <typename A, typename B>
concept EqualityComparable = requires(const A& a, const B& b) {
    a == b;
};

// Mixing kinds of id, or an id and its text, must not compile.
static_assert(EqualityComparable<FruitId, FruitId>);
static_assert(EqualityComparable<FruitId, PickedFruitId>);
static_assert(!EqualityComparable<FruitId, StoneId>);
static_assert(!EqualityComparable<FruitId, std::string>);
static_assert(!EqualityComparable<FruitId, const char*>);
static_assert(!std::is_convertible_v<std::string, FruitId>);
static_assert(!std::is_convertible_v<FruitId, StoneId>);
static_assert(std::is_convertible_v<FruitId, const std::string&>);

struct EqualityCase {
    const char* a;
    const char* b;
    bool equal;
};

// Each row also compares across id classes, since FruitId and PickedFruitId share an entity. The
// accented row pairs one composed letter with a letter plus combining mark: they look alike but
// differ in bytes, so they are unequal.
TEST(TavrelId, EqualityIsOrdinalAndHashIsTheText) {
    const EqualityCase cases[] = {
        {"a", "a", true},
        {"a", "A", false},
        {"", "", true},
        {"a", "a ", false},
        {"Chair", "Chair", true},
        {"caf\xc3\xa9", "cafe\xcc\x81", false},
        {"Room_Garage", "room_garage", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const FruitId a(c.a);
        const FruitId b(c.b);
        EXPECT_EQ(a == b, c.equal);
        EXPECT_EQ(a != b, !c.equal);
        EXPECT_EQ(a == PickedFruitId(c.b), c.equal);
        EXPECT_EQ(std::hash<TavrelId<Fruit>>{}(a), std::hash<std::string>{}(c.a));
        if (c.equal) {
            EXPECT_EQ(std::hash<TavrelId<Fruit>>{}(a), std::hash<TavrelId<Fruit>>{}(b));
        }
    }
}

TEST(TavrelId, DefaultIdIsTheEmptyText) {
    const FruitId id;
    EXPECT_TRUE(id.IsEmpty());
    EXPECT_EQ(id.Id(), "");
    EXPECT_TRUE(TavrelId<Fruit>::Empty<FruitId>().IsEmpty());
    EXPECT_EQ(TavrelId<Fruit>::Create<FruitId>("x"), FruitId("x"));
}

TEST(TavrelId, NullOrEmptyCoversAbsentAndEmptyIds) {
    const FruitId empty;
    const FruitId x("x");
    EXPECT_TRUE(TavrelId<Fruit>::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(TavrelId<Fruit>::IsNullOrEmpty(&empty));
    EXPECT_FALSE(TavrelId<Fruit>::IsNullOrEmpty(&x));
    EXPECT_TRUE(TavrelId<Fruit>::IsNullOrEmpty(std::optional<FruitId>()));
    EXPECT_TRUE(TavrelId<Fruit>::IsNullOrEmpty(std::optional<FruitId>(empty)));
    EXPECT_FALSE(TavrelId<Fruit>::IsNullOrEmpty(std::optional<FruitId>(x)));

    // No id equals no id; no id is not the empty id.
    EXPECT_TRUE(std::optional<FruitId>() == std::optional<FruitId>());
    EXPECT_FALSE(std::optional<FruitId>() == std::optional<FruitId>(empty));
}

TEST(TavrelId, ReadsAsItsText) {
    const FruitId id("Apple");
    const std::string& text = id;
    EXPECT_EQ(text, "Apple");
    EXPECT_EQ(id.ToString(), "Apple");

    // Keyed by the entity's id, so any id class of fruit finds its entry.
    std::unordered_map<TavrelId<Fruit>, int> counts;
    // FruitId and PickedFruitId with one text reach one entry, so its count becomes 2. The
    // lower-case text is a second key.
    counts[FruitId("Apple")] += 1;
    counts[PickedFruitId("Apple")] += 1;
    counts[FruitId("apple")] += 1;
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts.at(FruitId("Apple")), 2);
}

// Only the sign of the result is checked for unequal ids, not its size.
TEST(TavrelId, CompareToIsAConsistentOrder) {
    const FruitId a("a");
    const FruitId b("b");
    EXPECT_EQ(a.CompareTo(FruitId("a")), 0);
    EXPECT_LT(a.CompareTo(b), 0);
    EXPECT_GT(b.CompareTo(a), 0);
}

}  // namespace
