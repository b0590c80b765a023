/*
 * Picks and shuffles elements of an indexable range, with the index drawn from the global
 * generator or from a caller's seeded one. The draw gets a lower bound and the element count, and
 * its result is used directly as an index, so it has to stay below the count.
 */
#pragma once
// The one implementation of pick and shuffle behind ListExtensions and
// ArrayExtensions, written once over anything with size() and operator[].

#include <cstddef>
#include <iterator>
#include <utility>

#include "engine/random/Random.h"
#include "engine/random/SeededRandom.h"

namespace Tavrel::Base::detail {

template <class Range>
int CountOf(const Range& range) {
    return static_cast<int>(std::size(range));
}

template <class Range>
auto& At(Range& range, int index) {
    return range[static_cast<std::size_t>(index)];
}

template <class T, class Range>
T PickGlobal(const Range& range) {
    // An empty range has no index to draw, so T's default is returned and no number is used up.
    if (std::size(range) == 0)
        return T{};
    return At(range, engine::Random::Range(0, CountOf(range)));
}

template <class T, class Range>
T PickSeeded(const Range& range, engine::SeededRandom& random) {
    if (std::size(range) == 0)
        return T{};
    return At(range, random.Next(0, CountOf(range)));
}

template <class Range, class Draw>
void ShuffleWith(Range& range, Draw draw) {
    const int count = CountOf(range);
    // Slot i swaps with a slot from i to the end, possibly itself; five elements take five draws.
    for (int i = 0; i < count; ++i) {
        const int j = draw(i, count);
        using std::swap;
        swap(range[static_cast<std::size_t>(i)], range[static_cast<std::size_t>(j)]);
    }
}

template <class Range>
void ShuffleGlobal(Range& range) {
    ShuffleWith(range, [](int min, int max) { return engine::Random::Range(min, max); });
}

template <class Range>
void ShuffleSeeded(Range& range, engine::SeededRandom& random) {
    ShuffleWith(range, [&random](int min, int max) { return random.Next(min, max); });
}

}  // namespace Tavrel::Base::detail
