// Random picks and shuffles on lists and arrays. Draw counts are checked by
// replaying the global source after InitState (every call takes one draw) or
// by comparing a seeded generator with an untouched copy of itself.

#include "base/util/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/util/ArrayExtensions.h"
#include "engine/random/Random.h"
#include "engine/random/SeededRandom.h"

namespace {

namespace List = Tavrel::Base::ListExtensions;
namespace Array = Tavrel::Base::ArrayExtensions;
using engine::Random;
using engine::SeededRandom;

// The code under test must start from the same seed as ValueAfterDraws, or the values compared
// afterwards have nothing in common.
constexpr int kSeed = 1234;

// The value that the global source gives after `draws` calls from kSeed.
float ValueAfterDraws(int draws) {
    // Reseeds the global source as a side effect, so a caller has to call InitState again before
    // running the code it measures.
    Random::InitState(kSeed);
    for (int i = 0; i < draws; ++i)
        Random::Value();
    return Random::Value();
}

// The shuffle written out from the draws it must make: j in [i, n) for each i.
template <class T>
std::vector<T> ExpectedShuffle(std::vector<T> items, int seed) {
    // Makes the same Range calls as the shuffle under test. For three items these are Range(0, 3),
    // Range(1, 3) and Range(2, 3); the last can only give 2 but still takes a draw.
    Random::InitState(seed);
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        // j may equal i, which leaves the item where it is.
        std::swap(items[static_cast<std::size_t>(i)],
                  items[static_cast<std::size_t>(Random::Range(i, n))]);
    }
    return items;
}

TEST(ListExtensions, GetRandomOfAnEmptyListGivesTheDefaultAndDrawsNothing) {
    const std::vector<std::string> empty;
    // The first value after seeding. Meeting it again after both calls below proves that neither
    // advanced the source.
    const float next = ValueAfterDraws(0);
    Random::InitState(kSeed);
    EXPECT_EQ(List::GetRandom(empty), "");
    std::string result = "unchanged?";
    EXPECT_FALSE(List::TryGetRandom(empty, result));
    EXPECT_EQ(result, "");
    EXPECT_EQ(Random::Value(), next);

    SeededRandom seeded(7);
    // The copy carries the same state, so the two generators agree at the end only if the calls on
    // the first one drew nothing.
    SeededRandom untouched = seeded;
    EXPECT_EQ(List::GetRandom(std::vector<int>{}, seeded), 0);
    int value = 5;
    EXPECT_FALSE(List::TryGetRandom(std::vector<int>{}, value, seeded));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(seeded.NextDouble(), untouched.NextDouble());
}

TEST(ListExtensions, GetRandomTakesTheElementAtOneDrawnIndex) {
    const std::vector<int> items{10, 11, 12, 13, 14};
    for (int seed = 0; seed < 20; ++seed) {
        Random::InitState(seed);
        // Records the expected index and the value that follows it. After reseeding, the pick must
        // use up exactly the index draw for the next value to match.
        const int index = Random::Range(0, 5);
        const float after = Random::Value();
        Random::InitState(seed);
        // Not an element of the list, so a pick that writes nothing cannot pass.
        int picked = -1;
        EXPECT_TRUE(List::TryGetRandom(items, picked));
        EXPECT_EQ(picked, items[static_cast<std::size_t>(index)]);
        EXPECT_EQ(Random::Value(), after) << "one draw";

        SeededRandom a(seed);
        SeededRandom b(seed);
        // The upper bound 5 is exclusive, matching the valid indices 0 to 4.
        EXPECT_EQ(List::GetRandom(items, a), items[static_cast<std::size_t>(b.Next(0, 5))]);
    }
}

TEST(ListExtensions, ShuffleDrawsOncePerElementInAscendingOrder) {
    const std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7};
    for (int seed = 0; seed < 10; ++seed) {
        std::vector<int> shuffled = items;
        Random::InitState(seed);
        List::Shuffle(shuffled);
        EXPECT_EQ(shuffled, ExpectedShuffle(items, seed)) << "seed " << seed;
    }

    struct Case {
        std::size_t length;
        int draws;
    };
    // A single item still costs one draw. A loop that stopped before the last item would take 0
    // and 2 draws for lengths 1 and 3.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}}) {
        // Equal items are enough here, because only the number of draws is compared.
        std::vector<int> list(c.length, 4);
        const float next = ValueAfterDraws(c.draws);
        Random::InitState(kSeed);
        List::Shuffle(list);
        EXPECT_EQ(Random::Value(), next) << "length " << c.length;
    }
}

