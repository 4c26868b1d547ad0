/*
 * Turns numbers in [0, 1) into die rolls, and generates such numbers from a 64-bit state.
 */
#include "platform/random.hpp"

#include <cmath>

namespace rumika {

int Random::roll(int sides) {
  // For six sides, 0.5 gives 3 and 0.51 gives 4.
  const int rolled = static_cast<int>(std::ceil(next() * sides));
  return rolled == 0 && sides > 0 ? 1 : rolled;
}

double SeededRandom::next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  bits ^= bits >> 31;
  // A double holds 53 bits exactly, so the result stays below 1.
  return static_cast<double>(bits >> 11) * 0x1p-53;
}

}  // namespace rumika
