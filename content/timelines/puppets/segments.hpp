#pragma once

#include "content/timelines/puppets/design.hpp"

/// The segments that several fighters share.
namespace rumika::puppet {

/// "ud": sixty frames of light bobbing, round and round.
Segment idle(int first, float bounce);
/// "pekori": a bow, up to frame 122.
Segment bow(int first);
/// "kibari": gathering strength, from frame 123, and round again from "lp1".
Segment stance(Colour fire);
inline constexpr InnerLabel stanceLoop{"lp1", 146};
/// "yarare": reeling from a blow, from frame 206.
Segment hit(int last);
/// Turning tail and hopping out of sight.
Segment runAway(Label label, int first, int last);
/// "none": nothing is seen.
Segment empty(int first, int last);

/// An opponent's attack runs from frame 171 to 205, and its blows land on these ticks of it.
inline constexpr int firstBlow = 9;
inline constexpr int lastBlow = firstBlow + 2 * blowGap;
Segment attack(std::vector<Posture> postures);

/// How far a fighter dashes to stand at arm's length from the other.
inline constexpr float reach = 520;

}  // namespace rumika::puppet
