#pragma once
// The random picks and shuffles of ListExtensions on fixed arrays
// (std::array, built-in arrays) and on spans over any contiguous storage.
// Same draws, same results: an empty array gives T{} and false.

#include <array>
#include <cstddef>
#include <span>

#include "base/util/detail/RandomPick.h"

namespace Tavrel::Base::ArrayExtensions {

// --- GetRandom: the element at an index drawn in [0, count); T{} when empty.
template <class T, std::size_t N>
T GetRandom(const std::array<T, N>& array) {
    return detail::PickGlobal<T>(array);
}
template <class T, std::size_t N>
T GetRandom(const T (&array)[N]) {
    return detail::PickGlobal<T>(array);
}
template <class T, std::size_t E>
std::remove_cv_t<T> GetRandom(std::span<T, E> array) {
    return detail::PickGlobal<std::remove_cv_t<T>>(array);
}
template <class T, std::size_t N>
T GetRandom(const std::array<T, N>& array, engine::SeededRandom& random) {
    return detail::PickSeeded<T>(array, random);
}
template <class T, std::size_t N>
T GetRandom(const T (&array)[N], engine::SeededRandom& random) {
    return detail::PickSeeded<T>(array, random);
}
template <class T, std::size_t E>
std::remove_cv_t<T> GetRandom(std::span<T, E> array, engine::SeededRandom& random) {
    return detail::PickSeeded<std::remove_cv_t<T>>(array, random);
}

// --- TryGetRandom: result = GetRandom(array); true when not empty.
template <class Array, class T>
bool TryGetRandom(const Array& array, T& result) {
    result = GetRandom(array);
    return std::size(array) != 0;
}
template <class Array, class T>
bool TryGetRandom(const Array& array, T& result, engine::SeededRandom& random) {
    result = GetRandom(array, random);
    return std::size(array) != 0;
}

// --- Shuffle: in place, one draw in [i, count) per index i, ascending.
template <class T, std::size_t N>
void Shuffle(std::array<T, N>& array) {
    detail::ShuffleGlobal(array);
}
template <class T, std::size_t N>
void Shuffle(T (&array)[N]) {
    detail::ShuffleGlobal(array);
}
template <class T, std::size_t E>
void Shuffle(std::span<T, E> array) {
    detail::ShuffleGlobal(array);
}
template <class T, std::size_t N>
void Shuffle(std::array<T, N>& array, engine::SeededRandom& random) {
    detail::ShuffleSeeded(array, random);
}
template <class T, std::size_t N>
void Shuffle(T (&array)[N], engine::SeededRandom& random) {
    detail::ShuffleSeeded(array, random);
}
template <class T, std::size_t E>
void Shuffle(std::span<T, E> array, engine::SeededRandom& random) {
    detail::ShuffleSeeded(array, random);
}

}  // namespace Tavrel::Base::ArrayExtensions
