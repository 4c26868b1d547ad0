/*
 * Assembles a seated, crying figure from the pictures of one sheet and returns it as a dressing to
 * be applied later. The puddle lies on the ground, while the face, arms and tears hang from the
 * body and follow its heaving.
 */
#include "content/timelines/puppets/crying.hpp"

#include "content/timelines/puppets/marks.hpp"
#include "content/timelines/puppets/strips.hpp"

namespace rumika::puppet {

Dressing crying(const std::string& group, Point shoulder, Sobbing sobbing) {
  // Copies are captured, since the dressing may outlive the arguments.
  return [=, sheet = group + "/crying/"](Timeline& t, const Layer& ground) {
    const bool tantrum = sobbing == Sobbing::tantrum;
    constexpr int sob = 16;
    t.picture(sheet + "puddle").in(ground).zoom({{1, 0.6}, {90, 1, Ease::out}}, Clock::entry);
    const Layer& body = t.picture(sheet + "body")
                            .in(ground)
                            .stretchY({{1, 0.84}, {22, 1, Ease::elastic}}, Clock::entry)
                            .sway(Channel::stretchY, 0.985F, 1.015F, sob)
                            .sway(Channel::turn, -1.2F, 1.2F, 4 * sob);
    t.picture(sheet + "faceWail").in(body);
    constexpr Label mouth = "koro";
    t.clip("kuchi", mouthStrip(group + "/crying", {&mouth, 1})).in(body);
    for (const float side : {1.0F, -1.0F}) {
      // Mirroring the joint lets one arm picture serve both shoulders. The second arm runs 8 ticks
      // behind, half a sob, so the two beat in turn.
      const Layer& joint = t.group().in(body).at(side * shoulder.x, shoulder.y).scaled(side, 1);
      const int phase = side > 0 ? 0 : sob / 2;
      Layer& arm = t.picture(sheet + (tantrum ? "armOut" : "armIn")).in(joint);
      const float swing = tantrum ? 26 : 5;
      arm.sway(Channel::turn, -swing, swing, sob, phase);
    }
    overlayAt("fountain", {0, -86})(t, body);
  };
}

}  // namespace rumika::puppet
