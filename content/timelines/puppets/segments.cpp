/*
 * Makes the movements that several fighters have in common, each as a label, a range of frames and
 * postures whose ticks count from the first frame of that range.
 */
#include "content/timelines/puppets/segments.hpp"

#include "content/timelines/puppets/marks.hpp"

namespace rumika::puppet {

// The first and last postures are alike, so the bobbing can start over without a jolt.
Segment idle(int first, float bounce) {
  return {"ud", first, first + 59, {{0}, {.tick = 30, .lean = 1, .nod = 1, .crouch = bounce}, {59}}, "ud"};
}

Segment bow(int first) {
  return {"pekori",
          first,
          122,
          {{0},
           {.tick = 8, .lean = -2, .squash = 1.04F},
           {.tick = 20, .ease = Ease::back, .lean = 4, .stoop = 0.9F, .crouch = 5},
           {.tick = 38, .lean = 4, .stoop = 1, .crouch = 6},
           {.tick = 52, .ease = Ease::back}}};
}

// `stanceLoop` at 146 is tick 23, whose posture equals that of tick 47, the last, so the loop
// closes smoothly.
Segment stance(Colour fire) {
  return {"kibari",
          123,
          170,
          {{0},
           {.tick = 6, .lean = 7, .crouch = 10, .squash = 0.93F},
           {.tick = 13, .ease = Ease::out, .lean = -5, .crouch = 2, .squash = 1.05F},
           {.tick = 23, .crouch = 5},
           {.tick = 35, .lean = -2, .crouch = 8},
           {.tick = 47, .crouch = 5}},
          stanceLoop.label,
          aura(fire)};
}

// `last` must lie beyond 208, or the final posture would not come after tick 2; 211 puts it at
// tick 5.
Segment hit(int last) {
  return {"yarare",
          206,
          last,
          {{.x = -14, .lean = -4, .squash = 0.9F},
           {.tick = 2, .x = -22, .y = -22, .spin = -8, .lean = -7, .squash = 1.06F},
           {.tick = last - 206, .x = -20, .spin = -4, .lean = -6, .crouch = 4}},
          {},
          dust(4)};
}

Segment runAway(Label label, int first, int last) {
  constexpr int start = 10;
  constexpr int hops = 5;
  // Rounded down, so the hops may end early: for 212 to 290 a hop takes 68 / 5 = 13 ticks and the
  // last lands at tick 75 of 78.
  const int hop = (last - first - start) / hops;
  std::vector<Posture> postures{{0}, {.tick = start, .x = 12, .lean = 10, .crouch = 9}};
  for (int done = 0; done < hops; ++done) {
    const int tick = start + done * hop;
    const float x = -64.0F * static_cast<float>(done);
    postures.push_back({.tick = tick + hop / 2, .ease = Ease::linear, .x = x - 32, .y = -30, .spin = -10});
    postures.push_back({.tick = tick + hop, .ease = Ease::linear, .x = x - 64, .spin = -5, .squash = 0.92F});
  }
  // Four hops end at -256, still in sight; the fifth passes -288 and is gone.
  for (Posture& posture : postures) posture.alpha = posture.x < -260 ? 0 : 1;
  return {label, first, last, postures};
}

Segment empty(int first, int last) {
  return {"none", first, last, {{.alpha = 0}}};
}

Segment attack(std::vector<Posture> postures) {
  return {"kougeki", 171, 205, std::move(postures), {}, slipstream(5, firstBlow + 1)};
}

}  // namespace rumika::puppet
