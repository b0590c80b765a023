#pragma once
// Random picks and shuffles on lists, once on the engine's global source (for
// presentation, shuffles and fallbacks) and once on a seeded generator (for
// what must repeat per seed, like an order's contents).
//
// Draw counts are part of the contract: GetRandom of a non-empty list draws
// once and of an empty list not at all; Shuffle draws exactly once per
// element, in ascending order of the index, so the rest of a seeded sequence
// only depends on the lengths.

#include <utility>
#include <vector>

#include "base/util/detail/RandomPick.h"

namespace Tavrel::Base::ListExtensions {

// The element at an index drawn in [0, count), or T{} (drawing nothing) when
// the list is empty.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return detail::PickGlobal<T>(list);
}
template <class T>
T GetRandom(const std::vector<T>& list, engine::SeededRandom& random) {
    return detail::PickSeeded<T>(list, random);
}

// result = GetRandom(list); true when the list is not empty.
template <class T>
bool TryGetRandom(const std::vector<T>& list, T& result) {
    result = GetRandom(list);
    return !list.empty();
}
template <class T>
bool TryGetRandom(const std::vector<T>& list, T& result, engine::SeededRandom& random) {
    result = GetRandom(list, random);
    return !list.empty();
}

// In place: for each index i from first to last, swaps it with an index drawn
// in [i, count).
template <class T>
void Shuffle(std::vector<T>& list) {
    detail::ShuffleGlobal(list);
}
template <class T>
void Shuffle(std::vector<T>& list, engine::SeededRandom& random) {
    detail::ShuffleSeeded(list, random);
}

}  // namespace Tavrel::Base::ListExtensions
