#include "boards/last_tumo_scene.hpp"

namespace rumika {

LastTumoScene::LastTumoScene(Clip& parent) : GameClip(parent, "lasttumodis") {}

}  // namespace rumika
