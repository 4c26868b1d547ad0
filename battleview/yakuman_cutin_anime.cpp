#include "battleview/yakuman_cutin_anime.hpp"

namespace rumika {

YakumanCutinAnime::YakumanCutinAnime(Clip& parent) : GameClip(parent, "YAKUMANENSYUTU") {}

}  // namespace rumika