TEST(ListExtensions, ShuffleIsAPermutationThatCanPutAnyElementFirst) {
    const std::vector<int> items{0, 1, 2, 3, 4};
    // The items are 0 to 4, so each value doubles as its index in this tally.
    std::vector<int> firstSeen(items.size(), 0);
    for (int seed = 0; seed < 200; ++seed) {
        std::vector<int> shuffled = items;
        Random::InitState(seed);
        List::Shuffle(shuffled);
        std::vector<int> sorted = shuffled;
        std::sort(sorted.begin(), sorted.end());
        // Equality after sorting means no item was lost or doubled. It is an assertion because a
        // foreign value would be used as an index on the next line.
        ASSERT_EQ(sorted, items);
        ++firstSeen[static_cast<std::size_t>(shuffled.front())];
    }
    // 200 shuffles over 5 items average 40 each, so 15 leaves wide room. The seeds are fixed,
    // which makes the counts repeatable.
    for (int count : firstSeen)
        EXPECT_GT(count, 15) << "roughly 40 each";
}

TEST(ListExtensions, SeededShuffleRepeatsPerSeedAndDrawsOncePerElement) {
    const std::vector<std::pair<int, int>> pairs{{1, 1}, {2, 4}, {3, 9}, {4, 16}, {5, 25}};
    std::vector<std::pair<int, int>> a = pairs;
    std::vector<std::pair<int, int>> b = pairs;
    SeededRandom first(10042);
    SeededRandom second(10042);
    List::Shuffle(a, first);
    List::Shuffle(b, second);
    EXPECT_EQ(a, b);

    std::vector<int> one{9};
    SeededRandom seeded(3);
    SeededRandom reference(3);
    List::Shuffle(one, seeded);
    // Stands for the single draw of a one-item shuffle; equal doubles afterwards show that both
    // generators have advanced equally.
    reference.Next();
    EXPECT_EQ(seeded.NextDouble(), reference.NextDouble());
}

TEST(ArrayExtensions, ArraysAndSpansDrawLikeLists) {
    const std::vector<int> list{3, 1, 4, 1, 5, 9, 2, 6};
    std::array<int, 8> array{};
    std::copy(list.begin(), list.end(), array.begin());
    int builtIn[8];
    std::copy(list.begin(), list.end(), builtIn);
    std::vector<int> spanned = list;

    for (int seed = 0; seed < 5; ++seed) {
        // The source is reseeded before each form is called. Without that, the forms would consume
        // successive draws and their results could not be compared.
        Random::InitState(seed);
        const int fromList = List::GetRandom(list);
        Random::InitState(seed);
        EXPECT_EQ(Array::GetRandom(array), fromList);
        Random::InitState(seed);
        EXPECT_EQ(Array::GetRandom(builtIn), fromList);
        Random::InitState(seed);
        EXPECT_EQ(Array::GetRandom(std::span<const int>(list)), fromList);

        std::vector<int> shuffledList = list;
        Random::InitState(seed);
        List::Shuffle(shuffledList);
        Random::InitState(seed);
        Array::Shuffle(array);
        Random::InitState(seed);
        Array::Shuffle(builtIn);
        Random::InitState(seed);
        Array::Shuffle(std::span<int>(spanned));
        EXPECT_TRUE(std::equal(shuffledList.begin(), shuffledList.end(), array.begin()));
        EXPECT_TRUE(std::equal(shuffledList.begin(), shuffledList.end(), builtIn));
        EXPECT_EQ(spanned, shuffledList);
        // Undoes the shuffle, so the seeded pick below and the next round start from the list's
        // order again.
        std::copy(list.begin(), list.end(), array.begin());
        std::copy(list.begin(), list.end(), builtIn);
        spanned = list;

        SeededRandom x(seed);
        SeededRandom y(seed);
        EXPECT_EQ(Array::GetRandom(array, x), List::GetRandom(list, y));
    }
}

TEST(ArrayExtensions, EmptyArrayGivesNoneAndFalse) {
    const std::array<float, 0> empty{};
    const float next = ValueAfterDraws(0);
    // Reseeding is needed here because ValueAfterDraws has already consumed the first value.
    Random::InitState(kSeed);
    float result = 2.0f;
    EXPECT_FALSE(Array::TryGetRandom(empty, result));
    EXPECT_EQ(result, 0.0f);
    EXPECT_EQ(Random::Value(), next);

    SeededRandom seeded(1);
    // A default span has no elements, so this covers the empty case with a seeded generator.
    EXPECT_FALSE(Array::TryGetRandom(std::span<const float>(), result, seeded));
}

}  // namespace
