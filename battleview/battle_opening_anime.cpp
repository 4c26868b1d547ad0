#include "battleview/battle_opening_anime.hpp"

namespace rumika {

BattleOpeningAnime::BattleOpeningAnime(Clip& parent) : GameClip(parent, "battleOPset") {}

}  // namespace rumika
