#pragma once

#include <array>
#include <cstddef>

namespace rumika {

/// The number of an enumerator, for when it is an index or picks a picture.
template <typename Enum>
constexpr int numberOf(Enum code) {
  return static_cast<int>(code);
}

/// Ints that are indexed by an enumerator as readily as by its number.
template <typename Enum, std::size_t count>
struct CountsBy : std::array<int, count> {
  using std::array<int, count>::operator[];
  constexpr int& operator[](Enum code) { return (*this)[static_cast<std::size_t>(code)]; }
  constexpr int operator[](Enum code) const { return (*this)[static_cast<std::size_t>(code)]; }
};

}  // namespace rumika
