#include "menu/opening_holder.hpp"

namespace rumika {

OpeningHolder::OpeningHolder(Clip& parent) : GameClip(parent, "OP") {}

OpeningHolder::Intro::Intro(Clip& parent) : GameClip(parent, "Opening1") {
  stopOn({275});
  on(2, [this] { skipbtn.onPress([this] { stopAt(275); }); });
  on(275, [this] { root().OP.openingA.playFrom(2); });
}

}  // namespace rumika
