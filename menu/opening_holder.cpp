/*
 * Only names the clip; its children are set up in the header.
 */
#include "menu/opening_holder.hpp"

namespace rumika {

OpeningHolder::OpeningHolder(Clip& parent) : GameClip(parent, "OP") {}

}  // namespace rumika
