#include "battleview/agari_shutter_scene.hpp"

namespace rumika {

AgariShutterScene::AgariShutterScene(Clip& parent) : GameClip(parent, "shutterensyutu") {}

}  // namespace rumika
